#pragma once

#include <QColor>
#include <QIcon>

class QPalette;
class QSize;
class QWidget;

// Paints a list in the Midlight colour of the palette it has now, with no
// frame: the look both lists of the window share.  It follows the list's
// palette and style changes from then on.
void setListBackground(QWidget *list);

// The background the lists get under `palette`: Midlight while the text
// reads on it (a contrast of at least 4.5 : 1), else the first of Base,
// AlternateBase and Light that the text reads on, one unlike the window's
// colour first, else black or white, whichever the text reads better on.
QColor listBackground(const QPalette &palette);

// The contrast ratio of two opaque colours by their relative luminance, from
// 1 (the same) to 21 (black and white).
double contrastRatio(const QColor &a, const QColor &b);

// A transparent icon of `size`, for rows whose entry has no icon: their text
// stays where that of the rows with icons is.
QIcon blankIcon(const QSize &size);
