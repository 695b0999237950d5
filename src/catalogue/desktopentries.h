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

// The same below each of `roots`, the one that decides first, by desktop-file
// ID: a file's path below its root with "/" as "-".  Of the files with one ID
// only the first is read, so that a user's own copy of a tool replaces the
// system's (and a copy with "Hidden" "true" takes it away).  The entries come
// root by root, each in the order of collectDesktopFiles().
AppEntryList loadDesktopEntries(const QStringList &roots);
AppEntryList loadDesktopEntries(const QStringList &roots, const LocaleKeys &locale);

// The desktop-file ID of `path` below `root`; empty when it is not below it.
QString desktopFileId(const QString &root, const QString &path);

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
