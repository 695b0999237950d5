// Hostile catalogues: folders whose links loop, chains and crowds of folders
// and files, files that are no files, that cannot be read, that are huge or
// not UTF-8, and files that change between the listing and the reading.
// Each ends in the defined behaviour, read or skipped, in bounded time.
#include "robust.h"

#include "desktopentries.h"
#include "packageentries.h"

#include <QTemporaryDir>

#include <atomic>
#include <memory>

#include <sys/fanotify.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <poll.h>

namespace {

// Display::windows() puts this between "^" and "$" as a pattern for xdotool, so it must be the
// whole window title.
const QString Title = QStringLiteral("Control center");

// Work that takes longer than this counts as hanging.
constexpr int Bound = 10000;

// Missing folders on the way to the file are made by writeFile(), so callers can name a nested
// path straight away. The name goes into the file byte for byte.
bool writeEntry(const QString &path, const QByteArray &name)
{
    return robust::writeFile(path, "[Desktop Entry]\nName=" + name + "\nExec=tool\n");
}

// Keeps the order of the entries, so comparing the result with a list checks the sorting as well
// as the selection.
QStringList namesOf(const AppEntryList &entries)
{
    QStringList names;
    for (const AppEntry &entry : entries)
        names << entry.value(QStringLiteral("Name")).toString();
    return names;
}

// Leaves a socket file without a listener: bind() creates the file, and closing the descriptor
// does not remove it. The path must fit sun_path, 108 bytes on Linux with its closing NUL, as
// qstrncpy() cuts off the rest.
bool makeSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
    const bool ok = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// Reads the catalogue below `dir` with the guard against hanging; FIFOs in
// `fifos` are opened for writing should the reader wait on one.
template<typename Read>
bool readBounded(Read read, AppEntryList *entries, qint64 *ms, const QStringList &fifos = QStringList(),
                 int bound = Bound)
{
    QElapsedTimer clock;
    clock.start();
    // The worker thread writes to the caller's list, which is sound because finishesWithin()
    // returns only after the thread has ended, even when it reports false. Work that blocks on
    // something other than the given FIFOs, or computes forever, would therefore hold this call
    // forever; readInChild() is for such cases.
    const bool finished = robust::finishesWithin(
        bound, [&] { *entries = read(); }, [&] { robust::releaseFifos(fifos); });
    *ms = clock.elapsed();
    // False means too late, not unread: by then the list has been filled all the same.
    return finished;
}

// The same in a process of its own, which is killed when it takes too long
// (a walk that only computes cannot be stopped otherwise), as `user` when
// one is given.  The names of the entries, or `ok` false.
QStringList readInChild(const char *kind, const QString &dir, bool *ok, qint64 *ms,
                        robust::ThrowawayUser *user = nullptr)
{
    robust::ChildProcess reader;
    const QStringList args{QLatin1String(kind), dir};
    QElapsedTimer clock;
    clock.start();
    // The command() of the user hands setpriv a copy of the reader in a folder open to others,
    // since the build folder may be closed to that user.
    if (user)
        reader.start(QStringLiteral("setpriv"), user->command(QStringLiteral(ROBUST_READER), args));
    else
        reader.start(QStringLiteral(ROBUST_READER), args);
    *ok =
        reader.waitForFinished(Bound) && reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0;
    *ms = clock.elapsed();
    // Must come before the output is used, since a reader that overran its time is still running
    // here.
    robust::end(reader);
    QStringList names = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The reader ends each name with a newline, so the last piece is empty: "a\nz\n" gives "a",
    // "z" and "". With no output at all, split() still gives one empty piece, and removing it
    // leaves an empty list. If the reader was stopped in the middle of a line, the unfinished name
    // is dropped here.
    names.removeLast();
    return names;
}

// Sees to it that the reader's open() of `trigger` is held until `change`
// has run: a fanotify permission event on every file opened in `dir`.
class OnOpen
{
public:
    // Call it after the files in the folder are written, or the test's own opening of them would
    // raise events too. The trigger is compared with the path the kernel reports, so it must be
    // absolute and free of symbolic links. Returns false where the kernel or the rights do not
    // allow permission events.
    bool watch(const QString &dir, const QString &trigger, std::function<void()> change)
    {
        // Permission events are only given to a group of a content class; the default class gets
        // notifications that hold nobody up.
        m_fd = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_LARGEFILE);
        if (m_fd < 0
            || ::fanotify_mark(m_fd, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_EVENT_ON_CHILD, AT_FDCWD,
                               QFile::encodeName(dir).constData())
                   != 0)
            return false;
        m_trigger = QFile::encodeName(trigger);
        // Set before the thread starts, because serve() reads the trigger and the change without a
        // lock.
        m_change = std::move(change);
        m_thread.reset(QThread::create([this] { serve(); }));
        m_thread->start();
        return true;
    }

