#include "qtsingleapplication.h"
class QtSingleApplication::Private {};
QtSingleApplication::QtSingleApplication(int &argc, char **argv, bool GUIenabled)
    : QApplication(argc, argv, GUIenabled), d(new Private) {}
QtSingleApplication::~QtSingleApplication() { delete d; }
bool QtSingleApplication::isRunning() const { return false; }
bool QtSingleApplication::sendMessage(const QString &, int) { return false; }
QString QtSingleApplication::id() const { return QString(); }
void QtSingleApplication::setActivationWindow(QWidget *, bool) {}
QWidget *QtSingleApplication::activationWindow() const { return nullptr; }
void QtSingleApplication::activateWindow() {}
