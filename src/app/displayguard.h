#pragma once

#include <QString>
#include <QtGlobal>

// Made before the QApplication: should the toolkit find no usable display
// (no X server at $DISPLAY, no Wayland compositor, no such platform plugin),
// the process prints one line naming the problem and exits with status 1
// instead of the toolkit's abort.  The messages the toolkit writes meanwhile
// are held back and written once the application is made.
class DisplayGuard
{
public:
    DisplayGuard();
    // Writes what was held back, as release() does.
    ~DisplayGuard();

    DisplayGuard(const DisplayGuard &) = delete;
    DisplayGuard &operator=(const DisplayGuard &) = delete;

    // The application is made: messages go their usual way again.
    void release();

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QtMessageHandler m_previous = nullptr;
    bool m_active = false;
};
