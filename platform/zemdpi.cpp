#include "zemdpi.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

double zemDpiScaled(double length)
{
    // Without a GUI application there is no screen to ask.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return length;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return length;
    const double dpi = screen->logicalDotsPerInch();
    if (!(dpi > 0.0))
        return length;
    return std::max(length, length * dpi / 96.0);
}
