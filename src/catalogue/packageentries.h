#pragma once

#include "appentry.h"

#include <QString>

// One entry per package in /var/lib/dpkg/info whose debconf script asks a
// question ("db_input"), in file-name order, then the "Packages" group entry.
// A script whose name is no Debian package name gives no entry.
AppEntryList loadPackageEntries();

// The same for the scripts in `infoDir`.
AppEntryList loadPackageEntries(const QString &infoDir);
