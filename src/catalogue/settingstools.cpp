#include "settingstools.h"

#include "entryrules.h"

#include <QSet>

namespace {

struct CategoryRow
{
    SettingsTools::Category category;
    const char *id;       // the group name's own part
    const char *keys[3];  // the tool categories that choose this row
    const char *name;
    const char *comment;
    const char *icon;
};

// The table of settingstools.h, in its order.
const CategoryRow categoryTable[SettingsTools::CategoryCount] = {
    {SettingsTools::Hardware, "hardware", {"HardwareSettings", "Printing"},
     QT_TRANSLATE_NOOP("SettingsTools", "Hardware"),
     QT_TRANSLATE_NOOP("SettingsTools", "Displays, input devices, printers and other devices"),
     "preferences-desktop-peripherals"},
    {SettingsTools::Network, "network", {"Network", "Dialup"},
     QT_TRANSLATE_NOOP("SettingsTools", "Network"),
     QT_TRANSLATE_NOOP("SettingsTools", "Network connections and sharing"),
     "preferences-system-network"},
    {SettingsTools::Security, "security", {"Security"},
     QT_TRANSLATE_NOOP("SettingsTools", "Security and privacy"),
     QT_TRANSLATE_NOOP("SettingsTools", "Passwords, keys, firewall and privacy"),
     "security-high"},
    {SettingsTools::Accessibility, "accessibility", {"Accessibility"},
     QT_TRANSLATE_NOOP("SettingsTools", "Accessibility"),
     QT_TRANSLATE_NOOP("SettingsTools", "Aids for seeing, hearing, typing and pointing"),
     "preferences-desktop-accessibility"},
    {SettingsTools::Software, "software", {"PackageManager"},
     QT_TRANSLATE_NOOP("SettingsTools", "Software"),
     QT_TRANSLATE_NOOP("SettingsTools", "Installing, updating and removing software"),
     "system-software-install"},
    {SettingsTools::System, "system", {"System", "Monitor", "SystemSettings"},
     QT_TRANSLATE_NOOP("SettingsTools", "System"),
     QT_TRANSLATE_NOOP("SettingsTools", "Settings of the whole computer"),
     "preferences-system"},
    {SettingsTools::LookAndFeel, "look-and-feel", {"DesktopSettings", "PersonalSettings"},
     QT_TRANSLATE_NOOP("SettingsTools", "Look and feel"),
     QT_TRANSLATE_NOOP("SettingsTools", "Appearance and behaviour of the desktop"),
     "preferences-desktop-theme"},
    {SettingsTools::Other, "other", {},
     QT_TRANSLATE_NOOP("SettingsTools", "Other settings"),
     QT_TRANSLATE_NOOP("SettingsTools", "Settings tools that fit no other category"),
     "preferences-other"},
};

using EntryRules::listValue;

bool isTrue(const AppEntry &entry, const QString &key)
{
    return entry.value(key).toString() == QLatin1String("true");
}

// A vendor's "X-<vendor>-<name>" as <name>; any other category as it is.
QString plainCategory(const QString &category)
{
    if (!category.startsWith(QLatin1String("X-")))
        return category;
    const int dash = category.indexOf(QLatin1Char('-'), 2);
    return dash > 2 ? category.mid(dash + 1) : category;
}

} // namespace

SettingsTools::SettingsTools(const QStringList &desktops)
    : m_desktops(desktops)
{
}

QStringList SettingsTools::currentDesktops()
{
    return QString::fromLocal8Bit(qgetenv("XDG_CURRENT_DESKTOP")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

bool SettingsTools::isShown(const AppEntry &entry) const
{
    if (entry.contains(EntryRules::groupKey())
        || entry.value(QStringLiteral("Type")).toString() != QLatin1String("Application")
        || !listValue(entry, QStringLiteral("Categories")).contains(QLatin1String("Settings"))
        || isTrue(entry, QStringLiteral("NoDisplay")) || EntryRules::isOwnEntry(entry))
        return false;

    // The first of the current desktop's names that either list holds
    // decides; with none, an entry that names where it is shown is not.
    const QStringList only = listValue(entry, QStringLiteral("OnlyShowIn"));
    const QStringList notIn = listValue(entry, QStringLiteral("NotShowIn"));
    bool shown = !entry.contains(QStringLiteral("OnlyShowIn"));
    for (const QString &desktop : m_desktops) {
        if (only.contains(desktop)) {
            shown = true;
            break;
        }
        if (notIn.contains(desktop)) {
            shown = false;
            break;
        }
    }
    // The PATH search comes last: it is the one that costs.
    return shown && m_installed.isInstalled(entry);
}

SettingsTools::Category SettingsTools::categoryOf(const AppEntry &entry)
{
    QSet<QString> categories;
    for (const QString &category : listValue(entry, QStringLiteral("Categories")))
        categories.insert(plainCategory(category));
    for (const CategoryRow &row : categoryTable) {
        for (const char *key : row.keys) {
            if (key && categories.contains(QLatin1String(key)))
                return row.category;
        }
    }
    return Other;
}

QString SettingsTools::groupName(Category category)
{
    return QStringLiteral("\nsettings:") + QLatin1String(categoryTable[category].id);
}

void SettingsTools::collect(const AppEntryList &entries)
{
    for (const AppEntry &entry : entries) {
        if (!isShown(entry))
            continue;
        // The copy costs a copy of every key: it is made here, on the
        // caller's thread, rather than with the translated texts.
        const Category category = categoryOf(entry);
        AppEntry tool = entry;
        tool.insert(EntryRules::groupKey(), groupName(category));
        m_tools[category].append(tool);
    }
}

AppEntryList SettingsTools::entries() const
{
    AppEntryList entries;
    for (const CategoryRow &row : categoryTable) {
        const AppEntryList &tools = m_tools[row.category];
        if (tools.isEmpty())
            continue;
        AppEntry category = EntryRules::categoryEntry(groupName(row.category), tr(row.name), QLatin1String(row.icon));
        category.insert(QStringLiteral("Comment"), tr(row.comment));
        entries.append(category);
        entries += tools;
    }
    return entries;
}
