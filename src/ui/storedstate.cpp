#include "storedstate.h"

#include <QDataStream>
#include <QRect>
#include <QSize>
#include <QString>

namespace {

// Whether `count` items of at least `itemSize` bytes each can still follow
// in `stream`.  The toolkit reads the counts in stored states as they come
// and loops or allocates that many times before it notices that the bytes
// have run out: one damaged byte makes it allocate gigabytes or loop for
// a minute.
bool canHold(const QDataStream &stream, qint64 count, qint64 itemSize)
{
    const QIODevice *device = stream.device();
    return count >= 0 && stream.status() == QDataStream::Ok
           && count <= (device->size() - device->pos()) / itemSize;
}

// Reads a stored QString, as the toolkit does, for the length check only.
bool skipString(QDataStream &stream)
{
    QString text;
    stream >> text;
    return stream.status() == QDataStream::Ok;
}

// One dock area's layout of a QMainWindow state: a sequence or tab marker
// (with the current tab), the orientation and a count of items, each a dock
// widget or a nested layout.  `depth` bounds the nesting, which the toolkit
// follows by recursion.
bool dockAreaInfoReadable(QDataStream &stream, int depth)
{
    enum : uchar { SequenceMarker = 0xfc, TabMarker = 0xfa, WidgetMarker = 0xfb };
    uchar marker = 0;
    stream >> marker;
    if (depth > 32 || (marker != SequenceMarker && marker != TabMarker))
        return false;
    qint32 currentTab = 0;
    if (marker == TabMarker)
        stream >> currentTab;
    uchar orientation = 0;
    qint32 items = 0;
    stream >> orientation >> items;
    // The smallest item: a marker, an empty name, flags and four ints.
    if (!canHold(stream, items, 1 + 4 + 1 + 16))
        return false;
    for (qint32 i = 0; i < items; ++i) {
        stream >> marker;
        qint32 numbers[4];
        if (marker == WidgetMarker) {
            uchar flags = 0;
            if (!skipString(stream))
                return false;
            stream >> flags;
        } else if (marker != SequenceMarker) {
            return false;
        }
        for (qint32 &n : numbers)
            stream >> n;
        if (marker == SequenceMarker && !dockAreaInfoReadable(stream, depth + 1))
            return false;
        if (stream.status() != QDataStream::Ok)
            return false;
    }
    return stream.status() == QDataStream::Ok;
}

} // namespace

// Whether QSplitter::restoreState() can take `bytes`: marker 0xff, a version
// of at most 1, the sizes (a count and that many ints), whether children
// collapse, the handle width, opaque resizing, the orientation and, from
// version 1 on, whether opaque resizing was set.  The toolkit applies the
// orientation and the handle width as it finds them (-255 made the splitter
// vertical, and it was written back at every exit), so both are checked, and
// so are the sizes against the screen.
bool splitterStateReadable(const QByteArray &bytes, const QSize &screen)
{
    // A handle wider than this is no style's and hides the panes.
    constexpr qint32 MaxHandleWidth = 32;

    QDataStream stream(bytes);
    qint32 marker = 0;
    qint32 version = 0;
    quint32 count = 0;
    stream >> marker >> version >> count;
    if (marker != 0xff || version < 0 || version > 1 || !canHold(stream, count, 4))
        return false;
    qint64 total = 0;
    for (quint32 i = 0; i < count; ++i) {
        qint32 size = 0;
        stream >> size;
        if (size < 0)
            return false;
        total += size;
    }
    bool collapsible = false;
    bool opaque = false;
    bool opaqueSet = false;
    qint32 handleWidth = 0;
    qint32 orientation = 0;
    stream >> collapsible >> handleWidth >> opaque >> orientation;
    if (version >= 1)
        stream >> opaqueSet;
    // -1 stands for the style's width.
    if (stream.status() != QDataStream::Ok || handleWidth < -1 || handleWidth > MaxHandleWidth)
        return false;
    if (orientation != Qt::Horizontal && orientation != Qt::Vertical)
        return false;
    return total <= (orientation == Qt::Horizontal ? screen.width() : screen.height());
}

// Whether QMainWindow::restoreState(bytes, version) can take `bytes` without
// asking for more than they hold.  The state is a marker 0xff and the version
// as ints, then sections, each opened by a marker byte as
// QMainWindowLayout writes them:
//  0xfe / 0xfc  tool bars: a count of lines, each line its area (0-3) and a
//               count of tool bars, each a name, a flag byte and 3 (0xfe) or
//               4 (0xfc) ints;
//  0xfd         docks: a count of areas, each its number (0-3), its size and
//               its layout; the central widget's size and the four corners;
//  0xf9         a floating group of tabbed docks: a rectangle and a layout.
// Every count is checked against the bytes left before anything is read in
// its loop, every area number against the four areas, and the nesting of
// dock layouts is bounded.
bool windowStateReadable(const QByteArray &bytes, qint32 version)
{
    enum : uchar {
        ToolBarMarker = 0xfe,
        ToolBarMarkerEx = 0xfc,
        DockMarker = 0xfd,
        FloatingTabsMarker = 0xf9
    };
    QDataStream stream(bytes);
    qint32 marker = 0;
    qint32 storedVersion = 0;
    stream >> marker >> storedVersion;
    if (stream.status() != QDataStream::Ok || marker != 0xff || storedVersion != version)
        return false;
    while (!stream.atEnd()) {
        uchar section = 0;
        stream >> section;
        if (section == ToolBarMarker || section == ToolBarMarkerEx) {
            const int ints = section == ToolBarMarkerEx ? 4 : 3;
            qint32 lines = 0;
            stream >> lines;
            if (!canHold(stream, lines, 8))
                return false;
            for (qint32 line = 0; line < lines; ++line) {
                qint32 area = -1;
                qint32 toolBars = 0;
                stream >> area >> toolBars;
                if (area < 0 || area > 3 || !canHold(stream, toolBars, 4 + 1 + 4 * ints))
                    return false;
                for (qint32 t = 0; t < toolBars; ++t) {
                    uchar shown = 0;
                    qint32 n = 0;
                    if (!skipString(stream))
                        return false;
                    stream >> shown;
                    for (int i = 0; i < ints; ++i)
                        stream >> n;
                }
            }
        } else if (section == DockMarker) {
            qint32 areas = 0;
            stream >> areas;
            if (!canHold(stream, areas, 4 + 8 + 6))
                return false;
            for (qint32 a = 0; a < areas; ++a) {
                qint32 area = -1;
                QSize size;
                stream >> area >> size;
                if (area < 0 || area > 3 || !dockAreaInfoReadable(stream, 0))
                    return false;
            }
            QSize central;
            qint32 corner = 0;
            stream >> central;
            for (int i = 0; i < 4; ++i)
                stream >> corner;
        } else if (section == FloatingTabsMarker) {
            QRect rect;
            stream >> rect;
            if (!dockAreaInfoReadable(stream, 0))
                return false;
        } else {
            return false;
        }
        if (stream.status() != QDataStream::Ok)
            return false;
    }
    return true;
}
