#include "zemgeometry.h"
#include <QRect>
#include <QWidget>
bool zemRestoreGeometry(QWidget *widget, QSettings *, const QRect &defaultRect, bool)
{
    widget->setGeometry(defaultRect);
    return false;
}
void zemSaveGeometry(const QWidget *, QSettings *, bool) {}
