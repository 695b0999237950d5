// Opens and closes the main window once for each config folder named on the
// command line, as one run of the program does, so that a test can watch a
// window that never comes up or takes the process down:
//
//   robust_window <config folder>...
//
// Prints "start <n>" before the n-th window (counting from 0), then
// "shown <x> <y> <width> <height> <panes>" once it is up and painted.
#include "mainwindow.h"
#include "zeminit.h"

#include <QApplication>
#include <QSettings>
#include <QSplitter>
#include <QTextStream>
#include <QtTest>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zempanel"));
    zemInit("1.1.4", "Control center");
    const QStringList folders = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    for (int i = 0; i < folders.size(); ++i) {
        out << "start " << i << Qt::endl;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folders.at(i));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folders.at(i));
        MainWindow window;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 3;
        window.grab();
        const QRect g = window.geometry();
        out << "shown " << g.x() << ' ' << g.y() << ' ' << g.width() << ' ' << g.height() << ' '
            << window.findChild<QSplitter *>()->count() << Qt::endl;
    }
    return 0;
}
