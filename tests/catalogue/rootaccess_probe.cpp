// Prints how this process's package commands would gain root rights, with
// the sudo program at argv[1]: "su" or "sudo".  Run under other users and
// groups by tst_packageentries.

#include "packageentries.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    std::puts(rootAccess(QString::fromLocal8Bit(argv[1])) == RootAccess::Sudo ? "sudo" : "su");
    return 0;
}
