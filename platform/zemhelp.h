#pragma once

class QWidget;

// The widget to show help for: the active window, or the application's first
// visible top-level window (the help window itself only when nothing else is
// visible), or null.
QWidget *zemHelpLookForWidget();

// Opens the help window for `widget` (which may be null).  A second call
// raises the window already open instead of opening another.
//
// The help window is a dialog that is not modal.  It shows the rich text
// that the window of `widget` holds in its property "helpText", with that
// text's <title> as its own title.  It belongs to the window of `widget` (is
// transient to it and goes away with it); with a null widget it is a window
// of its own.  Called for another window while open, the same help window
// moves to that one.  It is deleted when closed (Esc or its Close button)
// and never keeps the program running once the other windows are closed.
void zemHelpShow(QWidget *widget);
