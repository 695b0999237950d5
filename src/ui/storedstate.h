#pragma once

#include <QByteArray>

// Checks of window and splitter states read back from the settings, before
// the toolkit restores them: a damaged count in stored bytes makes Qt
// allocate gigabytes or loop for a minute, so such bytes are not handed on.

// Whether QSplitter::restoreState() can take `bytes`.
bool splitterStateReadable(const QByteArray &bytes);

// Whether QMainWindow::restoreState(bytes, version) can take `bytes` without
// asking for more than they hold.
bool windowStateReadable(const QByteArray &bytes, qint32 version);
