#include "appentry.h"
#include "displayguard.h"
#include "launchcontext.h"
#include "mainwindow.h"
#include "qtsingleapplication.h"
#include "startupwork.h"
#include "unreadablesettings.h"
#include "xdgfolders.h"
#include "zemicon.h"
#include "zeminit.h"

#include <QIcon>

#include <cstdio>

int main(int argc, char **argv)
{
    // Icons and images drawn with the screen's own pixels when it is scaled.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // Names the settings file and the translations (zeminit.h).
    QCoreApplication::setApplicationName(QStringLiteral("zempanel"));
    // The environment and the settings files are looked at before any
    // thread starts: xdgfolders.h, unreadablesettings.h.
    ignoreRelativeXdgFolders();
    const UnreadableSettings settingsCheck = UnreadableSettings::check();
    // Threads and an environment switch beside the steps below: startupwork.h.
    StartupWork startupWork;
    DisplayGuard displayGuard;
    QtSingleApplication app(argc, argv, true);
    displayGuard.release();
    if (app.isRunning()) {
        // Otherwise a hung first instance looks like one that came forward.
        if (!app.sendMessage(QStringLiteral("raise"), 5000))
            std::fputs("zempanel: the running instance did not answer within 5 seconds\n", stderr);
        return 1;
    }
    startupWork.applicationReady();

    zemInit("1.1.4", "Control center");
    settingsCheck.report();
    ZemIcon::prepare();

    MainWindow window;
    app.setActivationWindow(&window, true);
    // The native window is made while the icon theme is still being read;
    // the window icon waits for the reading.
    window.winId();
    QApplication::setWindowIcon(ZemIcon::fromTheme(QStringLiteral("preferences-system"), ZemIcon::Applications));

    const AppEntryList catalogue = startupWork.catalogue();
    // No image is read ahead before the rows are made: the environment is
    // restored first.
    startupWork.nativeWindowMade();
    useLaunchEnvironment(&window);
    // The rows are made before the window is shown, so that it is laid out
    // once, with them, and nothing keeps the first paint waiting once the
    // window is mapped.
    window.setEntries(catalogue);
    window.show();
    const int status = app.exec();
    // The next start need not wait while the window stores its settings.
    app.releaseInstance();
    return status;
}
