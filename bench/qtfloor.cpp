// The floor that the Control center's start-up is compared against: a bare Qt
// widgets program with one main window holding one list, sized as the
// Control center sizes itself when it has no settings, with Qt left to start
// as it does by default.

#include <QApplication>
#include <QDesktopWidget>
#include <QListWidget>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Qt floor"));
    window.setCentralWidget(new QListWidget(&window));
    const QDesktopWidget *desktop = QApplication::desktop();
    window.resize(desktop->width() * 5 / 6, desktop->height() * 5 / 6);
    window.show();

    return app.exec();
}
