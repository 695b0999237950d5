#pragma once

#include <future>
#include <memory>

class QThread;

// Does on another thread, while the application and its window are being
// built, the work that would otherwise hold up the first paint: reading
// fontconfig's configuration (from the start), then, once the QApplication
// exists, loading Qt's font database and matching the fonts the window draws
// with, connecting to the session bus, and opening the MIME database.
// All of it is shared, thread-safe state inside fontconfig and Qt; nothing
// is handed back.
class WarmUp
{
public:
    // Make it after any change to the environment: fontconfig reads it.
    WarmUp();
    // Waits for the thread.
    ~WarmUp();

    WarmUp(const WarmUp &) = delete;
    WarmUp &operator=(const WarmUp &) = delete;

    // The QApplication is made: Qt's part may begin.
    void applicationReady();
    // Waits until the thread is done; without applicationReady() it stops
    // after fontconfig's part.
    void wait();

private:
    std::promise<bool> m_application;
    bool m_told = false;
    std::unique_ptr<QThread> m_thread;
};
