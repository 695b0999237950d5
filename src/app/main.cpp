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
    // The catalogue, the fonts, Qt's plugins and the icon theme are read on
    // other threads while the application and its window are built.  A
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
        // The desktop-file entries, then the package entries.  The rows are
        // made before the window is shown, so that it is laid out once, with
        // them, and nothing keeps the first paint waiting once the window is
        // mapped.  Nothing is painted before the event loop runs either way.
        const AppEntryList catalogue = reader.catalogue();
        window.setEntries(catalogue);
        window.show();
        // The plugin has made its choice with the first window.  The other
        // threads, which must not see the environment change, are done: the
        // first theme icon waited for the icon theme's.
        warmUp.wait();
        if (chooseGl)
            qunsetenv("QT_XCB_GL_INTEGRATION");
        result = app.exec();
    }
    return result;
}
