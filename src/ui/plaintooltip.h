#pragma once

#include <QString>

class QHelpEvent;
class QRect;
class QWidget;

// Shows `text` as the tool tip of `rect` in `widget` for the tool-tip
// `event`, as plain text whatever characters it holds, or hides the tip
// when `text` is empty; returns whether a tip is shown.  The toolkit takes
// a text that looks like markup for rich text, and a desktop file's
// comment or a package's description is never meant as markup: "<img>"
// would make it read any file on hover, /dev/zero without end.
bool showPlainToolTip(const QHelpEvent *event, const QString &text, QWidget *widget, const QRect &rect);
