/*
 * Splits the catalogue read between two threads that write to separate members, so no lock is
 * needed: the caller uses those members only after wait() has joined both.
 */
#include "cataloguereader.h"

#include "desktopentries.h"
#include "packageentries.h"
#include "threadheap.h"

#include <QThread>

#include <utility>

CatalogueReader::CatalogueReader(const QStringList &applications, const QString &dpkgInfo)
    : m_applications(applications)
    , m_dpkgInfo(dpkgInfo)
    , m_locale(LocaleKeys::system())
{
}

CatalogueReader::~CatalogueReader()
{
    // The thread functions use this object's members, so both must have ended before those are
    // destroyed.
    wait();
}

void CatalogueReader::start()
{
    // Makes the call from catalogue() harmless when the threads already exist.
    if (m_desktopThread)
        return;
    m_desktopThread.reset(QThread::create([this] {
        reserveThreadHeap();
        m_desktop = loadDesktopEntries(m_applications, m_locale);
        m_settingsTools.collect(m_desktop);
        m_desktopDone = true;
    }));
    m_packageThread.reset(QThread::create([this] {
        reserveThreadHeap();
        m_packages = reconfigurablePackages(m_dpkgInfo);
        m_packagesDone = true;
    }));
    m_desktopThread->start();
    m_packageThread->start();
}

AppEntryList CatalogueReader::catalogue()
{
    start();
    wait();
    // wait() returns at once for a thread that never started, so the flag tells whether this part
    // was read.
    if (!m_desktopDone) {
        m_desktop = loadDesktopEntries(m_applications, m_locale);
        m_settingsTools.collect(m_desktop);
    }
    if (!m_packagesDone)
        m_packages = reconfigurablePackages(m_dpkgInfo);
    AppEntryList entries = std::move(m_desktop);
    entries += m_settingsTools.entries();
    entries += packageEntries(m_packages);
    // A moved-from list has no promised content.
    m_desktop = AppEntryList();
    m_packages = QStringList();
    return entries;
}

void CatalogueReader::wait()
{
    if (m_desktopThread)
        m_desktopThread->wait();
    if (m_packageThread)
        m_packageThread->wait();
}
