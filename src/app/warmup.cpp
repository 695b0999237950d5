#include "warmup.h"

#include "threadheap.h"

#include <QDBusConnection>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QMimeDatabase>
#include <QThread>

#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

WarmUp::WarmUp()
{
    m_thread.reset(QThread::create([application = m_application.get_future()]() mutable {
        reserveThreadHeap();
        FcInit();
        if (!application.get())
            return;
        // The accessibility bridge connects to the session bus when the
        // first item view is made, and the GUI thread waits for the
        // connection; made here, the bridge finds it open.
        QDBusConnection::sessionBus();
        // The fonts first: the first widgets made wait for them.  The
        // database, and the fallback families of the fonts the window uses:
        // the application's font and the banner's larger one.
        QFontDatabase().families();
        QFont font = QGuiApplication::font();
        QFontMetrics(font).height();
        font.setPointSize(24);
        QFontMetrics(font).xHeight();
        // The MIME types, which icon names of file types are looked up in.
        QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain"));
    }));
    m_thread->start();
}

WarmUp::~WarmUp()
{
    wait();
    if (m_prefault)
        m_prefault->wait();
}

void WarmUp::applicationReady()
{
    if (m_told)
        return;
    m_told = true;
    m_application.set_value(true);
}

void WarmUp::wait()
{
    if (!m_told) {
        m_told = true;
        m_application.set_value(false);
    }
    m_thread->wait();
}

void WarmUp::prefault(QPaintDevice *device)
{
    auto *image = dynamic_cast<QImage *>(device);
    if (!image || image->isNull() || m_prefault)
        return;
    // Whole pages around the pixels: the pages are mapped either way, and
    // their contents are left as they are.
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(image->constBits()) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(image->constBits()) + std::uintptr_t(image->sizeInBytes())
                      + page - 1)
                     & ~(page - 1);
    m_prefault.reset(QThread::create([begin, end] {
        // A piece at a time: the call holds the process's memory map while it
        // runs, and the GUI thread may need that map meanwhile.  Kernels
        // older than 5.14 do not know the advice; nothing is done then.
        constexpr std::uintptr_t Piece = 256 * 1024;
        for (std::uintptr_t at = begin; at < end; at += Piece) {
            if (madvise(reinterpret_cast<void *>(at), std::min(Piece, end - at), MADV_POPULATE_WRITE) != 0)
                return;
        }
    }));
    m_prefault->start();
}
