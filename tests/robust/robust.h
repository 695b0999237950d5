#pragma once

// What the robustness tests share: a private corner of the machine to run
// in, processes that die with the test, a throwaway second user, a private X
// display, and a guard against work that never ends.

#include "testprocess.h"

#include <QApplication>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <functional>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace robust {

// True once the process runs in mount and network namespaces of its own with
// a fresh, empty /tmp.  Mounts made then (read-only binds, tiny file
// systems, fixture trees over the catalogue folders) stay private to the
// test and its children and vanish with them; the network namespace gives
// the X server its own abstract socket names.
inline bool &inPrivateNamespace()
{
    static bool value = false;
    return value;
}

// Call first thing in main(), before any thread exists.  Needs root; without
// it the tests that need the namespace skip.
inline void enterPrivateNamespace()
{
    // A test built below /tmp would hide itself and its helpers.
    char self[4096] = {};
    if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0 || qstrncmp(self, "/tmp/", 5) == 0)
        return;
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNS | CLONE_NEWNET) != 0)
        return;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return;
    if (::mount("tmpfs", "/tmp", "tmpfs", MS_NOSUID | MS_NODEV, "mode=1777") != 0)
        return;
    qputenv("TMPDIR", "/tmp");
    inPrivateNamespace() = true;
}

inline bool bindMount(const QString &from, const QString &to, bool readOnly)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::mount(source.constData(), target.constData(), nullptr, MS_BIND, nullptr) != 0)
        return false;
    return !readOnly
           || ::mount(nullptr, target.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

inline bool unmount(const QString &path)
{
    return ::umount2(QFile::encodeName(path).constData(), MNT_DETACH) == 0;
}

using zemtest::ChildProcess;
using zemtest::end;

// Runs a short command to its end; its standard output, or a null array when
// it failed.
inline QByteArray run(const QString &program, const QStringList &args,
                      const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(),
                      int timeoutMs = 10000)
{
    ChildProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    if (!process.waitForFinished(timeoutMs)) {
        end(process);
        return QByteArray();
    }
    const QByteArray out = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QByteArray();
    return out.isNull() ? QByteArray("") : out;
}

inline bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A second user of the machine, made for one test program and removed with
// it.  Its name holds the test's process id, so the leftover of a run that
// was killed is recognised and removed by the next run.
class ThrowawayUser
{
public:
    ThrowawayUser() = default;
    ThrowawayUser(const ThrowawayUser &) = delete;
    ~ThrowawayUser() { remove(); }

    bool create()
    {
        removeLeftovers();
        const QString wanted = QStringLiteral("zemrobust%1").arg(::getpid());
        for (int attempt = 0; attempt < 20; ++attempt) { // /etc/passwd may be locked
            if (!run(QStringLiteral("useradd"), {QStringLiteral("--system"), QStringLiteral("--no-create-home"),
                                                 QStringLiteral("--user-group"), QStringLiteral("--shell"),
                                                 QStringLiteral("/usr/sbin/nologin"), wanted})
                     .isNull())
                break;
            QThread::msleep(250);
        }
        const QByteArray ids = run(QStringLiteral("id"), {QStringLiteral("-u"), wanted})
                               + run(QStringLiteral("id"), {QStringLiteral("-g"), wanted});
        const QList<QByteArray> parts = ids.simplified().split(' ');
        if (parts.size() != 2)
            return false;
        name = wanted;
        uid = parts.at(0).toUInt();
        gid = parts.at(1).toUInt();
        return uid != 0;
    }

    void remove()
    {
        if (name.isEmpty())
            return;
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (!run(QStringLiteral("userdel"), {name}).isNull())
                break;
            QThread::msleep(250);
        }
        name.clear();
    }

    // The arguments of setpriv that run `program` as this user, without our
    // groups.  A program given by its path runs from a copy the user can
    // reach: the build may lie in a folder closed to others (a home).
    QStringList command(const QString &program, const QStringList &args)
    {
        return QStringList{QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(gid),
                           QStringLiteral("--clear-groups"), QStringLiteral("--"), reachable(program)}
               + args;
    }

    QString name;
    uid_t uid = 0;
    gid_t gid = 0;

private:
    QString reachable(const QString &program)
    {
        if (!QFileInfo(program).isAbsolute())
            return program;
        if (!m_programs) {
            m_programs.reset(new QTemporaryDir);
            QFile::setPermissions(m_programs->path(), QFile::permissions(m_programs->path())
                                                          | QFileDevice::ReadOther | QFileDevice::ExeOther);
        }
        const QString copy = m_programs->filePath(QFileInfo(program).fileName());
        if (!QFile::exists(copy) && QFile::copy(program, copy))
            QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ReadOther | QFileDevice::ExeOther);
        return copy;
    }

    QScopedPointer<QTemporaryDir> m_programs;

    static void removeLeftovers()
    {
        QFile passwd(QStringLiteral("/etc/passwd"));
        if (!passwd.open(QIODevice::ReadOnly))
            return;
        for (const QByteArray &line : passwd.readAll().split('\n')) {
            const QByteArray user = line.left(line.indexOf(':'));
            if (!user.startsWith("zemrobust"))
                continue;
            bool ok = false;
            const int pid = user.mid(9).toInt(&ok);
            if (ok && ::kill(pid, 0) != 0 && errno == ESRCH)
                run(QStringLiteral("userdel"), {QString::fromLatin1(user)});
        }
    }
};

