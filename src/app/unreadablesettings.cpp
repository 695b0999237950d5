#include "unreadablesettings.h"

#include "fdio.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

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

constexpr int ChildTimeoutMs = 5000;

// In the child: reads every file as QSettings does when it loads one
// (allKeys() decodes every value of every section), and writes one byte
// after each.  What goes wrong is expected and not reported.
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
        QSettings settings(file, QSettings::IniFormat);
        (void)settings.allKeys();
        const char done = 1;
        if (writeFully(out, &done, 1) != 1)
            break;
    }
    ::_exit(0);
}

// How many of `files`, in order, a child read to the end; all of them when
// the child could not be made.
int readableInChild(const QStringList &files)
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return files.size();
    ::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return files.size();
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        readInChild(files, pipeFds[1]);
    }
    ::close(pipeFds[1]);

    int read = 0;
    const QDeadlineTimer deadline(ChildTimeoutMs);
    bool timedOut = false;
    while (read < files.size()) {
        if (deadline.hasExpired()) {
            timedOut = true;
            break;
        }
        pollfd entry = {pipeFds[0], POLLIN, 0};
        const int n = ::poll(&entry, 1, int(deadline.remainingTime()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            timedOut = n == 0;
            break;
        }
        char byte;
        if (readFully(pipeFds[0], &byte, 1) != 1)
            break; // the child ended early
        ++read;
    }
    ::close(pipeFds[0]);
    if (timedOut)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return read;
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

} // namespace

QStringList setAsideUnreadableSettings(QStringList files)
{
    if (files.isEmpty()) {
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        if (config.isEmpty())
            return QStringList();
        files = QStringList{config + QStringLiteral("/zem/zempanel.conf"), config + QStringLiteral("/zem.conf")};
    }
    QStringList kept;
    for (;;) {
        QStringList present;
        for (const QString &file : qAsConst(files)) {
            struct stat st;
            if (::stat(QFile::encodeName(file).constData(), &st) == 0 && S_ISREG(st.st_mode))
                present << file;
        }
        if (present.isEmpty())
            return kept;
        const int read = readableInChild(present);
        if (read >= present.size())
            return kept;
        // The first file the child did not get through; the ones after it
        // are read again without it.
        const QString damaged = present.at(read);
        const QString to = setAside(damaged);
        if (to.isEmpty()) {
            // It stays where it is: no settings are read or written in this run.
            const QString nowhere = QStringLiteral("/dev/null");
            QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
            return kept;
        }
        kept << to;
        files = present.mid(read + 1);
    }
}
