#pragma once

class QRect;
class QSettings;
class QWidget;

// Restores the geometry of a top-level widget from `settings`, or gives it
// `defaultRect` when nothing usable is stored (no value, a value that cannot
// be read, or a geometry that lies outside every screen).  With
// `perScreenLayout` the geometry is kept separately for each arrangement of
// screens.  Returns true when a stored geometry was applied.
bool zemRestoreGeometry(QWidget *widget, QSettings *settings, const QRect &defaultRect,
                        bool perScreenLayout);

// Stores the geometry of `widget` where zemRestoreGeometry finds it.
void zemSaveGeometry(const QWidget *widget, QSettings *settings, bool perScreenLayout);
