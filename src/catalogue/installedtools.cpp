/*
 * Answers from the entry's own keys first, then from the hash, and searches only for new programs.
 */
#include "installedtools.h"

#include <QStandardPaths>

bool InstalledTools::isInstalled(const AppEntry &entry)
{
    if (entry.value(QStringLiteral("Hidden")).toString() == QLatin1String("true"))
        return false;
    const QString program = entry.value(QStringLiteral("TryExec")).toString();
    if (program.isEmpty())
        return true;
    auto it = m_found.constFind(program);
    // Failed searches are stored too, so a missing program is not looked for again.
    if (it == m_found.constEnd())
        it = m_found.insert(program, !QStandardPaths::findExecutable(program).isEmpty());
    return it.value();
}
