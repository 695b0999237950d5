#pragma once

#include <QByteArray>

class QSize;

// Checks of window and splitter states read back from the settings, before
// the toolkit restores them: a damaged count in stored bytes makes Qt
// allocate gigabytes or loop for a minute, so such bytes are not handed on.

// Whether QSplitter::restoreState() can take `bytes` as a state the user can
// have left: horizontal or vertical, a handle a few pixels wide, and sizes
// that together fit into `screen` along the splitter's orientation.
bool splitterStateReadable(const QByteArray &bytes, const QSize &screen);

// Whether QMainWindow::restoreState(bytes, version) can take `bytes` without
// asking for more than they hold.
bool windowStateReadable(const QByteArray &bytes, qint32 version);
