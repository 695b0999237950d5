#include "appentry.h"
#include "cataloguereader.h"
#include "mainwindow.h"
#include "qtsingleapplication.h"
#include "warmup.h"
#include "zemicon.h"
#include "zeminit.h"

#include <QIcon>

int main(int argc, char **argv)
{
    // The window is painted with the raster engine only, yet Qt's xcb plugin
    // would load and set up an OpenGL stack for the first window.  A choice
    // of the user's own is kept, and ours is not handed on to the programs
    // started from the window.
    const bool chooseGl = !qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION");
    if (chooseGl)
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    // The catalogue, the fonts, the session bus and the icon theme are
    // made ready on other threads while the application and its window are
    // built.  A
    // second start reads the catalogue for nothing, but only it waits for
    // that.
    CatalogueReader reader;
    reader.start();
    WarmUp warmUp;
    QtSingleApplication app(argc, argv, true);
    if (app.isRunning()) {
        app.sendMessage(QStringLiteral("raise"), 5000);
        return 1;
    }
    warmUp.applicationReady();

    zemInit("1.1.4", "Control center");
    ZemIcon::prepare();

    MainWindow window;
    QApplication::setWindowIcon(ZemIcon::fromTheme(QStringLiteral("preferences-system"), ZemIcon::Applications));
    app.setActivationWindow(&window, true);

    int result;
    {
        // The desktop-file entries, then the package entries.
        const AppEntryList catalogue = reader.catalogue();
        // The plugin makes its OpenGL choice when the window's native window
        // is made.  The other threads, which must not see the environment
        // change, are done: the reading ones above, the warm-up one here,
        // and the icon theme's, which the first theme icon waited for.  No
        // image is read ahead before the rows are made.
        window.winId();
        warmUp.wait();
        if (chooseGl)
            qunsetenv("QT_XCB_GL_INTEGRATION");
        // The rows are made before the window is shown, so that it is laid
        // out once, with them, and nothing keeps the first paint waiting once
        // the window is mapped.  Nothing is painted before the event loop
        // runs either way.
        window.setEntries(catalogue);
        window.show();
        result = app.exec();
    }
    return result;
}