    // The order matters: the flag ends the loop, the wait makes sure the thread has left it, and
    // only then is the descriptor closed that the thread polls and reads. The wait is short, as
    // poll() gives up after 50 ms.
    ~OnOpen()
    {
        m_stop = true;
        if (m_thread)
            m_thread->wait();
        if (m_fd >= 0)
            ::close(m_fd);
    }

    // Written by the serving thread and read by the test. It turns true before the held open() is
    // allowed, so a reader that has finished after opening the trigger has it set.
    std::atomic<bool> changed{false};

private:
    // Answers the events one by one on the watching thread. The change runs on this same thread,
    // so it must not open a file in the watched folder: that open() would wait for an answer which
    // only this loop can give.
    void serve()
    {
        // The kernel packs several events of varying length into one read, and the buffer is read
        // through a struct pointer, hence the alignment.
        alignas(fanotify_event_metadata) char buffer[4096];
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            auto *event = reinterpret_cast<fanotify_event_metadata *>(buffer);
            for (ssize_t left = got; FAN_EVENT_OK(event, left); event = FAN_EVENT_NEXT(event, left)) {
                // An event without a descriptor reports an overflow of the queue; there is no
                // open() behind it to answer.
                if (event->fd < 0)
                    continue;
                char path[4096];
                const QByteArray link = "/proc/self/fd/" + QByteArray::number(event->fd);
                // readlink() adds no closing NUL, so the comparison below goes by the returned
                // length.
                const ssize_t length = ::readlink(link.constData(), path, sizeof path - 1);
                // The change happens at the first opening of the trigger only; later ones are just
                // let through.
                if (length > 0 && QByteArray(path, int(length)) == m_trigger && !changed) {
                    m_change();
                    changed = true;
                }
                // Sent for every file, not just the trigger, since each opener stays blocked until
                // its answer comes. For the trigger it follows the change, which is what keeps the
                // reader waiting that long.
                const fanotify_response response{event->fd, FAN_ALLOW};
                (void)!::write(m_fd, &response, sizeof response);
                ::close(event->fd);
            }
        }
    }

    int m_fd = -1;
    QByteArray m_trigger;
    std::function<void()> m_change;
    QScopedPointer<QThread> m_thread;
    // Set by the destructor while serve() is still looping, so it has to be atomic.
    std::atomic<bool> m_stop{false};
};

// Makes a chain of `depth` folders named `name` below `root`, with a desktop
// file named after its level in each.  Works level by level with *at()
// calls, since the paths soon grow beyond what a path may be.
bool makeChain(const QString &root, int depth, const QByteArray &name)
{
    int dir = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Each file is called level.desktop and carries its level as Name. With depth 3 and name "d",
    // level 0 lies in root, 1 in root/d and 2 in root/d/d, so two folders are made for three
    // levels.
    for (int level = 0; level < depth && dir >= 0; ++level) {
        const QByteArray entry = "[Desktop Entry]\nName=" + QByteArray::number(level) + "\nExec=tool\n";
        const int file = ::openat(dir, "level.desktop", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (file < 0 || ::write(file, entry.constData(), size_t(entry.size())) != entry.size())
            return false;
        ::close(file);
        // Leaves the last folder open, so that a descriptor still valid after the loop tells
        // success from failure.
        if (level + 1 == depth)
            break;
        if (::mkdirat(dir, name.constData(), 0755) != 0)
            return false;
        // The child is opened relative to its parent, so the parent can be closed only afterwards.
        // If this fails, the negative descriptor ends the loop and the function returns false.
        const int next = ::openat(dir, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(dir);
        dir = next;
    }
    const bool ok = dir >= 0;
    ::close(dir);
    return ok;
}

} // namespace

// Qt Test calls init() and cleanup() around every row, so no catalogue carries over to the next.
// Walks that might compute without end are read in a child process that can be stopped; where the
// reader could at worst wait on a file, a thread in this process does.
class RobustCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void linkMesh_data();
    void linkMesh();
    void deepChain_data();
    void deepChain();
    void crowdedFolders();
    void unreadableAsAnotherUser();
    void noRegularFiles();
    void changedAfterListing_data();
    void changedAfterListing();
    void notUtf8();
    void largeConfigs_data();
    void largeConfigs();
    void realProgramStarts();

private:
    // Holds the folder of the current row: made by init(), emptied and dropped by cleanup(). m_dir
    // is its path, below which the tests build their catalogues.
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_dir;
};

