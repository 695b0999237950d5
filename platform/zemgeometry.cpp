#include "zemgeometry.h"

#include <QByteArray>
#include <QDataStream>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace {

// How much of a window must lie on some screen for the user to be able to
// grab it and move it back.
const int MinimumVisible = 50;

// The key under which the geometry is kept: "Geometry", or with a layout of
// its own for each arrangement of screens, "Geometry/Screens" followed by
// each screen's geometry, e.g. "Geometry/Screens-1920x1080+0+0-1280x1024+1920+0".
QString geometryKey(bool perScreenLayout)
{
    if (!perScreenLayout)
        return QStringLiteral("Geometry");
    QStringList screens;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect r = screen->geometry();
        screens << QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    }
    screens.sort();
    return QStringLiteral("Geometry/Screens-") + screens.join(QLatin1Char('-'));
}

// The frame geometry recorded in bytes from QWidget::saveGeometry(), or an
// invalid rectangle when the bytes are not a whole record of that kind.
// QWidget::restoreGeometry() itself takes a cut-off record for a null
// geometry, so the record is read through here first.  Its layout has only
// grown at the end since Qt 4: magic number, major and minor version, frame
// geometry, normal geometry, screen number, maximized and full-screen flags,
// then (version 2) the screen width and (version 3) the widget's geometry.
QRect savedFrameGeometry(const QByteArray &bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    stream >> magic >> major >> minor;
    if (stream.status() != QDataStream::Ok || magic != 0x1D9D0CB || major < 1 || major > 3)
        return QRect();

    QRect frame;
    QRect normal;
    qint32 screenNumber = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    stream >> frame >> normal >> screenNumber >> maximized >> fullScreen;
    if (major > 1) {
        qint32 screenWidth = 0;
        stream >> screenWidth;
    }
    if (major > 2) {
        QRect geometry;
        stream >> geometry;
    }
    if (stream.status() != QDataStream::Ok)
        return QRect();
    return frame;
}

// Whether enough of `frame` lies on one of the screens' available areas.
bool reachable(const QRect &frame)
{
    if (!frame.isValid())
        return false;
    const int needWidth = std::min(MinimumVisible, frame.width());
    const int needHeight = std::min(MinimumVisible, frame.height());
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect visible = frame.intersected(screen->availableGeometry());
        if (visible.width() >= needWidth && visible.height() >= needHeight)
            return true;
    }
    return false;
}

void applyDefault(QWidget *widget, const QRect &defaultRect)
{
    if (defaultRect.isEmpty())
        return;
    // Size of the window, position of its frame: a default at 0,0 puts the
    // title bar at the corner of the screen, not above it.
    widget->resize(defaultRect.size());
    widget->move(defaultRect.topLeft());
}

} // namespace

bool zemRestoreGeometry(QWidget *widget, QSettings *settings, const QRect &defaultRect,
                        bool perScreenLayout)
{
    if (!widget)
        return false;
    QSettings fallback;
    if (!settings)
        settings = &fallback;

    const QVariant value = settings->value(geometryKey(perScreenLayout));
    const QByteArray bytes = value.canConvert<QByteArray>() ? value.toByteArray() : QByteArray();
    if (!bytes.isEmpty() && reachable(savedFrameGeometry(bytes)) && widget->restoreGeometry(bytes))
        return true;
    applyDefault(widget, defaultRect);
    return false;
}

void zemSaveGeometry(const QWidget *widget, QSettings *settings, bool perScreenLayout)
{
    if (!widget)
        return;
    QSettings fallback;
    if (!settings)
        settings = &fallback;
    settings->setValue(geometryKey(perScreenLayout), widget->saveGeometry());
}
