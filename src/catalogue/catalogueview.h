#pragma once

#include "appentry.h"
#include "localekeys.h"
#include "searchrules.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <future>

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
        QString caption;     // by nameSkippingEmpty(), which the filter matches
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
    // in the order above.  Made once, when first asked for or on a thread
    // of its own after makeTextsAside(); then these wait for that thread.
    const QVector<SearchRules::SearchText> &categoryTexts() const;
    const QVector<SearchRules::SearchText> &toolTexts() const;

    // Starts making the texts on a thread of its own, so that the start
    // does not wait for them, nor the first keystroke.  Copies of the view
    // share them.
    void makeTextsAside();

private:
    struct Texts
    {
        QVector<SearchRules::SearchText> categories;
        QVector<SearchRules::SearchText> tools;
    };
    const Texts &texts() const;
    std::function<Texts()> textMaker() const;

    LocaleKeys m_locale{QString()};
    QString m_status;
    mutable std::shared_future<Texts> m_texts;
    QVector<Category> m_categories;
    QVector<Tool> m_tools;
};
