#pragma once

#include "appentry.h"
#include "localekeys.h"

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
    // Leaves out the tools that are this program or not installed.
    CatalogueView(const AppEntryList &entries, const LocaleKeys &locale);

    const QVector<Category> &categories() const { return m_categories; }
    const QVector<Tool> &tools() const { return m_tools; }
    const LocaleKeys &locale() const { return m_locale; }

private:
    LocaleKeys m_locale{QString()};
    QVector<Category> m_categories;
    QVector<Tool> m_tools;
};
