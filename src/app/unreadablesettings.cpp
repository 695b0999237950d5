#include "unreadablesettings.h"

#include "fdio.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEM_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZEM_ADDRESS_SANITIZER 1
#endif
#ifdef ZEM_ADDRESS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr qint64 ChildTimeoutMs = 5000;
// The child's time is counted in steps of this length, each for no more
// than it should take: a process stopped from the terminal, its child with
// it, does not count the time it stood still.
constexpr int StepMs = 100;

// What the child made of a file.
enum class Verdict { Sound, Unreadable, Slow };

// In the child: whether `file` reads to its end.  It is opened without
// waiting (a FIFO put in its place since it was looked at does not block)
// and read only when it is a regular file.
bool readsThrough(const QString &file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT; // gone: QSettings finds nothing either
    struct stat st;
    bool whole = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    char buffer[65536];
    while (whole) {
        const std::size_t n = readFully(fd, buffer, sizeof buffer);
        if (n < sizeof buffer) {
            whole = errno == 0;
            break;
        }
    }
    ::close(fd);
    return whole;
}

// In the child: reads every file as QSettings does when it loads one
// (allKeys() decodes every value of every section), and writes one byte
// after each: 1 when it read well, 0 when it could not be read.  What goes
// wrong is expected and not reported.
[[noreturn]] void readInChild(const QStringList &files, int out)
{
    ::prctl(PR_SET_DUMPABLE, 0);
    const struct rlimit noCore = {0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0)
        ::dup2(null, STDERR_FILENO);
#ifdef ZEM_ADDRESS_SANITIZER
    if (null >= 0)
        __sanitizer_set_report_fd(reinterpret_cast<void *>(static_cast<intptr_t>(null)));
#endif
    for (const QString &file : files) {
        char verdict = 0;
        if (readsThrough(file)) {
            QSettings settings(file, QSettings::IniFormat);
            (void)settings.allKeys();
            verdict = 1;
        }
        if (writeFully(out, &verdict, 1) != 1)
            break;
    }
    ::_exit(0);
}

// The verdicts on `files`, in order, as far as a child got through them:
// the last one may be Unreadable because the child died by a signal on it,
// or Slow; the files after it were not read.  Empty when no child could be
// made.
QVector<Verdict> readableInChild(const QStringList &files)
{
    QVector<Verdict> verdicts;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return verdicts;
    ::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return verdicts;
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        readInChild(files, pipeFds[1]);
    }
    ::close(pipeFds[1]);

    qint64 waited = 0;
    bool ended = false;
    while (verdicts.size() < files.size() && !ended) {
        if (waited >= ChildTimeoutMs) {
            ::kill(child, SIGKILL);
            verdicts.append(Verdict::Slow);
            break;
        }
        QElapsedTimer step;
        step.start();
        pollfd entry = {pipeFds[0], POLLIN, 0};
        const int n = ::poll(&entry, 1, StepMs);
        waited += qMin<qint64>(step.elapsed(), StepMs + StepMs / 2);
        if (n < 0 && errno != EINTR) {
            ::kill(child, SIGKILL); // not to be waited for without end
            break;
        }
        if (n <= 0)
            continue;
        char byte;
        if (readFully(pipeFds[0], &byte, 1) == 1)
            verdicts.append(byte == 1 ? Verdict::Sound : Verdict::Unreadable);
        else
            ended = true; // the child ended early
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (ended && verdicts.size() < files.size() && WIFSIGNALED(status))
        verdicts.append(Verdict::Unreadable);
    return verdicts;
}

// Renames `file` to the first free <file>.damaged, <file>.damaged.2, ...;
// the new path, or an empty one when it could not be renamed.
QString setAside(const QString &file)
{
    const QByteArray from = QFile::encodeName(file);
    for (int n = 1; n <= 100; ++n) {
        const QString to = file + QStringLiteral(".damaged") + (n > 1 ? QStringLiteral(".%1").arg(n) : QString());
        const QByteArray target = QFile::encodeName(to);
        // A name that is taken is never replaced.
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
            return to;
        if (errno == EINVAL && ::link(from.constData(), target.constData()) == 0) {
            // A file system that renames only over what is there.
            if (::unlink(from.constData()) == 0)
                return to;
            ::unlink(target.constData());
            return QString();
        }
        if (errno != EEXIST)
            break;
    }
    return QString();
}

// A settings file as QSettings names it, whether it is the user's own, and
// the layer it belongs to among the system-wide ones: the program's file
// ("zem/zempanel.conf") or the organisation's ("zem.conf").
struct SettingsFile {
    QString path;
    bool own = false;
    bool programs = false;
};

// The files a default QSettings object reads, in its order: the user's two,
// then the program's file in each system config folder, then the
// organisation's in each.
QVector<SettingsFile> settingsFiles()
{
    const QString program = QStringLiteral("/zem/zempanel.conf");
    const QString organisation = QStringLiteral("/zem.conf");
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    QVector<SettingsFile> files;
    if (folders.isEmpty())
        return files;
    const QString user = folders.takeFirst();
    files.append({user + program, true, true});
    files.append({user + organisation, true, false});
    for (const QString &name : {program, organisation}) {
        for (const QString &folder : qAsConst(folders)) {
            const QString path = folder + name;
            if (std::none_of(files.cbegin(), files.cend(), [&](const SettingsFile &f) { return f.path == path; }))
                files.append({path, false, name == program});
        }
    }
    return files;
}

