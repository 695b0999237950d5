#pragma once

// What the benchmark programs share: the workloads they run on and a main()
// that sets up the Qt application the way the Control center has it.
//
// A workload is a folder as scripts/gen-catalogue writes it, with
// applications/ (the desktop files) and dpkg-info/ (the package scripts).
// The benchmarks look for cat-desktop and cat-large in the folder named by
// ZEM_BENCH_WORKLOADS, by default the build folder; `make bench` writes them
// there.  A workload that is missing is left out.

#include "zeminit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>
#include <QStringList>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace bench {

struct Workload
{
    QString name;         // "desktop", "large"
    QString applications; // the folder bound over /usr/share/applications
    QString dpkgInfo;     // the folder bound over /var/lib/dpkg/info
};

inline QVector<Workload> workloads()
{
    QString root = QString::fromLocal8Bit(qgetenv("ZEM_BENCH_WORKLOADS"));
    if (root.isEmpty())
        root = QStringLiteral(ZEM_BENCH_DEFAULT_WORKLOADS);
    QVector<Workload> found;
    for (const char *name : {"desktop", "large"}) {
        const QString dir = root + QStringLiteral("/cat-") + QLatin1String(name);
        const Workload w{QLatin1String(name), dir + QStringLiteral("/applications"),
                         dir + QStringLiteral("/dpkg-info")};
        if (QFileInfo(w.applications).isDir() && QFileInfo(w.dpkgInfo).isDir())
            found.append(w);
        else
            std::fprintf(stderr, "bench: no workload %s in %s (make bench generates it)\n", name,
                         qPrintable(dir));
    }
    return found;
}

inline std::string name(const char *stage, const Workload &w, const QString &arg = QString())
{
    QString n = QLatin1String(stage) + QLatin1Char('/') + w.name;
    if (!arg.isNull())
        n += QStringLiteral("/\"") + arg + QLatin1Char('"');
    return n.toStdString();
}

// Wall time of `f`, for benchmarks that time only a part of each iteration.
template <typename F>
double seconds(F &&f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs the benchmarks that `registerAll` registers inside a Qt application on
// the offscreen platform (unless the caller chose another), with settings in
// a private folder so that nothing of the user's is read or written.
// `cleanUp` runs while the application still exists.
template <typename R, typename C>
int run(int argc, char **argv, R &&registerAll, C &&cleanUp)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));

    QApplication app(argc, argv);
    // The offscreen platform knows no icon folders; the desktop's platform
    // looks in those of the data directories, and so the benchmarks look up
    // and draw the icons the window would.
    QStringList iconPaths = QIcon::themeSearchPaths();
    iconPaths << QDir::homePath() + QStringLiteral("/.icons")
              << QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                           QStandardPaths::LocateDirectory);
    QIcon::setThemeSearchPaths(iconPaths);
    // As the program starts: the same icon theme, the same translations.
    QCoreApplication::setApplicationName(QStringLiteral("zempanel"));
    zemInit("1.1.4", "Control center");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    registerAll(workloads());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    cleanUp();
    return 0;
}

template <typename R>
int run(int argc, char **argv, R &&registerAll)
{
    return run(argc, argv, registerAll, [] {});
}

} // namespace bench
