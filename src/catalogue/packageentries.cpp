#include "packageentries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// A Debian package name, optionally with its architecture ("libfoo:amd64").
// Anything else is no package of ours, and its name would end up inside a
// shell script.
bool isPackageName(const QString &name)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("[a-z0-9][a-z0-9+.-]+(?::[a-z0-9-]+)?")));
    return pattern.match(name).hasMatch();
}

// Makes `text` safe to stand inside one of the script's single-quoted words.
// For the shell an apostrophe closes the word, so it becomes '\'' (close,
// escaped apostrophe, reopen).  Before the shell sees the script,
// QProcess::startDetached splits the command line, where the script is one
// double-quoted argument: there three double quotes in a row stand for one
// literal double quote.  A backslash, $ or ` means nothing to either inside
// single quotes.
QString quotedForScript(QString text)
{
    text.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    text.replace(QLatin1Char('"'), QLatin1String("\"\"\""));
    return text;
}

// Opens a terminal that asks for the root password, reconfigures `package`
// showing every question, and waits for Enter before it closes.
QString reconfigureCommand(const QString &package)
{
    const QString prompt = QObject::tr("Enter root password to reconfigure package")
                           + QLatin1Char(' ') + package;
    const QString closing = QObject::tr("Reconfiguration of package %1 has been finished. "
                                        "Press Enter to close terminal window.").arg(package);
    // One pass over the template, so that a "%2" in a translated text is
    // left alone.
    return QStringLiteral("zem-term -e /bin/sh -c \"echo '%1'; su -c 'dpkg-reconfigure -p low %2';"
                          " echo; echo '%3'; read x;\"")
        .arg(quotedForScript(prompt), package, quotedForScript(closing));
}

} // namespace

AppEntryList loadPackageEntries()
{
    return loadPackageEntries(QStringLiteral("/var/lib/dpkg/info"));
}

AppEntryList loadPackageEntries(const QString &infoDir)
{
    const QString debianGroup = QStringLiteral("Debian");
    const QString debIcon = QStringLiteral("application-x-deb");

    AppEntryList entries;
    const QFileInfoList scripts = QDir(infoDir).entryInfoList(QStringList(QStringLiteral("*.config")));
    for (const QFileInfo &script : scripts) {
        const QString package = script.fileName().chopped(7); // ".config"
        if (!isPackageName(package))
            continue;
        // Only regular files (or links to them) are opened: a FIFO would
        // block the start until someone writes to it, a device may never end.
        if (!script.isFile())
            continue;
        QFile file(script.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QTextStream(&file).readAll();
        file.close();
        if (!text.contains(QLatin1String("db_input")))
            continue;

        AppEntry entry;
        entry.insert(QStringLiteral("Name"), package);
        entry.insert(QStringLiteral("Icon"), debIcon);
        entry.insert(QStringLiteral("Categories"), QStringLiteral("System;SystemSetup"));
        entry.insert(QStringLiteral("X-SuSE-YaST-Group"), debianGroup);
        entry.insert(QStringLiteral("Exec"), reconfigureCommand(package));
        entries.append(entry);
    }

    AppEntry group;
    group.insert(QStringLiteral("Name"), QStringLiteral("Packages"));
    group.insert(QStringLiteral("Name[ru]"), QObject::tr("Packages"));
    group.insert(QStringLiteral("X-SuSE-YaST-Group"), debianGroup);
    group.insert(QStringLiteral("Icon"), debIcon);
    group.insert(QStringLiteral("OnlyShowIn"), QStringLiteral("X-SuSE-YaST"));
    group.insert(QStringLiteral("Categories"), QStringLiteral("X-SuSE-YaST"));
    entries.append(group);
    return entries;
}
