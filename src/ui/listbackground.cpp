#include "listbackground.h"

#include <QFrame>
#include <QPalette>

void setListBackground(QWidget *list)
{
    QPalette pal = list->palette();
    pal.setBrush(QPalette::All, QPalette::Window,
                 QBrush(pal.brush(QPalette::Current, QPalette::Midlight).color(), Qt::SolidPattern));
    pal.setBrush(QPalette::All, QPalette::Base,
                 QBrush(pal.brush(QPalette::Current, QPalette::Midlight).color(), Qt::SolidPattern));
    list->setPalette(pal);
    if (auto *frame = qobject_cast<QFrame *>(list))
        frame->setFrameStyle(QFrame::NoFrame);
}
