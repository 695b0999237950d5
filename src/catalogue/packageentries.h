#pragma once

#include "appentry.h"

#include <QString>
#include <QStringList>

class QFileInfo;

// How a package's command gains root rights: root has them, "su -c" asks
// for root's password, "sudo" for the user's own.
enum class RootAccess { Root, Su, Sudo };

// Root when this process is root; sudo when it is in the group "sudo" and
// `sudo` is an executable file; else su.
RootAccess rootAccess(const QString &sudo = QStringLiteral("/usr/bin/sudo"));

// One entry per package in /var/lib/dpkg/info whose debconf script asks a
// question ("db_input"), in file-name order, then the "Packages" group entry,
// labelled for the language code of the system locale.
// A script whose name is no Debian package name gives no entry.
AppEntryList loadPackageEntries();

// The same for the scripts in `infoDir`.
AppEntryList loadPackageEntries(const QString &infoDir, RootAccess access = rootAccess());

// The first half of loadPackageEntries(infoDir): the names of the packages
// whose script asks a question, in the order of their entries.  Translates
// nothing, so any thread may call it.
QStringList reconfigurablePackages(const QString &infoDir);

// The second half: an entry for each of `packages`, in that order, then the
// "Packages" group entry.  Its texts are translated as it runs.
AppEntryList packageEntries(const QStringList &packages, RootAccess access = rootAccess());

// The package entry for one debconf script "<package>.config", as the scan
// above makes it; an empty entry when the script gives none (no package
// name, not a regular file, unreadable, or no "db_input" in it).
AppEntry packageEntryFromConfig(const QFileInfo &script, RootAccess access = rootAccess());

// The package that `entry` reconfigures when it is a package entry made in
// this process; else a null string.
QString packageOfEntry(const AppEntry &entry);

// How a package is named to users: without the architecture that dpkg adds
// for this machine's own ("libfoo:amd64" is "libfoo" on amd64, and stays
// "libfoo:i386").
QString packageCaption(const QString &package);
