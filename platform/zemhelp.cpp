#include "zemhelp.h"
#include <QApplication>
QWidget *zemHelpLookForWidget() { return QApplication::activeWindow(); }
void zemHelpShow(QWidget *) {}
