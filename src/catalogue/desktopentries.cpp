#include "desktopentries.h"
#include <QDir>
AppEntryList loadDesktopEntries() { return loadDesktopEntries(QStringLiteral("/usr/share/applications")); }
AppEntryList loadDesktopEntries(const QString &) { return {}; }
void collectDesktopFiles(QStringList &, const QDir &) {}
