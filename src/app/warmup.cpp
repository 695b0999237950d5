#include "warmup.h"

#include "threadheap.h"

#include <QDBusConnection>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QThread>

#include <fontconfig/fontconfig.h>

WarmUp::WarmUp()
{
    m_thread.reset(QThread::create([application = m_application.get_future()]() mutable {
        reserveThreadHeap();
        FcInit();
        if (!application.get())
            return;
        // The fonts first: the first widgets made wait for them.  The
        // database, and the fallback families of the fonts the window uses:
        // the application's font and the banner's larger one.
        QFontDatabase().families();
        QFont font = QGuiApplication::font();
        QFontMetrics(font).height();
        font.setPointSize(24);
        QFontMetrics(font).xHeight();
        // The accessibility bridge connects to the session bus when the
        // first item view is made, and the GUI thread waits for the
        // connection; made here, the bridge finds it open.
        QDBusConnection::sessionBus();
        // The MIME types, which icon names of file types are looked up in.
        QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain"));
    }));
    m_thread->start();
}

WarmUp::~WarmUp()
{
    wait();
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
