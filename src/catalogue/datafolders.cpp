/*
 * Turns raw environment values into an ordered folder list, highest precedence first. Each
 * candidate goes through addFolder(), so the order of the calls is the order of precedence. The
 * overload without arguments only gathers the inputs, and dataSubfolders() extends a finished
 * list.
 */
#include "datafolders.h"

#include <QDir>

namespace {

void addFolder(QStringList &folders, const QString &folder)
{
    if (!folder.startsWith(QLatin1Char('/')))
        return;
    // Cleaned before the comparison, so that "/usr/share/" and "/usr/share" count as one folder.
    const QString clean = QDir::cleanPath(folder);
    if (!folders.contains(clean))
        folders.append(clean);
}

} // namespace

QStringList dataFolders(const QByteArray &dataHome, const QByteArray &dataDirs, const QString &home)
{
    QStringList folders;
    if (dataHome.startsWith('/'))
        addFolder(folders, QFile::decodeName(dataHome));
    else if (!home.isEmpty())
        addFolder(folders, home + QLatin1String("/.local/share"));

    const QByteArray shared = dataDirs.isEmpty() ? QByteArray("/usr/local/share:/usr/share") : dataDirs;
    for (const QByteArray &folder : shared.split(':'))
        addFolder(folders, QFile::decodeName(folder));
    // Adds nothing when the list above already named it.
    addFolder(folders, QStringLiteral("/usr/share"));
    return folders;
}

QStringList dataFolders()
{
    return dataFolders(qgetenv("XDG_DATA_HOME"), qgetenv("XDG_DATA_DIRS"), QDir::homePath());
}

QStringList dataSubfolders(const QStringList &folders, const QString &subfolder)
{
    QStringList subfolders;
    subfolders.reserve(folders.size());
    for (const QString &folder : folders)
        subfolders.append(folder + QLatin1Char('/') + subfolder);
    return subfolders;
}