void RobustCatalogue::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    m_dir = m_tmp->path();
}

void RobustCatalogue::cleanup()
{
    // Folder chains longer than a path may be are beyond QDir.
    robust::run(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("u+rwx"), m_dir});
    // Comes after the chmod, since tests take rights away from folders, and before the reset, so
    // that QTemporaryDir, which removes through QDir, has nothing left to walk.
    robust::run(QStringLiteral("rm"), {QStringLiteral("-rf"), m_dir});
    m_tmp.reset();
}

void RobustCatalogue::linkMesh_data()
{
    QTest::addColumn<int>("folders");
    QTest::newRow("3 folders") << 3;
    QTest::newRow("6 folders") << 6;
    QTest::newRow("8 folders") << 8;
}

// Folders that each hold a tool and a link to every one of them: loops
// wherever the walk turns.  The walk ends, in bounded time, having read
// every tool at least once.
void RobustCatalogue::linkMesh()
{
    QFETCH(int, folders);
    const QString root = m_dir + QStringLiteral("/applications");
    QStringList tools;
    for (int i = 0; i < folders; ++i) {
        const QString folder = root + QStringLiteral("/f%1").arg(i);
        QVERIFY(writeEntry(folder + QStringLiteral("/tool.desktop"), "tool " + QByteArray::number(i)));
        tools << QStringLiteral("tool %1").arg(i);
    }
    // Each folder gets a link to every folder, itself included, and one to the root. For 3 folders
    // that makes 9 + 3 = 12 links, for 8 folders 64 + 8 = 72, and the number of ways through them
    // multiplies with each step down.
    for (int i = 0; i < folders; ++i) {
        for (int j = 0; j < folders; ++j)
            QVERIFY(QFile::link(root + QStringLiteral("/f%1").arg(j),
                                root + QStringLiteral("/f%1/to%2").arg(i).arg(j)));
        QVERIFY(QFile::link(root, root + QStringLiteral("/f%1/up").arg(i)));
    }

    bool finished = false;
    qint64 ms = 0;
    // Run in a child because a walk lost in these loops could not be stopped on a thread.
    const QStringList names = readInChild("desktop", root, &finished, &ms);
    qInfo("%d folders linked to each other: %d entries read in %lld ms", folders, int(names.size()), ms);
    QVERIFY2(finished, qPrintable(QStringLiteral("the walk did not end within %1 ms").arg(ms)));
    for (const QString &tool : qAsConst(tools))
        QVERIFY2(names.contains(tool), qPrintable(tool));
    // Duplicates are allowed, as a tool may be reached by several ways. Together with the loop
    // above, the equal count proves that no other name turned up.
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), tools.size());
}

void RobustCatalogue::deepChain_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<QByteArray>("name");
    // Each level adds the name and a slash. 500 times "/d" is 1000 bytes, well within the 4096 of
    // PATH_MAX on Linux; 500 times "/folder-name" is 6000 and 3000 times "/d" is 6000 too, so
    // those two chains run out of reach.
    QTest::newRow("500 folders deep") << 500 << QByteArray("d");
    QTest::newRow("500 folders deep, longer than a path may be") << 500 << QByteArray("folder-name");
    QTest::newRow("3000 folders deep") << 3000 << QByteArray("d");
}

