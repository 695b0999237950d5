// Prints how this process's package commands would gain root rights, with
// the sudo program at argv[1]: "root", "su" or "sudo".  Run under other users and
// groups by tst_packageentries.

#include "packageentries.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    switch (rootAccess(QString::fromLocal8Bit(argv[1]))) {
    case RootAccess::Root:
        std::puts("root");
        break;
    case RootAccess::Su:
        std::puts("su");
        break;
    case RootAccess::Sudo:
        std::puts("sudo");
        break;
    }
    return 0;
}