// Writes into `to` what `layers` give, the first layer holding a key
// deciding its value, as QSettings reads them.
bool merge(const QStringList &layers, const QString &to)
{
    QSettings out(to, QSettings::IniFormat);
    for (auto layer = layers.crbegin(); layer != layers.crend(); ++layer) {
        const QSettings in(*layer, QSettings::IniFormat);
        for (const QString &key : in.allKeys())
            out.setValue(key, in.value(key));
    }
    out.sync();
    return out.status() == QSettings::NoError;
}

void usePath(QSettings::Scope scope, const QString &path)
{
    QSettings::setPath(QSettings::IniFormat, scope, path);
    QSettings::setPath(QSettings::NativeFormat, scope, path);
}

} // namespace

UnreadableSettings::UnreadableSettings() = default;
UnreadableSettings::UnreadableSettings(UnreadableSettings &&) noexcept = default;
UnreadableSettings::~UnreadableSettings() = default;

UnreadableSettings UnreadableSettings::check()
{
    UnreadableSettings result;
    const QVector<SettingsFile> files = settingsFiles();

    // Each file that is there gets a verdict; a folder is left to QSettings,
    // which opens none.
    QVector<Verdict> verdicts(files.size(), Verdict::Sound);
    QVector<int> toRead;
    for (int i = 0; i < files.size(); ++i) {
        struct stat st;
        if (::stat(QFile::encodeName(files.at(i).path).constData(), &st) != 0 || S_ISDIR(st.st_mode))
            continue;
        if (S_ISREG(st.st_mode))
            toRead.append(i);
        else
            verdicts[i] = Verdict::Unreadable;
    }
    while (!toRead.isEmpty()) {
        QStringList paths;
        for (const int i : qAsConst(toRead))
            paths << files.at(i).path;
        const QVector<Verdict> read = readableInChild(paths);
        if (read.isEmpty())
            break; // no child: the files are read as they are
        for (int k = 0; k < read.size(); ++k)
            verdicts[toRead.at(k)] = read.at(k);
        toRead = toRead.mid(read.size());
    }

    bool userSettings = true;
    bool leftOut = false;
    for (int i = 0; i < files.size(); ++i) {
        const SettingsFile &file = files.at(i);
        if (verdicts.at(i) == Verdict::Sound)
            continue;
        if (!file.own) {
            leftOut = true;
            result.m_notes.append({Fate::LeftOut, file.path, QString()});
        } else if (verdicts.at(i) == Verdict::Slow) {
            userSettings = false;
            result.m_notes.append({Fate::TooSlow, file.path, QString()});
        } else {
            const QString to = setAside(file.path);
            userSettings = userSettings && !to.isEmpty();
            result.m_notes.append({to.isEmpty() ? Fate::NotSetAside : Fate::SetAside, file.path, to});
        }
    }
    if (!userSettings)
        usePath(QSettings::UserScope, QStringLiteral("/dev/null"));
    if (!leftOut)
        return result;

    // The system-wide files that read well, each layer merged into one file
    // of a private folder that QSettings reads instead of the system's.
    QStringList layers[2];
    for (int i = 0; i < files.size(); ++i) {
        if (!files.at(i).own && verdicts.at(i) == Verdict::Sound && QFileInfo::exists(files.at(i).path))
            layers[files.at(i).programs ? 0 : 1] << files.at(i).path;
    }
    QString system = QStringLiteral("/dev/null");
    if (!layers[0].isEmpty() || !layers[1].isEmpty()) {
        // The runtime folder goes at the end of the session, should the
        // program be killed before it removes its own.
        const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
        const QString base = runtime.startsWith(QLatin1Char('/')) && QFileInfo(runtime).isDir() ? runtime
                                                                                                : QDir::tempPath();
        auto folder = std::make_unique<QTemporaryDir>(base + QStringLiteral("/zempanel-settings-XXXXXX"));
        if (folder->isValid() && merge(layers[0], folder->path() + QStringLiteral("/zem/zempanel.conf"))
            && merge(layers[1], folder->path() + QStringLiteral("/zem.conf"))) {
            system = folder->path();
            result.m_systemSettings = std::move(folder);
        }
    }
    usePath(QSettings::SystemScope, system);
    return result;
}

void UnreadableSettings::report() const
{
    for (const Note &note : m_notes) {
        QString line;
        switch (note.fate) {
        case Fate::SetAside:
            line = QCoreApplication::translate("UnreadableSettings",
                                               "The settings in %1 cannot be read; they are kept as %2, "
                                               "and this run starts with the defaults.")
                       .arg(note.file, note.keptAs);
            break;
        case Fate::NotSetAside:
            line = QCoreApplication::translate("UnreadableSettings",
                                               "The settings in %1 cannot be read and cannot be set aside; "
                                               "this run starts with the defaults and stores nothing.")
                       .arg(note.file);
            break;
        case Fate::TooSlow:
            line = QCoreApplication::translate("UnreadableSettings",
                                               "Reading the settings in %1 takes too long; "
                                               "this run starts with the defaults and stores nothing.")
                       .arg(note.file);
            break;
        case Fate::LeftOut:
            line = QCoreApplication::translate("UnreadableSettings",
                                               "The system-wide settings in %1 cannot be read safely; "
                                               "this run leaves them out.")
                       .arg(note.file);
            break;
        }
        const QByteArray text = QByteArrayLiteral("zempanel: ") + line.toLocal8Bit() + '\n';
        ::fputs(text.constData(), stderr);
    }
}