// A chain of folders with a tool at each level: all that a path can reach
// is read, top down; what lies deeper is skipped.
void RobustCatalogue::deepChain()
{
    QFETCH(int, depth);
    QFETCH(QByteArray, name);
    const QString root = m_dir + QStringLiteral("/applications");
    QVERIFY(QDir().mkpath(root));
    QVERIFY(makeChain(root, depth, name));

    // Level n lies at root + n times "/name", then "/level.desktop".
    int reachable = 0;
    // The sizeof counts 15 bytes, closing NUL included, as PATH_MAX does. With a root of 40
    // characters and "folder-name", level 336 needs 40 + 336 * 12 + 15 = 4087 bytes and fits,
    // level 337 needs 4099 and does not, so 337 levels are expected, 0 to 336.
    while (reachable < depth
           && root.size() + reachable * (name.size() + 1) + int(sizeof "/level.desktop") <= PATH_MAX)
        ++reachable;

    bool finished = false;
    qint64 ms = 0;
    const QStringList names = readInChild("desktop", root, &finished, &ms);
    qInfo("%d folders deep: %d of %d levels read in %lld ms", depth, int(names.size()), reachable, ms);
    QVERIFY2(finished, qPrintable(QStringLiteral("the walk did not end within %1 ms").arg(ms)));
    QStringList expected;
    for (int level = 0; level < reachable; ++level)
        expected << QString::number(level);
    // Compares the order as well, which is what shows that the walk goes from the top down.
    QCOMPARE(names, expected);
}

// 20,000 desktop files in one folder, and as many debconf scripts: each one
// read, in name order.
void RobustCatalogue::crowdedFolders()
{
    const int count = 20000;
    const QString applications = m_dir + QStringLiteral("/applications");
    const QString info = m_dir + QStringLiteral("/info");
    QStringList expectedTools;
    QStringList expectedPackages;
    for (int i = 0; i < count; ++i) {
        // Padding with zeros makes name order equal number order: t00002 sorts before t00010,
        // while t2 would come after t10.
        const QByteArray name = "t" + QByteArray::number(i).rightJustified(5, '0');
        QVERIFY(writeEntry(
            applications + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".desktop"), name));
        expectedTools << QString::fromLatin1(name);
        // Only scripts holding db_input are to be listed, so every second one, 10,000 in all, must
        // be missing from the result.
        const bool asks = i % 2 == 0;
        QVERIFY(
            robust::writeFile(info + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".config"),
                              asks ? "db_input high q\n" : "exit 0\n"));
        if (asks)
            expectedPackages << QString::fromLatin1(name);
    }
    // This entry is expected at the end of every package list in these tests, even when no script
    // qualifies.
    expectedPackages << QStringLiteral("Packages");

    bool toolsFinished = false;
    bool packagesFinished = false;
    qint64 toolsMs = 0;
    qint64 packagesMs = 0;
    const QStringList tools = readInChild("desktop", applications, &toolsFinished, &toolsMs);
    const QStringList packages = readInChild("packages", info, &packagesFinished, &packagesMs);
    qInfo("%d files in one folder: desktop files read in %lld ms, debconf scripts in %lld ms", count, toolsMs,
          packagesMs);
    QVERIFY(toolsFinished && packagesFinished);
    QCOMPARE(tools, expectedTools);
    QCOMPARE(packages, expectedPackages);
}

