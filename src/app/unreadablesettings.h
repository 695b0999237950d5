#pragma once

#include <QStringList>

// Qt's INI reader decodes every "@Variant(...)" value of a settings file as
// it loads it, and some values it cannot survive: a list claiming two
// billion items ends the process with std::bad_alloc, lists nested 100,000
// deep overflow its stack.  Whatever key holds them, no start would get past
// reading the file.
//
// setAsideUnreadableSettings() has each of the program's settings files
// (`files`; by default the user's own, ~/.config/zem/zempanel.conf, and the
// organisation's, ~/.config/zem.conf, in the XDG config folder) read by a
// child process first, one that reads them whole as QSettings does and
// then ends.  A file that takes the child down (or keeps it busy for more
// than five seconds) is renamed beside itself to <name>.damaged (or
// <name>.damaged.2 and so on, whichever is free), so that nothing of it is
// lost, and the program starts with the defaults; should it not be renamed,
// the program reads and writes no settings in this run.  Returns the paths
// the files were kept under.
//
// Call it before any thread starts (it forks) and before the first
// QSettings.  A file that reads well costs one fork and one read of it.
QStringList setAsideUnreadableSettings(QStringList files = QStringList());