// A private X server for the runs of the real program.
class Display
{
public:
    Display() = default;
    Display(const Display &) = delete;
    ~Display() { end(server); }

    bool start()
    {
        server.setProgram(QStringLiteral("Xvfb"));
        // The server picks a free display number and names it on its output.
        server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp"), QStringLiteral("-noreset")});
        server.start();
        const QDeadlineTimer deadline(10000);
        QByteArray out;
        while (!out.contains('\n') && !deadline.hasExpired() && server.state() != QProcess::NotRunning) {
            server.waitForReadyRead(100);
            out += server.readAllStandardOutput();
        }
        bool ok = false;
        const int number = out.trimmed().toInt(&ok);
        if (!ok)
            return false;
        name = QStringLiteral(":%1").arg(number);
        return true;
    }

    QProcessEnvironment environment(QProcessEnvironment env) const
    {
        env.insert(QStringLiteral("DISPLAY"), name);
        // A session bus address where there is none, so that the connection
        // fails at once: with no address, libdbus would fork a helper to
        // start a bus (X11 autolaunch) from the threaded program, and a child
        // forked from a threaded sanitizer build can deadlock.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=/nonexistent/zempanel-tests/no-session-bus"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return env;
    }

    // The ids of the windows whose title is exactly `title`.
    QStringList windows(const QString &title) const
    {
        const QByteArray out = run(QStringLiteral("xdotool"),
                                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$')},
                                   environment(QProcessEnvironment::systemEnvironment()), 5000);
        QStringList ids;
        for (const QByteArray &line : out.split('\n')) {
            if (!line.trimmed().isEmpty())
                ids << QString::fromLatin1(line.trimmed());
        }
        return ids;
    }

    // Waits up to `ms` for exactly one such window and returns its id; gives
    // up early when `owner` ends.
    QString waitForWindow(const QString &title, int ms, QProcess *owner = nullptr) const
    {
        const QDeadlineTimer deadline(ms);
        do {
            if (owner && (owner->state() == QProcess::NotRunning || owner->waitForFinished(0)))
                return QString();
            const QStringList ids = windows(title);
            if (ids.size() == 1)
                return ids.first();
            QThread::msleep(50);
        } while (!deadline.hasExpired());
        return QString();
    }

    qint64 windowPid(const QString &window) const
    {
        return run(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), window},
                   environment(QProcessEnvironment::systemEnvironment()), 5000)
            .trimmed()
            .toLongLong();
    }

    // Where the window is on the screen; null when it cannot be told.
    QRect windowGeometry(const QString &window) const
    {
        const QByteArray out = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"),
                                                               QStringLiteral("--shell"), window},
                                   environment(QProcessEnvironment::systemEnvironment()), 5000);
        QMap<QByteArray, int> values;
        for (const QByteArray &line : out.split('\n')) {
            const int equals = line.indexOf('=');
            if (equals > 0)
                values.insert(line.left(equals), line.mid(equals + 1).toInt());
        }
        if (!values.contains("WIDTH"))
            return QRect();
        return QRect(values.value("X"), values.value("Y"), values.value("WIDTH"), values.value("HEIGHT"));
    }

    // Gives the window the keyboard focus and types `key` into it.
    bool key(const QString &window, const QString &key) const
    {
        const QProcessEnvironment env = environment(QProcessEnvironment::systemEnvironment());
        return !run(QStringLiteral("xdotool"),
                    {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}, env, 5000)
                    .isNull()
               && !run(QStringLiteral("xdotool"), {QStringLiteral("key"), key}, env, 5000).isNull();
    }

    ChildProcess server;
    QString name;
};

// Runs `work` on a thread of its own and waits up to `ms` for it.  When it
// takes longer, `unblock` is called every 100 ms until the work is done (so
// that a test can end, say by writing to a FIFO the work waits on), and
// false is returned.
inline bool finishesWithin(int ms, const std::function<void()> &work,
                           const std::function<void()> &unblock = std::function<void()>())
{
    QScopedPointer<QThread> worker(QThread::create(work));
    worker->start();
    if (worker->wait(ms))
        return true;
    while (!worker->wait(100)) {
        if (unblock)
            unblock();
    }
    return false;
}

// Opens every FIFO in `paths` for writing and closes it again, which lets a
// reader blocked in open() go on and read an empty file.
inline void releaseFifos(const QStringList &paths)
{
    for (const QString &path : paths) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    }
}

} // namespace robust

// QTEST_MAIN, entering the private namespace before anything else runs.
#define ROBUST_TEST_MAIN(TestObject)             \
    int main(int argc, char **argv)              \
    {                                            \
        robust::enterPrivateNamespace();         \
        QApplication app(argc, argv);            \
        app.setAttribute(Qt::AA_Use96Dpi, true); \
        TestObject tc;                           \
        QTEST_SET_MAIN_SOURCE_PATH               \
        return QTest::qExec(&tc, argc, argv);    \
    }