// Files and folders that our user may not read, read by a user who is not
// root (permissions do not stop root): skipped, the rest read.
void RobustCatalogue::unreadableAsAnotherUser()
{
    if (::geteuid() != 0)
        QSKIP("needs root to make a second user; the catalogue tests cover this for other users");
    // The destructor removes the account again, also when a failed check leaves the function
    // early.
    robust::ThrowawayUser user;
    QVERIFY(user.create());

    const QString applications = m_dir + QStringLiteral("/applications");
    const QString info = m_dir + QStringLiteral("/info");
    const QString elsewhere = m_dir + QStringLiteral("/elsewhere");
    QVERIFY(writeEntry(applications + QStringLiteral("/a.desktop"), "a"));
    QVERIFY(writeEntry(applications + QStringLiteral("/secret.desktop"), "secret"));
    QVERIFY(writeEntry(applications + QStringLiteral("/noenter/in.desktop"), "noenter"));
    QVERIFY(writeEntry(applications + QStringLiteral("/nolist/in.desktop"), "nolist"));
    QVERIFY(writeEntry(applications + QStringLiteral("/sub/secret.desktop"), "secret in sub"));
    QVERIFY(writeEntry(elsewhere + QStringLiteral("/target.desktop"), "target"));
    QVERIFY(QFile::link(elsewhere + QStringLiteral("/target.desktop"),
                        applications + QStringLiteral("/link.desktop")));
    QVERIFY(writeEntry(applications + QStringLiteral("/z.desktop"), "z"));
    QVERIFY(robust::writeFile(info + QStringLiteral("/aa.config"), "db_input\n"));
    QVERIFY(robust::writeFile(info + QStringLiteral("/secret.config"), "db_input\n"));
    QVERIFY(robust::writeFile(info + QStringLiteral("/zz.config"), "db_input\n"));

    auto mode = [](const QString &path, mode_t mode) {
        return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    };
    // QTemporaryDir makes its folder for the owner alone, so without this the second user would
    // not get in and nothing at all would be read.
    QVERIFY(mode(m_dir, 0755));
    QVERIFY(mode(applications + QStringLiteral("/secret.desktop"), 0600));
    QVERIFY(mode(applications + QStringLiteral("/sub/secret.desktop"), 0600));
    // Without the execute bit the folder can be listed, but nothing in it can be opened.
    QVERIFY(mode(applications + QStringLiteral("/noenter"), 0644));
    // The reverse case: others may enter the folder but not list it, so the file inside is never
    // found.
    QVERIFY(mode(applications + QStringLiteral("/nolist"), 0311));
    // Closes the folder for two checks: link.desktop now leads to a target out of reach, and
    // reading this folder as a package catalogue must give just the closing entry.
    QVERIFY(mode(elsewhere, 0700));
    QVERIFY(mode(info + QStringLiteral("/secret.config"), 0600));

    bool ok[3] = {};
    qint64 ms = 0;
    QCOMPARE(readInChild("desktop", applications, &ok[0], &ms, &user), QStringList({"a", "z"}));
    QCOMPARE(readInChild("packages", info, &ok[1], &ms, &user), QStringList({"aa", "zz", "Packages"}));
    QCOMPARE(readInChild("packages", elsewhere, &ok[2], &ms, &user), QStringList({"Packages"}));
    // Checked after the lists, so that a difference in names is reported before a bare false.
    QVERIFY(ok[0] && ok[1] && ok[2]);
}

// Sockets and never-ending devices under the readers' names: not opened.
// (FIFOs are the catalogue tests' own.)
void RobustCatalogue::noRegularFiles()
{
    const QString applications = m_dir + QStringLiteral("/applications");
    const QString info = m_dir + QStringLiteral("/info");
    QVERIFY(writeEntry(applications + QStringLiteral("/a.desktop"), "a"));
    QVERIFY(robust::writeFile(info + QStringLiteral("/aa.config"), "db_input\n"));
    for (const QString &dir : {applications, info}) {
        const QString suffix = dir == info ? QStringLiteral(".config") : QStringLiteral(".desktop");
        QVERIFY(makeSocket(dir + QStringLiteral("/socket") + suffix));
        // Reading this device never reaches an end, so a reader that took it for a plain file
        // would run past the bound.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dir + QStringLiteral("/zero") + suffix));
        QVERIFY(QFile::link(QStringLiteral("/dev/urandom"), dir + QStringLiteral("/urandom") + suffix));
        // A link to the socket, to see that the type is judged by what the link leads to.
        QVERIFY(
            QFile::link(dir + QStringLiteral("/socket") + suffix, dir + QStringLiteral("/tosocket") + suffix));
    }

    AppEntryList tools;
    AppEntryList packages;
    qint64 ms = 0;
    QVERIFY(readBounded([&] { return loadDesktopEntries(applications); }, &tools, &ms));
    QVERIFY(readBounded([&] { return loadPackageEntries(info); }, &packages, &ms));
    QCOMPARE(namesOf(tools), QStringList({"a"}));
    QCOMPARE(namesOf(packages), QStringList({"aa", "Packages"}));
}

void RobustCatalogue::changedAfterListing_data()
{
    QTest::addColumn<bool>("desktop");
    QTest::newRow("desktop files") << true;
    QTest::newRow("debconf scripts") << false;
}

