#include "settingstools.h"

#include "datafolders.h"
#include "entryrules.h"

#include <QCollator>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QSet>

#include <algorithm>

namespace {

struct CategoryRow
{
    SettingsTools::Category category;
    const char *id;       // the group name's own part
    const char *keys[5];  // the tool categories that choose this row
    const char *name;
    const char *comment;
    const char *icon;
};

// The table of settingstools.h, in its order.
const CategoryRow categoryTable[SettingsTools::CategoryCount] = {
    {SettingsTools::Hardware, "hardware", {"HardwareSettings", "Printing", "DevicesSettings"},
     QT_TRANSLATE_NOOP("SettingsTools", "Hardware"),
     QT_TRANSLATE_NOOP("SettingsTools", "Displays, input devices, printers and other devices"),
     "preferences-desktop-peripherals"},
    {SettingsTools::Network, "network", {"Network", "Dialup", "NetworkSettings", "ConnectivitySettings"},
     QT_TRANSLATE_NOOP("SettingsTools", "Network"),
     QT_TRANSLATE_NOOP("SettingsTools", "Network connections and sharing"),
     "preferences-system-network"},
    {SettingsTools::Security, "security", {"Security", "PrivacySettings"},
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
    {SettingsTools::System, "system", {"System", "Monitor", "SystemSettings", "DetailsSettings", "AccountSettings"},
     QT_TRANSLATE_NOOP("SettingsTools", "System"),
     QT_TRANSLATE_NOOP("SettingsTools", "Settings of the whole computer"),
     "preferences-system"},
    {SettingsTools::LookAndFeel, "look-and-feel", {"DesktopSettings", "PersonalSettings", "PersonalizationSettings"},
     QT_TRANSLATE_NOOP("SettingsTools", "Look and feel"),
     QT_TRANSLATE_NOOP("SettingsTools", "Appearance and behaviour of the desktop"),
     "preferences-desktop-theme"},
    {SettingsTools::AllSettings, "all", {},
     QT_TRANSLATE_NOOP("SettingsTools", "All settings"),
     QT_TRANSLATE_NOOP("SettingsTools", "The desktop's own settings window, every page in one place"),
     "preferences-system"},
    {SettingsTools::Other, "other", {},
     QT_TRANSLATE_NOOP("SettingsTools", "Other settings"),
     QT_TRANSLATE_NOOP("SettingsTools", "Settings tools that fit no other category"),
     "preferences-other"},
};

// The desktop's own groups, where they mean more than the general table
// says: GNOME's panels name the group of its settings window (Wi-Fi lists
// HardwareSettings too), MATE's Personal holds About Me and the preferred
// programs.
const struct {
    const char *category;
    SettingsTools::Category ours;
} vendorTable[] = {
    {"X-GNOME-ConnectivitySettings", SettingsTools::Network},
    {"X-GNOME-DevicesSettings", SettingsTools::Hardware},
    {"X-GNOME-PersonalizationSettings", SettingsTools::LookAndFeel},
    {"X-GNOME-PrivacySettings", SettingsTools::Security},
    {"X-GNOME-AccountSettings", SettingsTools::System},
    {"X-GNOME-DetailsSettings", SettingsTools::System},
    {"X-MATE-PersonalSettings", SettingsTools::System},
};

// System Settings' categories (its category files' names), top-level and
// those whose pages belong elsewhere than their parent's.
const struct {
    const char *category;
    SettingsTools::Category ours;
} plasmaTable[] = {
    {"regionalsettings", SettingsTools::System},
    {"applications", SettingsTools::System},
    {"appearance", SettingsTools::LookAndFeel},
    {"workspace", SettingsTools::LookAndFeel},
    {"personalization", SettingsTools::System},
    {"network", SettingsTools::Network},
    {"hardware", SettingsTools::Hardware},
    {"system-administration", SettingsTools::System},
};

// The desktops' settings windows, by their program, started without a page.
const char *const allInOnePrograms[] = {
    "gnome-control-center", "systemsettings", "systemsettings5", "xfce4-settings-manager",
    "lxqt-config", "mate-control-center", "cinnamon-settings",
};

using EntryRules::listValue;

bool isGnomePanel(const AppEntry &entry)
{
    return listValue(entry, QStringLiteral("Categories")).contains(QLatin1String("X-GNOME-Settings-Panel"));
}

// Tools whose files name no category that says what they are for: the
// desktops' accessibility settings, by their program and page.
const char *const accessibilityCommands[] = {
    "xfce4-accessibility-settings", "gnome-control-center universal-access", "gnome-control-center a11y",
};

// The program's file name and its arguments, without field codes such as %U
// (they open no page).
QStringList commandOf(const AppEntry &entry)
{
    QStringList command = QProcess::splitCommand(entry.value(QStringLiteral("Exec")).toString());
    while (command.size() > 1 && command.last().startsWith(QLatin1Char('%')))
        command.removeLast();
    if (!command.isEmpty())
        command.first() = QFileInfo(command.first()).fileName();
    return command;
}

bool isAllInOne(const QStringList &command)
{
    if (command.size() != 1)
        return false;
    for (const char *known : allInOnePrograms) {
        if (command.first() == QLatin1String(known))
            return true;
    }
    return false;
}

bool isAccessibilityTool(const QStringList &command)
{
    const QString line = command.join(QLatin1Char(' '));
    for (const char *known : accessibilityCommands) {
        if (line == QLatin1String(known))
            return true;
    }
    return false;
}

// The match is exact: "True" or "1" counts as not set.
bool isTrue(const AppEntry &entry, const QString &key)
{
    return entry.value(key).toString() == QLatin1String("true");
}

// A vendor's "X-<vendor>-<name>" as <name>; any other category as it is.
QString plainCategory(const QString &category)
{
    if (!category.startsWith(QLatin1String("X-")))
        return category;
    // The search starts behind "X-". In "X-XFCE-HardwareSettings" it finds the dash at 6 and keeps
    // the text from 7 on; "X-Foo" (-1) and "X--Foo" (2, an empty vendor) stay whole.
    const int dash = category.indexOf(QLatin1Char('-'), 2);
    return dash > 2 ? category.mid(dash + 1) : category;
}

} // namespace

SettingsTools::SettingsTools(const QStringList &desktops)
    : m_desktops(desktops)
    , m_plasma(desktops.contains(QLatin1String("KDE")))
    , m_locale(LocaleKeys::system())
    , m_collation(collationLocale())
{
}

void SettingsTools::setLocale(const QString &locale)
{
    m_locale = LocaleKeys(locale);
    m_collation = locale;
}

void SettingsTools::setPlasmaModules(const PlasmaModules &modules)
{
    m_plasmaModules = modules;
}

QString SettingsTools::collationLocale()
{
    for (const char *variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return QString::fromLatin1(value);
    }
    return QString();
}

const PlasmaModules &SettingsTools::plasmaModules() const
{
    if (!m_plasmaModules)
        m_plasmaModules = PlasmaModules::installed(dataFolders());
    return *m_plasmaModules;
}

QStringList SettingsTools::currentDesktops()
{
    return QString::fromLocal8Bit(qgetenv("XDG_CURRENT_DESKTOP")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

bool SettingsTools::isShown(const AppEntry &entry) const
{
    if (entry.contains(EntryRules::groupKey())
        || entry.value(QStringLiteral("Type")).toString() != QLatin1String("Application")
        || EntryRules::isOwnEntry(entry))
        return false;
    // Plasma's modules list no category and name no desktop: what System
    // Settings does not file is not one of its pages.
    if (PlasmaModules::isModuleEntry(entry)) {
        if (!m_plasma || plasmaModules().categories(PlasmaModules::moduleOf(entry)).isEmpty())
            return false;
    } else if (!listValue(entry, QStringLiteral("Categories")).contains(QLatin1String("Settings"))
               || (isTrue(entry, QStringLiteral("NoDisplay")) && !isGnomePanel(entry))) {
        return false;
    }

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

SettingsTools::Category SettingsTools::categoryOf(const AppEntry &entry) const
{
    const QStringList command = commandOf(entry);
    if (isAllInOne(command))
        return AllSettings;
    if (isAccessibilityTool(command))
        return Accessibility;
    if (m_plasma && PlasmaModules::isModuleEntry(entry)) {
        for (const QString &category : plasmaModules().categories(PlasmaModules::moduleOf(entry))) {
            for (const auto &row : plasmaTable) {
                if (category == QLatin1String(row.category))
                    return row.ours;
            }
        }
    }
    const QStringList listed = listValue(entry, QStringLiteral("Categories"));
    for (const auto &row : vendorTable) {
        if (listed.contains(QLatin1String(row.category)))
            return row.ours;
    }
    QSet<QString> categories;
    for (const QString &category : listed)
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
        // A Plasma module's description and keywords are in its metadata.
        if (m_plasma && PlasmaModules::isModuleEntry(entry)) {
            const AppEntry texts = plasmaModules().texts(PlasmaModules::moduleOf(entry), m_locale);
            for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
                if (!tool.contains(it.key()))
                    tool.insert(it.key(), it.value());
            }
        }
        m_tools[category].append(tool);
    }

    // Sorted by the names the tools are shown with; the collator compares
    // as the user's language does.
    const QString collation = m_collation.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    const QCollator collator{collation.isEmpty() ? QLocale::c() : QLocale(collation)};
    for (AppEntryList &tools : m_tools) {
        if (tools.size() < 2)
            continue;
        QVector<QPair<QString, int>> names;
        names.reserve(tools.size());
        for (int i = 0; i < tools.size(); ++i)
            names.append({EntryRules::nameSkippingEmpty(tools.at(i), m_locale), i});
        std::stable_sort(names.begin(), names.end(), [&collator](const QPair<QString, int> &a, const QPair<QString, int> &b) {
            return collator.compare(a.first, b.first) < 0;
        });
        AppEntryList sorted;
        sorted.reserve(tools.size());
        for (const auto &name : qAsConst(names))
            sorted.append(tools.at(name.second));
        tools = sorted;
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
