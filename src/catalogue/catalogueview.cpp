#include "catalogueview.h"

#include "entryrules.h"
#include "installedtools.h"
#include "packagedescription.h"
#include "packageentries.h"

CatalogueView::CatalogueView(const AppEntryList &entries, const LocaleKeys &locale, const QString &status)
    : m_locale(locale)
    , m_status(status)
{
    InstalledTools installed;
    for (const AppEntry &entry : entries) {
        if (EntryRules::isCategoryEntry(entry)) {
            m_categories.append(Category{EntryRules::nameKeepingEmpty(entry, locale),
                                         EntryRules::description(entry, locale),
                                         entry.value(QStringLiteral("Icon")).toString(),
                                         EntryRules::categoryGroup(entry), QVariant(entry)});
        } else if (!EntryRules::isOwnEntry(entry) && installed.isInstalled(entry)) {
            // A deleted entry, or one whose program is not installed, would
            // only fail when started.
            m_tools.append(Tool{EntryRules::nameSkippingEmpty(entry, locale), EntryRules::nameKeepingEmpty(entry, locale),
                                EntryRules::toolGroups(entry),
                                QVariant(entry)});
        }
    }
}

const QVector<SearchRules::SearchText> &CatalogueView::categoryTexts() const
{
    makeTexts();
    return m_categoryTexts;
}

const QVector<SearchRules::SearchText> &CatalogueView::toolTexts() const
{
    makeTexts();
    return m_toolTexts;
}

void CatalogueView::makeTexts() const
{
    if (m_textsMade)
        return;
    m_textsMade = true;
    m_categoryTexts.reserve(m_categories.size());
    for (const Category &category : m_categories)
        m_categoryTexts.append(SearchRules::labelText(category.label));

    // The package descriptions in one pass over the database.
    QVector<QString> packages;
    packages.reserve(m_tools.size());
    QStringList wanted;
    for (const Tool &tool : m_tools) {
        packages.append(packageOfEntry(tool.entry.toMap()));
        if (!packages.constLast().isNull())
            wanted.append(packages.constLast());
    }
    const QHash<QString, QString> about = packageDescriptions(wanted, m_status);

    m_toolTexts.reserve(m_tools.size());
    for (int i = 0; i < m_tools.size(); ++i) {
        const Tool &tool = m_tools.at(i);
        m_toolTexts.append(SearchRules::toolText(tool.entry.toMap(), tool.name, m_locale,
                                                 about.value(packages.at(i))));
    }
}