// Files that go away or turn into something else after the folder was
// listed, at the moment the first file is opened: skipped, never waited on.
void RobustCatalogue::changedAfterListing()
{
    QFETCH(bool, desktop);
    if (::geteuid() != 0)
        QSKIP("needs root for fanotify, which holds the reader at the right moment");

    const QString dir = m_dir + QStringLiteral("/catalogue");
    const QString spare = m_dir + QStringLiteral("/spare");
    const QString suffix = desktop ? QStringLiteral(".desktop") : QStringLiteral(".config");
    auto file = [&](const char *name) { return dir + QLatin1Char('/') + QLatin1String(name) + suffix; };
    auto write = [&](const char *name) {
        return desktop ? writeEntry(file(name), name) : robust::writeFile(file(name), "db_input\n");
    };
    // "aa" sorts first and is the trigger, so the names after it are listed but not yet opened
    // when they change. "zz" stays as it is and shows that the reader goes on past the changed
    // ones.
    for (const char *name : {"aa", "b-deleted", "c-fifo", "d-folder", "e-dangling", "zz"})
        QVERIFY(write(name));
    if (desktop)
        QVERIFY(writeEntry(dir + QStringLiteral("/sub/in.desktop"), "in sub"));
    // The replacements are made beforehand in a folder that is not watched, on the same file
    // system, so that a rename is enough to put them in place.
    QVERIFY(QDir().mkpath(spare + QStringLiteral("/folder")));
    QVERIFY(::mkfifo(QFile::encodeName(spare + QStringLiteral("/fifo")).constData(), 0644) == 0);

    auto rename = [](const QString &from, const QString &to) {
        ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData());
    };
    OnOpen onOpen;
    const bool watching = onOpen.watch(dir, file("aa"), [&] {
        ::unlink(QFile::encodeName(file("b-deleted")).constData());
        // Replaces the listed file in one step, as rename() may put a FIFO over a regular file. A
        // folder cannot replace a file that way, which is why d-folder is unlinked first.
        rename(spare + QStringLiteral("/fifo"), file("c-fifo"));
        ::unlink(QFile::encodeName(file("d-folder")).constData());
        rename(spare + QStringLiteral("/folder"), file("d-folder"));
        ::unlink(QFile::encodeName(file("e-dangling")).constData());
        ::symlink("missing", QFile::encodeName(file("e-dangling")).constData());
        ::unlink(QFile::encodeName(dir + QStringLiteral("/sub/in.desktop")).constData());
        ::rmdir(QFile::encodeName(dir + QStringLiteral("/sub")).constData());
    });
    if (!watching)
        QSKIP("fanotify permission events are not available here");

    AppEntryList entries;
    qint64 ms = 0;
    // The FIFO is passed along so that a reader waiting on it is let go after 3 seconds; the test
    // then fails instead of hanging.
    const bool finished =
        readBounded([&] { return desktop ? loadDesktopEntries(dir) : loadPackageEntries(dir); }, &entries, &ms,
                    {file("c-fifo")}, 3000);
    // Without this, a reader that never opened the trigger would leave the files unchanged and the
    // test would say nothing about changes.
    QVERIFY(onOpen.changed);
    QVERIFY2(finished, "the reader waited on a FIFO that took a listed file's place");
    QStringList expected{QStringLiteral("aa"), QStringLiteral("zz")};
    if (!desktop)
        expected << QStringLiteral("Packages");
    QCOMPARE(namesOf(entries), expected);
}

