#include "appentry.h"
#include "desktopentries.h"
#include "mainwindow.h"
#include "packageentries.h"
#include "qtsingleapplication.h"
#include "zeminit.h"

#include <QIcon>

int main(int argc, char **argv)
{
    QtSingleApplication app(argc, argv, true);
    if (app.isRunning()) {
        app.sendMessage(QStringLiteral("raise"), 5000);
        return 1;
    }

    zemInit("1.1.4", "Control center");
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("preferences-system"), QIcon()));

    MainWindow window;
    app.setActivationWindow(&window, true);
    window.show();

    int result;
    {
        AppEntryList catalogue;
        {
            const AppEntryList packages = loadPackageEntries();
            const AppEntryList desktop = loadDesktopEntries();
            catalogue = desktop;
            catalogue += packages;
        }
        window.setEntries(catalogue);
        result = app.exec();
    }
    return result;
}
