#pragma once

class QRect;
class QSettings;
class QWidget;

// Restores the geometry of a top-level widget from `settings`, or gives it
// `defaultRect` when nothing usable is stored (no value, a value that cannot
// be read, or a geometry that lies outside every screen).  With
// `perScreenLayout` the geometry is kept separately for each arrangement of
// screens.  Returns true when a stored geometry was applied.
//
// The value is the byte array of QWidget::saveGeometry() under the key
// "Geometry", or with `perScreenLayout` under "Geometry/Screens-" followed by
// the geometry of every screen (for example
// "Geometry/Screens-1280x1024+1920+0-1920x1080+0+0"); without a value for
// the current arrangement the default applies.  A stored window counts as
// outside every screen when less than 50 x 50 pixels of its frame (or the
// whole frame, if it is smaller) lie on the available area of some screen.
// The default rectangle gives the size of the window and the position of its
// frame; an empty one leaves the widget as it is.  A null `settings` means
// a default QSettings object.
bool zemRestoreGeometry(QWidget *widget, QSettings *settings, const QRect &defaultRect,
                        bool perScreenLayout);

// Stores the geometry of `widget` where zemRestoreGeometry finds it.
void zemSaveGeometry(const QWidget *widget, QSettings *settings, bool perScreenLayout);
