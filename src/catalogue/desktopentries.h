#pragma once

#include "appentry.h"

#include <QStringList>

class QDir;

// Every desktop-entry file below /usr/share/applications, one entry each, in
// the order of collectDesktopFiles().
AppEntryList loadDesktopEntries();

// The same below `root`.
AppEntryList loadDesktopEntries(const QString &root);

// Appends to `files` the readable "*.desktop" files of `dir` (name order,
// letter case ignored), then walks its subfolders in the same order.
void collectDesktopFiles(QStringList &files, const QDir &dir);
