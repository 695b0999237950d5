#pragma once

#include "appentry.h"
#include "localekeys.h"

#include <QStringList>

class QByteArray;
class QDir;

// Every desktop-entry file below /usr/share/applications, one entry each, in
// the order of collectDesktopFiles().
AppEntryList loadDesktopEntries();

// The same below `root`.
AppEntryList loadDesktopEntries(const QString &root);

// The same without the localized keys that `locale` never reads.
AppEntryList loadDesktopEntries(const QString &root, const LocaleKeys &locale);

// Appends to `files` the readable "*.desktop" files of `dir` (name order,
// letter case ignored), then walks its subfolders in the same order.
// Links to folders are followed; a folder that is already on the way down
// to the current one is not entered again, so a link loop ends.
void collectDesktopFiles(QStringList &files, const QDir &dir);

// The "Desktop Entry" section of the file at `path`, every key copied.  An
// empty entry when the file is not a regular file, cannot be read or has no
// keys in that section.
AppEntry readDesktopFile(const QString &path);

// The same for the contents of a desktop file already in memory.
AppEntry parseDesktopEntry(const QByteArray &data);