// Bytes that are not UTF-8 in file names, section names, keys and scripts.
void RobustCatalogue::notUtf8()
{
    const QString applications = m_dir + QStringLiteral("/applications");
    const QString info = m_dir + QStringLiteral("/info");
    const QByteArray root = QFile::encodeName(applications);
    QVERIFY(QDir().mkpath(applications) && QDir().mkpath(info));
    // Takes the path as bytes and skips QFile, since a QString cannot carry names that are not
    // UTF-8.
    auto rawWrite = [](const QByteArray &path, const QByteArray &data) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        const bool ok = fd >= 0 && ::write(fd, data.constData(), size_t(data.size())) == data.size();
        ::close(fd);
        return ok;
    };
    QVERIFY(rawWrite(root + "/a-caf\xc3\xa9.desktop", "[Desktop Entry]\nName=caf\xc3\xa9\n"));
    QVERIFY(rawWrite(root + "/b-bad-\xff\xfe.desktop", "[Desktop Entry]\nName=bad name\n"));
    // The bad bytes sit in a key and in two values: an overlong form, then a surrogate and a code
    // point beyond U+10FFFF, none of which UTF-8 permits.
    QVERIFY(rawWrite(root + "/c.desktop",
                     "[Desktop Entry]\nName=c\nN\xffme=v\xc0\xaf\nK=\xed\xa0\x80\xf4\x90\x80\x80\n"));
    QVERIFY(rawWrite(root + "/d.desktop", "[Desktop Entry\xff]\nName=d\n"));
    QVERIFY(rawWrite(root + "/e.desktop", "\xff\xfe[\0D\0e\0s\0k\0t\0o\0p\0"));
    QVERIFY(QDir().mkpath(applications + QStringLiteral("/f-dir")));
    QVERIFY(rawWrite(root + "/f-dir/\x80.desktop", "[Desktop Entry]\nName=in folder\n"));
    const QByteArray infoPath = QFile::encodeName(info);
    QVERIFY(rawWrite(infoPath + "/aa.config", "#!/bin/sh\n\xff\xfe\x80 db_input \xc0\n"));
    QVERIFY(rawWrite(infoPath + "/bb\xff.config", "db_input\n"));
    // The explicit length of 11 keeps the NUL bytes: two in front, eight letters, one behind. A
    // plain literal would end at the first of them.
    QVERIFY(rawWrite(infoPath + "/cc.config", QByteArray("\0\0db_input\0", 11)));

    AppEntryList tools;
    AppEntryList packages;
    qint64 ms = 0;
    QVERIFY(readBounded([&] { return loadDesktopEntries(applications); }, &tools, &ms));
    QVERIFY(readBounded([&] { return loadPackageEntries(info); }, &packages, &ms));

    // A name that is not UTF-8 does not survive its way through QString, so
    // that file cannot be opened and is skipped, as is a section name with
    // such bytes; bytes in keys and values become replacement characters.
    const QChar bad(0xFFFD);
    QCOMPARE(namesOf(tools), QStringList({QString::fromUtf8("caf\xc3\xa9"), QStringLiteral("c")}));
    // Index 1 is the entry "c", as the comparison of names just above has made sure.
    const AppEntry c = tools.value(1);
    const QString value = c.value(QStringLiteral("N") + bad + QStringLiteral("me")).toString();
    QVERIFY2(value.startsWith(QStringLiteral("v") + bad), qPrintable(value));
    // How many replacement characters stand for one bad sequence is up to the decoder, so only one
    // for each of the two sequences is asked for.
    QVERIFY(c.value(QStringLiteral("K")).toString().count(bad) >= 2);
    QCOMPARE(namesOf(packages), QStringList({"aa", "cc", "Packages"}));
}

void RobustCatalogue::largeConfigs_data()
{
    QTest::addColumn<QByteArray>("fill");
    QTest::addColumn<bool>("asks");
    QTest::newRow("text, db_input at the very end") << QByteArray("echo some text\n") << true;
    QTest::newRow("text, no db_input") << QByteArray("echo some text\n") << false;
    // Built from a count and a character, because a literal holding just a NUL would give an empty
    // array, and the filling loop would never end.
    QTest::newRow("NUL bytes, db_input at the very end") << QByteArray(1, '\0') << true;
    QTest::newRow("bytes that are not UTF-8, db_input at the end") << QByteArray("\xff\xc0\x80") << true;
    QTest::newRow("one line of 50 MB, db_input at the end") << QByteArray("x") << true;
}

// A debconf script of 50 MB: read whole, in bounded time.
void RobustCatalogue::largeConfigs()
{
    QFETCH(QByteArray, fill);
    QFETCH(bool, asks);
    const QString info = m_dir + QStringLiteral("/info");
    QByteArray data;
    // The filling stops at the first size that is not below 52,428,800. The 15-byte text line does
    // not divide that evenly and ends at 52,428,810.
    const int size = 50 * 1024 * 1024;
    data.reserve(size + 16);
    while (data.size() < size)
        data += fill;
    // Puts the word into the last eight bytes, so a reader that stops short of the end misses it
    // and the row fails.
    if (asks)
        data += "db_input";
    QVERIFY(robust::writeFile(info + QStringLiteral("/big.config"), data));

    AppEntryList packages;
    qint64 ms = 0;
    QVERIFY(readBounded([&] { return loadPackageEntries(info); }, &packages, &ms));
    qInfo("a 50 MB script read in %lld ms", ms);
    QCOMPARE(namesOf(packages), asks ? QStringList({"big", "Packages"}) : QStringList({"Packages"}));
}

