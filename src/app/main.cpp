#include "appentry.h"
#include "cataloguereader.h"
#include "mainwindow.h"
#include "qtsingleapplication.h"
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
    QtSingleApplication app(argc, argv, true);
    if (app.isRunning()) {
        app.sendMessage(QStringLiteral("raise"), 5000);
        return 1;
    }

    // The catalogue is read on other threads while the window is built.
    CatalogueReader reader;
    reader.start();

    zemInit("1.1.4", "Control center");
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("preferences-system"), QIcon()));

    MainWindow window;
    app.setActivationWindow(&window, true);
    window.show();

    int result;
    {
        // The desktop-file entries, then the package entries.
        const AppEntryList catalogue = reader.catalogue();
        // The plugin has made its choice with the first window; the reading
        // threads, which must not see the environment change, are done.
        if (chooseGl)
            qunsetenv("QT_XCB_GL_INTEGRATION");
        window.setEntries(catalogue);
        result = app.exec();
    }
    return result;
}
