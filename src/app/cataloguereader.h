#pragma once

#include "appentry.h"
#include "datafolders.h"
#include "localekeys.h"
#include "settingstools.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class QThread;

// Reads the catalogue while its caller goes on with other work: the desktop
// files of the XDG data folders (loadDesktopEntries) with the settings tools among them
// (SettingsTools::collect), and the package scripts (reconfigurablePackages),
// each on a thread of their own, from start() on.  catalogue() waits for
// both and gives the desktop-file entries, then the settings tools'
// categories (SettingsTools::entries), then the package entries
// (packageEntries of the packages found): those two are made, and their texts
// translated, on the thread that calls it.  The current desktop is the one
// of the environment at construction, and so is the locale: the localized
// keys that it never reads are left out.
class CatalogueReader
{
public:
    // `applications`: the desktop-entry folders, the one that decides first.
    CatalogueReader(const QStringList &applications = dataSubfolders(dataFolders(), QStringLiteral("applications")),
                    const QString &dpkgInfo = QStringLiteral("/var/lib/dpkg/info"));
    // Waits for a read still running.
    ~CatalogueReader();

    CatalogueReader(const CatalogueReader &) = delete;
    CatalogueReader &operator=(const CatalogueReader &) = delete;

    void start();
    // Starts the read first if start() was not called.  Called once.
    AppEntryList catalogue();

private:
    void wait();

    QStringList m_applications;
    QString m_dpkgInfo;
    LocaleKeys m_locale; // the localized keys worth keeping
    AppEntryList m_desktop;
    SettingsTools m_settingsTools;
    QStringList m_packages;
    std::unique_ptr<QThread> m_desktopThread;
    std::unique_ptr<QThread> m_packageThread;
    // Set by each thread when done; a thread the system would not start
    // leaves its part to catalogue().
    std::atomic<bool> m_desktopDone{false};
    std::atomic<bool> m_packagesDone{false};
};
