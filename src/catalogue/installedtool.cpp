/*
 * Rules an entry out by its own keys before searching for the program, and keeps nothing between
 * calls.
 */
#include "installedtool.h"

#include <QStandardPaths>

bool isInstalledTool(const AppEntry &entry)
{
    if (entry.value(QStringLiteral("Hidden")).toString() == QLatin1String("true"))
        return false;
    const QString tryExec = entry.value(QStringLiteral("TryExec")).toString();
    return tryExec.isEmpty() || !QStandardPaths::findExecutable(tryExec).isEmpty();
}
