#pragma once

#include "appentry.h"
#include "installedtools.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>

// The desktop's own settings tools, the catalogue's third source.  Out of
// the desktop-file entries already read it picks every tool that no
// platform group claims, that lists the category "Settings" and that the
// current desktop shows, and files each under one category of ours.
//
// Which category: the first row of this table that one of the tool's
// categories names.  A vendor's "X-<vendor>-<name>" counts as <name>, so
// that "X-XFCE-HardwareSettings" files a tool under Hardware.
//
//     HardwareSettings, Printing          Hardware
//     Network, Dialup                     Network
//     Security                            Security and privacy
//     Accessibility                       Accessibility
//     PackageManager                      Software
//     System, Monitor, SystemSettings     System
//     DesktopSettings, PersonalSettings   Look and feel
//     (anything else)                     Other settings
//
// Nearly every desktop's settings dialog lists DesktopSettings, whatever it
// sets, so that row comes after the ones that say more.
class SettingsTools
{
    Q_DECLARE_TR_FUNCTIONS(SettingsTools)

public:
    // The categories in the order of the table, which is their rows' order.
    enum Category { Hardware, Network, Security, Accessibility, Software, System, LookAndFeel, Other };
    static constexpr int CategoryCount = Other + 1;

    // `desktops`: the names of the current desktop, most specific first.
    explicit SettingsTools(const QStringList &desktops = currentDesktops());

    // XDG_CURRENT_DESKTOP split at ":"; none when it is unset.
    static QStringList currentDesktops();

    // Whether `entry` is a settings tool of this source: a "Type" of
    // "Application", no "X-SuSE-YaST-Group" key, "Settings" among its
    // "Categories", neither "Hidden" nor "NoDisplay" "true", shown on the
    // current desktop by its "OnlyShowIn" and "NotShowIn" (with no desktop
    // named, an entry with "OnlyShowIn" is not), an installed "TryExec"
    // program if it names one, and not this program.
    bool isShown(const AppEntry &entry) const;

    // The tool's category by the table above.
    static Category categoryOf(const AppEntry &entry);

    // The group name of a category's entry.  No desktop-file value holds a
    // line break, so no platform's category or tool has these names.
    static QString groupName(Category category);

    // Keeps a copy of each tool among `entries`, in their order, filed under
    // its category's group.  Translates nothing, so any thread may call it.
    void collect(const AppEntryList &entries);

    // For each category that has tools, in the table's order: its category
    // entry, then a copy of each of its tools filed under its group.  The
    // categories' texts are translated as it runs.
    AppEntryList entries() const;

private:
    QStringList m_desktops;
    mutable InstalledTools m_installed;
    std::array<AppEntryList, CategoryCount> m_tools;
};
