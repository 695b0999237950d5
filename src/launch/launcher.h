#pragma once

#include <QString>

// Starting an entry's Exec line as a process of its own that nobody waits
// for.
namespace Launcher {

// The command line to start for the Exec value `exec`: its escapes decoded,
// its field codes expanded by the platform (only when it holds a "%"), and
// every tilde replaced by `home`.
QString commandLine(const QString &exec, const QString &home);

// Starts `line` detached, split as QProcess::startDetached(QString) splits
// it.  When that fails, false, and *reason says why in a line for the user.
bool startDetached(const QString &line, QString *reason);

} // namespace Launcher
