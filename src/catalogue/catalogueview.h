#pragma once

#include "appentry.h"
#include "localekeys.h"
#include "searchrules.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The catalogue as the lists show it, read once per catalogue and locale:
// its categories and the tools that can be listed, each in catalogue order,
// with the texts that the rules of entryrules.h give them.
class CatalogueView
{
public:
    struct Category
    {
        QString label;       // by nameKeepingEmpty()
        QString comment;     // what the category says about itself
        QString icon;        // the "Icon" value
        QString group;       // the whole group value
        QVariant entry;      // the entry as the rows hold it
    };

    struct Tool
    {
        QString caption;     // by nameSkippingEmpty()
        QString name;        // what the filter matches: by nameKeepingEmpty()
        QStringList groups;  // the groups it is filed under
        QVariant entry;      // the entry as the rows hold it
    };

    CatalogueView() = default;
    // Leaves out the tools that are this program or not installed.  A
    // package entry's description is read from the dpkg database `status`.
    CatalogueView(const AppEntryList &entries, const LocaleKeys &locale,
                  const QString &status = QStringLiteral("/var/lib/dpkg/status"));

    const QVector<Category> &categories() const { return m_categories; }
    const QVector<Tool> &tools() const { return m_tools; }
    const LocaleKeys &locale() const { return m_locale; }

    // What the filter searches, one text for each category and each tool
    // in the order above.  Made when first asked for, so that the start
    // folds and reads nothing for it.
    const QVector<SearchRules::SearchText> &categoryTexts() const;
    const QVector<SearchRules::SearchText> &toolTexts() const;

private:
    void makeTexts() const;

    LocaleKeys m_locale{QString()};
    QString m_status;
    mutable bool m_textsMade = false;
    mutable QVector<SearchRules::SearchText> m_categoryTexts;
    mutable QVector<SearchRules::SearchText> m_toolTexts;
    QVector<Category> m_categories;
    QVector<Tool> m_tools;
};
