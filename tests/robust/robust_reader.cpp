// Reads one catalogue source in a process of its own, so that a test can
// stop a reader that never ends:
//
//   robust_reader desktop|packages <folder>
//
// Prints the "Name" of every entry, one a line, in order.
#include "desktopentries.h"
#include "packageentries.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 2;
    const QString kind = args.at(1);
    const AppEntryList entries =
        kind == QLatin1String("desktop") ? loadDesktopEntries(args.at(2)) : loadPackageEntries(args.at(2));
    QTextStream out(stdout);
    out.setCodec("UTF-8");
    for (const AppEntry &entry : entries)
        out << entry.value(QStringLiteral("Name")).toString() << '\n';
    return 0;
}
