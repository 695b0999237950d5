#include "packageentries.h"
AppEntryList loadPackageEntries() { return loadPackageEntries(QStringLiteral("/var/lib/dpkg/info")); }
AppEntryList loadPackageEntries(const QString &) { return {}; }
