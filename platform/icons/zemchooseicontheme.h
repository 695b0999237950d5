#pragma once

#include <QString>
#include <QStringList>

// The icon theme to use when the session has named `current`: `current`
// itself when it is a real choice, otherwise the first of the well-known
// themes that is installed in one of `searchPaths` (a folder of that name
// with an index.theme), otherwise "hicolor".  An empty `current` or "hicolor"
// counts as no choice: that is what a bare X session or Xvfb reports.
QString zemChooseIconTheme(const QString &current, const QStringList &searchPaths);
