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

// The rectangles of a record from QWidget::saveGeometry().
struct SavedGeometry {
    QRect frame;
    QRect normal;
    QRect widget; // the widget's own geometry, from version 3 on
    bool hasWidget = false;
    bool valid = false;
};

// The rectangles recorded in bytes from QWidget::saveGeometry(); not valid
// when the bytes are not a whole record of that kind.
// QWidget::restoreGeometry() itself takes a cut-off record for a null
// geometry, so the record is read through here first.  Its layout has only
// grown at the end since Qt 4: magic number, major and minor version, frame
// geometry, normal geometry, screen number, maximized and full-screen flags,
// then (version 2) the screen width and (version 3) the widget's geometry.
SavedGeometry savedGeometry(const QByteArray &bytes)
{
    SavedGeometry saved;
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    stream >> magic >> major >> minor;
    if (stream.status() != QDataStream::Ok || magic != 0x1D9D0CB || major < 1 || major > 3)
        return saved;

    qint32 screenNumber = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    stream >> saved.frame >> saved.normal >> screenNumber >> maximized >> fullScreen;
    if (major > 1) {
        qint32 screenWidth = 0;
        stream >> screenWidth;
    }
    saved.hasWidget = major > 2;
    if (saved.hasWidget)
        stream >> saved.widget;
    saved.valid = stream.status() == QDataStream::Ok;
    return saved;
}

// A stored rectangle may span the whole int range, whose width QRect cannot
// hold: sizes are taken in 64 bits.
qint64 widthOf(const QRect &r) { return qint64(r.right()) - r.left() + 1; }
qint64 heightOf(const QRect &r) { return qint64(r.bottom()) - r.top() + 1; }

// Whether enough of `frame` lies on one of the screens' available areas.
bool reachable(const QRect &frame)
{
    if (!frame.isValid())
        return false;
    const qint64 needWidth = std::min<qint64>(MinimumVisible, widthOf(frame));
    const qint64 needHeight = std::min<qint64>(MinimumVisible, heightOf(frame));
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect visible = frame.intersected(screen->availableGeometry());
        if (visible.width() >= needWidth && visible.height() >= needHeight)
            return true;
    }
    return false;
}

// Whether `rect` is reachable and no larger than all screens together.  The
// frame, the normal and the widget geometry of a record must all be: the
// toolkit applies the normal or the widget geometry as it finds it, and a
// single damaged byte in one of them makes a window millions of pixels wide
// or puts it a billion pixels away.
bool fits(const QRect &rect)
{
    QRect desktop;
    for (const QScreen *screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    return reachable(rect) && widthOf(rect) <= desktop.width() && heightOf(rect) <= desktop.height();
}

bool usable(const SavedGeometry &saved)
{
    return saved.valid && fits(saved.frame) && fits(saved.normal)
           && (!saved.hasWidget || fits(saved.widget));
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
    if (!bytes.isEmpty() && usable(savedGeometry(bytes)) && widget->restoreGeometry(bytes)) {
        // What the toolkit made of the record is checked as well: it moves
        // and resizes the window by rules of its own.
        if (fits(widget->geometry()))
            return true;
        widget->setWindowState(widget->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    }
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
