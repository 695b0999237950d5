#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The folders of the desktop's shared data by the XDG base directory rules,
// the one that decides first: XDG_DATA_HOME (unset, empty or relative:
// ~/.local/share), then each folder of XDG_DATA_DIRS (unset or empty:
// /usr/local/share and /usr/share), and /usr/share always.  A relative folder
// is invalid and left out; a folder named again keeps its first place.
QStringList dataFolders(const QByteArray &dataHome, const QByteArray &dataDirs, const QString &home);

// The same from the environment and the home folder.
QStringList dataFolders();

// Each folder's `subfolder`, in the same order.
QStringList dataSubfolders(const QStringList &folders, const QString &subfolder);
