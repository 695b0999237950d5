#pragma once

class QWidget;

// Paints a list in the Midlight colour of the palette it has now, with no
// frame: the look both lists of the window share.
void setListBackground(QWidget *list);
