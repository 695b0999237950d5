/*
 * Switches off OpenGL set-up through two environment defaults, then starts the catalogue read and
 * the warm-up, and undoes the environment changes once the native window exists. The message
 * filter comes and goes under the same isOurs() test.
 */
#include "startupwork.h"

#include <QLoggingCategory>
#include <QString>

namespace {

QtMessageHandler previousHandler = nullptr;

// Passes on everything but what the Wayland plugin says of the missing
// client buffer integration that we asked for.
void quietAboutBufferIntegration(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && context.category && qstrcmp(context.category, "qt.qpa.wayland") == 0
        && (text.startsWith(QLatin1String("Failed to load client buffer integration"))
            || text.startsWith(QLatin1String("Available client buffer integrations"))))
        return;
    previousHandler(type, context, text);
}

} // namespace

StartupWork::StartupWork()
    : m_noOpenGl("QT_XCB_GL_INTEGRATION", "none")
    , m_noWaylandOpenGl("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "none")
{
    // The filter forwards to previousHandler, so it is installed before the reader and the warm-up
    // start threads that might log while that pointer is still null.
    if (m_noWaylandOpenGl.isOurs())
        previousHandler = qInstallMessageHandler(quietAboutBufferIntegration);
    m_reader.start();
    m_warmUp.emplace();
}

void StartupWork::applicationReady()
{
    m_warmUp->applicationReady();
}

AppEntryList StartupWork::catalogue()
{
    return m_reader.catalogue();
}

void StartupWork::nativeWindowMade()
{
    m_warmUp->wait();
    m_noOpenGl.restore();
    if (m_noWaylandOpenGl.isOurs())
        qInstallMessageHandler(previousHandler);
    m_noWaylandOpenGl.restore();
}
