#include "catalogueview.h"

#include "entryrules.h"
#include "installedtools.h"
#include "packagedescription.h"
#include "packageentries.h"

#include <algorithm>

namespace {

// What every Debian package name, with or without an architecture, is made
// of; the program's own package entries are told by packageOfEntry().
bool couldNamePackage(const QString &name)
{
    return name.size() >= 2 && std::all_of(name.cbegin(), name.cend(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || QStringView(u"+-.:").contains(c);
    });
}

} // namespace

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
            m_tools.append(Tool{EntryRules::nameSkippingEmpty(entry, locale), EntryRules::toolGroups(entry),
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
        // by the name of every tool that could be a package entry (whose
        // name has no localized forms); only a tool whose name has one is
        // asked whether it is one, which costs more than the pass when asked
        // of thousands.  Without such a name the database is not read.
        QStringList names;
        for (const Tool &tool : tools) {
            if (couldNamePackage(tool.caption))
                names.append(tool.caption);
        }
        const QHash<QString, QString> about = packageDescriptions(names, status);

        texts.tools.reserve(tools.size());
        for (const Tool &tool : tools) {
            const AppEntry entry = tool.entry.toMap();
            const auto found = about.constFind(tool.caption);
            const bool isPackage = found != about.constEnd() && packageOfEntry(entry) == found.key();
            texts.tools.append(SearchRules::toolText(entry, tool.caption, locale, isPackage ? found.value() : QString()));
        }
        return texts;
    };
}
