// The catalogue read at start-up, stage by stage, next to the floor it is
// held against: reading every file that it reads once, and nothing else.

#include "benchsupport.h"

#include "cataloguereader.h"
#include "desktopentries.h"
#include "installedtools.h"
#include "packageentries.h"
#include "settingstools.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace {

using bench::Workload;

// The catalogue lives until the program ends: freeing it is no part of
// the read, and neither is tidying up the heap after it, which the next
// read would otherwise pay for (the program reads into a fresh heap).
void release(benchmark::State &state, AppEntryList &entries)
{
    state.PauseTiming();
    entries = AppEntryList();
    ::malloc_trim(0);
    state.ResumeTiming();
}

void benchDesktopFiles(benchmark::State &state, const Workload &w)
{
    for (auto _ : state) {
        AppEntryList entries = loadDesktopEntries(w.applications);
        release(state, entries);
    }
}

// Only the walk that finds the desktop files.
void benchListDesktopFiles(benchmark::State &state, const Workload &w)
{
    for (auto _ : state) {
        QStringList files;
        collectDesktopFiles(files, QDir(w.applications));
        benchmark::DoNotOptimize(files);
    }
}

void benchPackageEntries(benchmark::State &state, const Workload &w)
{
    for (auto _ : state) {
        AppEntryList entries = loadPackageEntries(w.dpkgInfo);
        release(state, entries);
    }
}

// The whole read as the program does it: the desktop files and the
// package scripts at once, joined into the catalogue.
void benchCatalogue(benchmark::State &state, const Workload &w)
{
    int entries = 0;
    for (auto _ : state) {
        CatalogueReader reader(QStringList(w.applications), w.dpkgInfo);
        reader.start();
        AppEntryList all = reader.catalogue();
        entries = all.size();
        release(state, all);
    }
    state.counters["entries"] = entries;
}

// The settings tools picked out of the desktop-file entries read and filed
// under their categories, on XFCE (the reader's thread does the picking):
// with the entries as read, and with no entry in a platform's group, so
// that every one is a candidate.
void benchSettingsTools(benchmark::State &state, const Workload &w, bool unmarked)
{
    AppEntryList desktop = loadDesktopEntries(w.applications);
    if (unmarked) {
        for (AppEntry &entry : desktop)
            entry.remove(QStringLiteral("X-SuSE-YaST-Group"));
    }
    int entries = 0;
    for (auto _ : state) {
        SettingsTools tools({QStringLiteral("XFCE")});
        tools.collect(desktop);
        AppEntryList made = tools.entries();
        entries = made.size();
        benchmark::DoNotOptimize(made);
    }
    state.counters["entries"] = entries;
}

// Whether each desktop-file entry is installed, as the category list asks
// of every tool once per catalogue: with the entries' own "TryExec" values,
// and with every entry given a name that no PATH folder holds, so that
// each one is a whole PATH search of its own.
void benchInstalledTools(benchmark::State &state, const Workload &w, bool searchPath)
{
    AppEntryList desktop = loadDesktopEntries(w.applications);
    int tryExecs = 0;
    for (AppEntry &entry : desktop) {
        if (searchPath)
            entry.insert(QStringLiteral("TryExec"), QStringLiteral("zem-bench-not-installed-%1").arg(tryExecs));
        tryExecs += entry.contains(QStringLiteral("TryExec"));
    }
    for (auto _ : state) {
        InstalledTools tools;
        int installed = 0;
        for (const AppEntry &entry : qAsConst(desktop))
            installed += tools.isInstalled(entry);
        benchmark::DoNotOptimize(installed);
    }
    state.counters["TryExec"] = tryExecs;
    state.counters["PATH folders"] = qgetenv("PATH").split(':').size();
}

// The files the catalogue read opens: every desktop file of the walk and
// every *.config script, whatever is in them.
QStringList catalogueFiles(const Workload &w)
{
    QStringList files;
    collectDesktopFiles(files, QDir(w.applications));
    const QDir info(w.dpkgInfo);
    const QStringList scripts = info.entryList(QStringList(QStringLiteral("*.config")), QDir::Files);
    for (const QString &script : scripts)
        files << info.filePath(script);
    return files;
}

// The floor: open, read whole and close each of those files once, with the
// list of names already made.  No parsing, no decoding, nothing kept.
void benchReadEveryFile(benchmark::State &state, const Workload &w)
{
    const QStringList files = catalogueFiles(w);
    QVector<QByteArray> paths;
    for (const QString &file : files)
        paths << QFile::encodeName(file);
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const QByteArray &path : qAsConst(paths)) {
            const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                continue;
            ssize_t n;
            while ((n = ::read(fd, buffer.data(), size_t(buffer.size()))) > 0)
                bytes += n;
            ::close(fd);
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["files"] = double(paths.size());
    state.counters["MiB"] = double(bytes) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char **argv)
{
    return bench::run(argc, argv, [](const QVector<Workload> &workloads) {
        for (const Workload &w : workloads) {
            benchmark::RegisterBenchmark(bench::name("read_desktop_files", w).c_str(), benchDesktopFiles, w)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(bench::name("list_desktop_files", w).c_str(), benchListDesktopFiles, w)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(bench::name("read_package_entries", w).c_str(), benchPackageEntries, w)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(bench::name("read_catalogue", w).c_str(), benchCatalogue, w)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(bench::name("read_every_file_once", w).c_str(), benchReadEveryFile, w)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(bench::name("settings_tools", w).c_str(), benchSettingsTools, w, false)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(bench::name("settings_tools_unmarked", w).c_str(), benchSettingsTools, w,
                                         true)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(bench::name("installed_tools", w).c_str(), benchInstalledTools, w, false)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(bench::name("installed_tools_path_search", w).c_str(), benchInstalledTools,
                                         w, true)
                ->Unit(benchmark::kMillisecond);
        }
    });
}
