// The checks of the states the main window reads back from its settings,
// fed damaged states: the first byte of the input picks the window state,
// the splitter state or the geometry, the rest are the stored bytes.  What a
// check lets through goes to the toolkit as the window hands it on, and the
// toolkit must take it within the time and memory limits, without a report
// of the sanitizers:
//  - a window state that windowStateReadable() accepts is restored into a
//    window with a tool bar and a dock widget;
//  - a splitter state that splitterStateReadable() accepts is restored, and
//    the splitter is then horizontal or vertical with a narrow handle;
//  - zemRestoreGeometry() either applies the stored geometry, and the window
//    then lies on the screen and is no larger than it, or gives the window
//    the default rectangle.

#include "fuzzcheck.h"

#include "storedstate.h"
#include "zemgeometry.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QToolBar>

#include <cstddef>
#include <cstdint>

namespace {

QSettings::Format memoryFormat;

// The settings never touch the disk: nothing is read, nothing written.
bool readNothing(QIODevice &, QSettings::SettingsMap &)
{
    return true;
}

bool writeNothing(QIODevice &, const QSettings::SettingsMap &)
{
    return true;
}

QByteArray rectText(const QRect &r)
{
    return QByteArray::number(r.x()) + ',' + QByteArray::number(r.y()) + ' ' + QByteArray::number(r.width())
           + 'x' + QByteArray::number(r.height());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzEnvironment();
    new QApplication(*argc, *argv);
    memoryFormat = QSettings::registerFormat(QStringLiteral("fuzzstate"), readNothing, writeNothing);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, int(size - 1));
    const QSize screen = QApplication::desktop()->size();
    const QByteArray context = "state " + bytes.toHex();

    switch (data[0] % 3) {
    case 0: {
        if (!windowStateReadable(bytes, 0))
            break;
        QMainWindow window;
        window.setCentralWidget(new QLabel(QStringLiteral("centre")));
        QToolBar *tools = window.addToolBar(QStringLiteral("tools"));
        tools->setObjectName(QStringLiteral("tools"));
        auto *dock = new QDockWidget(QStringLiteral("dock"), &window);
        dock->setObjectName(QStringLiteral("dock"));
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        window.restoreState(bytes, 0);
        FUZZ_CHECK(window.centralWidget() != nullptr, context);
        break;
    }
    case 1: {
        if (!splitterStateReadable(bytes, screen))
            break;
        QSplitter splitter(Qt::Horizontal);
        splitter.addWidget(new QLabel(QStringLiteral("left")));
        splitter.addWidget(new QLabel(QStringLiteral("right")));
        FUZZ_CHECK(splitter.restoreState(bytes), context);
        FUZZ_CHECK(splitter.orientation() == Qt::Horizontal || splitter.orientation() == Qt::Vertical, context);
        FUZZ_CHECK(splitter.handleWidth() >= 0 && splitter.handleWidth() <= 32,
                   context + "\nhandle " + QByteArray::number(splitter.handleWidth()));
        break;
    }
    default: {
        QSettings settings(QStringLiteral("/nonexistent/zempanel-fuzz"), memoryFormat);
        settings.setValue(QStringLiteral("Geometry"), bytes);
        QWidget window;
        const QRect defaultRect(0, 0, screen.width() * 5 / 6, screen.height() * 5 / 6);
        const bool applied = zemRestoreGeometry(&window, &settings, defaultRect, false);
        const QRect g = window.geometry();
        const QByteArray shown = context + "\ngeometry " + rectText(g);
        if (applied) {
            FUZZ_CHECK(g.intersects(QGuiApplication::primaryScreen()->availableGeometry()), shown);
            FUZZ_CHECK(g.width() <= screen.width() && g.height() <= screen.height(), shown);
        } else {
            FUZZ_CHECK(g.size() == defaultRect.size(), shown);
        }
        break;
    }
    }
    return 0;
}
