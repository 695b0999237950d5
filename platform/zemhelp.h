#pragma once

class QWidget;

// The widget to show help for: the active window, or the application's first
// visible top-level window, or null.
QWidget *zemHelpLookForWidget();

// Opens the help window for `widget` (which may be null).  A second call
// raises the window already open instead of opening another.
void zemHelpShow(QWidget *widget);
