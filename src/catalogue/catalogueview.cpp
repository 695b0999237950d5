#include "catalogueview.h"

#include "entryrules.h"
#include "installedtools.h"

CatalogueView::CatalogueView(const AppEntryList &entries, const LocaleKeys &locale)
    : m_locale(locale)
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
