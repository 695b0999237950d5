#pragma once

#include "appentry.h"
#include "installedtools.h"
#include "localekeys.h"
#include "plasmamodules.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The desktop's own settings tools, the catalogue's third source.  Out of
// the desktop-file entries already read it picks every tool that no
// platform group claims, that lists the category "Settings" and that the
// current desktop shows, and files each under one category of ours.  The
// desktop's own settings pages count as tools although they are hidden from
// menus: GNOME's panels ("X-GNOME-Settings-Panel") and, on Plasma ("KDE"),
// the modules of System Settings (plasmamodules.h).
//
// Which category, the first rule that applies:
//   - the desktop's own settings window (gnome-control-center,
//     systemsettings, xfce4-settings-manager, ... started without a page):
//     All settings;
//   - the desktops' accessibility settings, whose files say System or
//     GNOME's Details (Xfce's, GNOME's panel): Accessibility;
//   - a Plasma module: where System Settings files it, its category or the
//     nearest one above it in the plasma table of settingstools.cpp;
//   - a category of the desktop's own groups (GNOME's panel groups, MATE's
//     Personal): the vendor table of settingstools.cpp;
//   - the first row of this table that one of the tool's categories names,
//     a vendor's "X-<vendor>-<name>" counting as <name>:
//
//     HardwareSettings, Printing, DevicesSettings   Hardware
//     Network, Dialup, NetworkSettings,
//       ConnectivitySettings                        Network
//     Security, PrivacySettings                     Security and privacy
//     Accessibility                                 Accessibility
//     PackageManager                                Software
//     System, Monitor, SystemSettings,
//       DetailsSettings, AccountSettings            System
//     DesktopSettings, PersonalSettings,
//       PersonalizationSettings                     Look and feel
//     (anything else)                               Other settings
//
// Nearly every desktop's settings dialog lists DesktopSettings, whatever it
// sets, so that row comes after the ones that say more.  Each category's
// tools are in the order of their names under the locale.
class SettingsTools
{
    Q_DECLARE_TR_FUNCTIONS(SettingsTools)

public:
    // The categories in the order of the table, which is their rows' order.
    enum Category { Hardware, Network, Security, Accessibility, Software, System, LookAndFeel, AllSettings, Other };
    static constexpr int CategoryCount = Other + 1;

    // `desktops`: the names of the current desktop, most specific first.
    // The tools' names are those of the locale of messages, in the order
    // of the locale of collation (LocaleKeys::system(), collationLocale()).
    explicit SettingsTools(const QStringList &desktops = currentDesktops());

    // The locale whose names and order the tools take instead (a POSIX name).
    void setLocale(const QString &locale);

    // Where Plasma's modules are filed instead of what KDE installs, which
    // is read when a module is first met on a Plasma desktop.
    void setPlasmaModules(const PlasmaModules &modules);

    // LC_ALL, else LC_COLLATE, else LANG.
    static QString collationLocale();

    // XDG_CURRENT_DESKTOP split at ":"; none when it is unset.
    static QStringList currentDesktops();

    // Whether `entry` is a settings tool of this source: a "Type" of
    // "Application", no "X-SuSE-YaST-Group" key, "Settings" among its
    // "Categories", not "Hidden" "true", not "NoDisplay" "true" unless it is
    // one of GNOME's panels, shown on the current desktop by its
    // "OnlyShowIn" and "NotShowIn" (with no desktop named, an entry with
    // "OnlyShowIn" is not), an installed "TryExec" program if it names one,
    // and not this program.  A Plasma module, which lists no category, is
    // shown on a Plasma desktop when System Settings files it somewhere.
    bool isShown(const AppEntry &entry) const;

    // The tool's category by the rules above.
    Category categoryOf(const AppEntry &entry) const;

    // The group name of a category's entry.  No desktop-file value holds a
    // line break, so no platform's category or tool has these names.
    static QString groupName(Category category);

    // Keeps a copy of each tool among `entries`, filed under its category's
    // group, in the order of their names.  Translates nothing, so any thread
    // may call it.
    void collect(const AppEntryList &entries);

    // For each category that has tools, in the table's order: its category
    // entry, then a copy of each of its tools filed under its group, in the
    // order of collect().  The
    // categories' texts are translated as it runs.
    AppEntryList entries() const;

private:
    const PlasmaModules &plasmaModules() const;

    QStringList m_desktops;
    bool m_plasma;
    LocaleKeys m_locale;
    QString m_collation;
    mutable InstalledTools m_installed;
    mutable std::optional<PlasmaModules> m_plasmaModules;
    std::array<AppEntryList, CategoryCount> m_tools;
};
