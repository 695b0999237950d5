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
    return texts().categories;
}

const QVector<SearchRules::SearchText> &CatalogueView::toolTexts() const
{
    return texts().tools;
}

void CatalogueView::makeTextsAside()
{
    if (!m_texts.valid())
        m_texts = std::async(std::launch::async, textMaker()).share();
}

const CatalogueView::Texts &CatalogueView::texts() const
{
    if (!m_texts.valid())
        m_texts = std::async(std::launch::deferred, textMaker()).share();
    return m_texts.get();
}

// Works on copies, so that it may run on any thread: the entries are read,
// never changed, and translating is thread-safe.
std::function<CatalogueView::Texts()> CatalogueView::textMaker() const
{
    return [categories = m_categories, tools = m_tools, locale = m_locale, status = m_status] {
        Texts texts;
        texts.categories.reserve(categories.size());
        for (const Category &category : categories)
            texts.categories.append(SearchRules::labelText(category.label));

        // The package descriptions in one pass over the database, looked up
        // by every tool's name (a package entry's has no localized forms);
        // only a tool whose name has one is asked whether it is a package
        // entry, which costs more than the pass when asked of thousands.
        QStringList names;
        names.reserve(tools.size());
        for (const Tool &tool : tools)
            names.append(tool.name);
        const QHash<QString, QString> about = packageDescriptions(names, status);

        texts.tools.reserve(tools.size());
        for (const Tool &tool : tools) {
            const AppEntry entry = tool.entry.toMap();
            const auto found = about.constFind(tool.name);
            const bool isPackage = found != about.constEnd() && packageOfEntry(entry) == found.key();
            texts.tools.append(SearchRules::toolText(entry, tool.name, locale, isPackage ? found.value() : QString()));
        }
        return texts;
    };
}
