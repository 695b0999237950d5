#pragma once

#include <QStringList>

// Qt's INI reader decodes every "@Variant(...)" value as it loads a file, and
// some values end the process (a huge list's allocation, a deep nesting's
// stack), so that no start would get past reading that file.
//
// Has each of `files` (by default ~/.config/zem/zempanel.conf and
// ~/.config/zem.conf) read whole by a child process first; a file that takes
// the child down, or keeps it busy for more than five seconds, is renamed to
// the first free <name>.damaged(.N) and the program starts with the defaults
// (when it cannot be renamed, no settings are read or written this run).
// Returns the paths the files were kept under.  Call before any thread
// starts (it forks) and before the first QSettings.
QStringList setAsideUnreadableSettings(QStringList files = QStringList());
