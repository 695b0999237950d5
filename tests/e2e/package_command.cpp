// Prints the command of the package entry that this process's catalogue
// has for the package argv[1], split as the launch splits it, each word
// followed by a NUL byte.  Run as another user by package_su.py.

#include "packageentries.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString package = QString::fromLocal8Bit(argv[1]);
    for (const AppEntry &entry : loadPackageEntries()) {
        if (packageOfEntry(entry) != package)
            continue;
        for (const QString &word : QProcess::splitCommand(entry.value(QStringLiteral("Exec")).toString())) {
            const QByteArray bytes = word.toLocal8Bit();
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()) + 1, stdout);
        }
        return 0;
    }
    return 1;
}
