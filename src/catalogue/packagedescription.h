#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The one-line description of the installed `package` ("tzdata", or
// "libfoo:amd64" for one architecture of it): the first line of its
// "Description" in dpkg's status database.  A null string when the package
// is not there, not unpacked, or has no description.  Reads the file at
// each call, so that it tells what is installed now.
QString packageDescription(const QString &package,
                           const QString &status = QStringLiteral("/var/lib/dpkg/status"));

// The same for each of `packages` in one pass over the database: the
// descriptions found, by the names as given.
QHash<QString, QString> packageDescriptions(const QStringList &packages,
                                            const QString &status = QStringLiteral("/var/lib/dpkg/status"));