// The real program over a hostile catalogue: the window still comes up.
void RobustCatalogue::realProgramStarts()
{
    if (!robust::inPrivateNamespace())
        QSKIP("needs root for a private mount namespace to put the catalogue in place");
    // Declared before the program, so it is destroyed after it and the X server outlives its
    // client.
    robust::Display display;
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty() || !display.start())
        QSKIP("needs Xvfb and xdotool");

    const QString applications = m_dir + QStringLiteral("/applications");
    const QString info = m_dir + QStringLiteral("/info");
    QVERIFY(robust::writeFile(applications + QStringLiteral("/group.desktop"),
                              "[Desktop Entry]\nName=Hardware\nX-SuSE-YaST-Group=Hardware\n"
                              "OnlyShowIn=X-SuSE-YaST\nCategories=X-SuSE-YaST\n"));
    QVERIFY(writeEntry(applications + QStringLiteral("/tool.desktop"), "tool"));
    QVERIFY(robust::writeFile(info + QStringLiteral("/aa.config"), "db_input\n"));
    // Puts the same traps into both catalogues, each under the suffix its reader looks for: a
    // FIFO, a socket, an endless device and a link back to the folder itself.
    for (const QString &dir : {applications, info}) {
        const QString suffix = dir == info ? QStringLiteral(".config") : QStringLiteral(".desktop");
        QVERIFY(::mkfifo(QFile::encodeName(dir + QStringLiteral("/fifo") + suffix).constData(), 0644) == 0);
        QVERIFY(makeSocket(dir + QStringLiteral("/socket") + suffix));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dir + QStringLiteral("/zero") + suffix));
        QVERIFY(QFile::link(dir, dir + QStringLiteral("/loop") + suffix));
    }
    QVERIFY(QFile::link(applications, applications + QStringLiteral("/loop")));
    QVERIFY(QDir().mkpath(m_dir + QStringLiteral("/run")));
    // A runtime folder must belong to the user alone, and Qt complains about one with wider
    // permissions.
    QVERIFY(::chmod(QFile::encodeName(m_dir + QStringLiteral("/run")).constData(), 0700) == 0);
    // The mounts cover the system's own folders, which is acceptable only in the private namespace
    // checked at the top. Being read-only, they also keep the program from changing the catalogue.
    QVERIFY(robust::bindMount(applications, QStringLiteral("/usr/share/applications"), true));
    QVERIFY(robust::bindMount(info, QStringLiteral("/var/lib/dpkg/info"), true));
    // A failed QVERIFY returns from the function, so a guard takes the mounts away on that path as
    // well.
    auto unmount = qScopeGuard([] {
        robust::unmount(QStringLiteral("/var/lib/dpkg/info"));
        robust::unmount(QStringLiteral("/usr/share/applications"));
    });

    QProcessEnvironment env = display.environment(QProcessEnvironment::systemEnvironment());
    // Home, config and runtime folders all lie in the temporary folder, so the settings of whoever
    // runs the test neither influence the program nor get changed.
    env.insert(QStringLiteral("HOME"), m_dir);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir + QStringLiteral("/run"));
    robust::ChildProcess program;
    program.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    program.start(QStringLiteral(ZEMPANEL_BINARY), QStringList());
    // Passing the program ends the wait early if it dies, instead of using up the whole bound.
    const QString window = display.waitForWindow(Title, Bound, &program);
    const qint64 ms = clock.elapsed();
    // Done before the window is checked, whatever the outcome: a program blocked on a FIFO can
    // then go on. Where nobody is reading, the non-blocking open() just fails and is ignored.
    robust::releaseFifos(
        {applications + QStringLiteral("/fifo.desktop"), info + QStringLiteral("/fifo.config")});
    QVERIFY2(!window.isEmpty(), "the window did not come up");
    qInfo("window up after %lld ms", ms);
    // Escape is expected to close the window and end the program normally, which the checks below
    // rely on.
    QVERIFY(display.key(window, QStringLiteral("Escape")));
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

ROBUST_TEST_MAIN(RobustCatalogue)
#include "tst_robust_catalogue.moc"
