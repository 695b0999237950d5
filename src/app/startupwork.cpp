#include "startupwork.h"

StartupWork::StartupWork()
    : m_noOpenGl("QT_XCB_GL_INTEGRATION", "none")
{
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
}
