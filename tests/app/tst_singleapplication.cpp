/*
 * Checks single-instance behaviour at two levels: by running the peer program as real processes,
 * and by calling the folder choice and the frame reader and writer directly. The process tests
 * share one pattern, in which startPrimary() brings up a minimised primary, raiseFromSecondStart()
 * has a later process hand it a message, and quitPrimary() ends it through the same channel. They
 * meet through the environment that init() builds anew for each row, pointing the runtime and home
 * folders into a temporary folder. The frame tests work on byte arrays alone, comparing the reader
 * and writer with frames put together by hand.
 */
#include "qtsingleapplication.h"
#include "singleinstanceframe.h"
#include "testprocess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// One run of the peer program as an application that quits after
// `lifetimeMs`; a later start hands `message` to the primary.
class Peer : public zemtest::Run
{
public:
    using zemtest::Run::Run;

    // The peer takes its lifetime from argument 1 and its message from argument 2, so the lifetime
    // has to be given even when only the message matters.
    void start(int lifetimeMs = 15000, const QString &message = QString())
    {
        QStringList args{QStringLiteral("app"), QString::number(lifetimeMs)};
        // An empty message is left out rather than passed as an empty argument: the peer then
        // falls back on its own default, "raise".
        if (!message.isEmpty())
            args << message;
        zemtest::Run::start(QStringLiteral(PEER), args);
    }
};

// mkdir() filters its mode through the umask, so the exact mode is set by chmod() afterwards: with
// a umask of 022, a plain mkdir() with 0777 would give 0755. An existing path makes mkdir() fail
// and the result false, so a leftover folder is not silently reused.
bool makeDir(const QString &path, mode_t mode)
{
    const QByteArray native = QFile::encodeName(path);
    return ::mkdir(native.constData(), 0700) == 0 && ::chmod(native.constData(), mode) == 0;
}

// Uses lstat(), so a symlink is reported as a link and not as the folder it points to. A path that
// cannot be read gives 0, which none of the S_IS...() tests matches.
mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

QStringList socketsIn(const QString &dir)
{
    QStringList result;
    // Sockets are listed only with QDir::System. The "." and ".." entries come along too, but they
    // are folders and drop out at the S_ISSOCK() test.
    const QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
    for (const QString &name : names) {
        if (S_ISSOCK(modeOf(dir + QLatin1Char('/') + name)))
            result << name;
    }
    return result;
}

// Unlike socketsIn(), this leaves out "." and "..", so an empty result means an empty folder, or
// no name with the prefix. The prefix becomes part of a wildcard pattern, and an empty one matches
// all names.
QStringList entriesIn(const QString &dir, const QString &prefix = QString())
{
    return QDir(dir).entryList(QStringList{prefix + QLatin1Char('*')},
                               QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// Qt Test calls each private slot as a test, feeds it the rows of the slot with the same name plus
// "_data", and runs init() before each row. Helpers therefore have to stay out of the slots
// section, or they would be run as tests.
class TestSingleApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void runtimeDir_data();
    void runtimeDir();

    void secondStartRaisesFirst_data();
    void secondStartRaisesFirst();
    void racingStarts();
    void killedPrimaryIsReplaced();
    void hostileClients_data();
    void hostileClients();

    void frames_data();
    void frames();
    void launchContextTravels_data();
    void launchContextTravels();

private:
    // A primary started in the private runtime folder, checked to be up.
    std::unique_ptr<Peer> startPrimary();
    // A later start: must hand "raise" over and exit 1 within a second.
    void raiseFromSecondStart(Peer &primary, int nth);
    // Ends the primary with a "quit" message and checks that it exits normally. The message is
    // also a line in the primary's output, so it counts when messages are numbered afterwards.
    void quitPrimary(Peer &primary);

    // Owns the folder on disk that the two paths below lie in; replacing the object deletes the
    // previous row's folder with its content.
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_runtimeDir;
    QString m_home;
    QProcessEnvironment m_env;
};

// Gives each row its own empty folders, so no lock or socket of an earlier row can be met. The
// tests change m_env and the mode of m_runtimeDir freely because both are made again here.
void TestSingleApplication::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    m_runtimeDir = m_tmp->path() + QStringLiteral("/run");
    m_home = m_tmp->path() + QStringLiteral("/home");
    // Mode 0700 matters: a runtime folder with wider access is passed over, and the tests that
    // look for sockets in m_runtimeDir would find none.
    QVERIFY(makeDir(m_runtimeDir, 0700));
    QVERIFY(makeDir(m_home, 0700));
    m_env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the peers show and minimise their windows without a display
    // server.
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir);
    m_env.insert(QStringLiteral("HOME"), m_home);
}

// The first three columns name the state each candidate folder is put into, in the words make() in
// runtimeDir() understands. The last one names the candidate that must win, and is empty when none
// may be used.
void TestSingleApplication::runtimeDir_data()
{
    // How the runtime folder, <tmp>/zempanel-<uid> and <home>/.cache/zempanel-runtime
    // are found, and which of them must be chosen.
    QTest::addColumn<QString>("xdg");
    QTest::addColumn<QString>("tmpSlot");
    QTest::addColumn<QString>("homeSlot");
    QTest::addColumn<QString>("expected");

    QTest::newRow("runtime dir private") << "private" << "missing" << "missing" << "xdg";
    QTest::newRow("runtime dir unset") << "unset" << "missing" << "missing" << "tmp";
    QTest::newRow("runtime dir relative") << "relative" << "missing" << "missing" << "tmp";
    QTest::newRow("runtime dir open to others") << "open" << "missing" << "missing" << "tmp";
    QTest::newRow("runtime dir of another user") << "foreign" << "missing" << "missing" << "tmp";
    QTest::newRow("runtime dir is a file") << "file" << "missing" << "missing" << "tmp";
    QTest::newRow("tmp folder existing") << "unset" << "private" << "missing" << "tmp";
    // Mode 0500 lacks the owner's write bit. The folder is still chosen, and the mode check at the
    // end of runtimeDir() wants it back at 0700.
    QTest::newRow("tmp folder owner bits narrowed") << "unset" << "narrow" << "missing" << "tmp";
    // Reading by others (0755) is narrowed to 0700 and the folder kept, while writing by others
    // (0777, the next row) rules the folder out and moves the choice on to the home folder.
    QTest::newRow("tmp folder readable by others") << "unset" << "readable" << "missing" << "tmp";
    QTest::newRow("tmp folder open to others") << "unset" << "open" << "missing" << "home";
    QTest::newRow("tmp folder is a symlink") << "unset" << "symlink" << "missing" << "home";
    QTest::newRow("tmp folder is a file") << "unset" << "file" << "missing" << "home";
    QTest::newRow("tmp folder of another user") << "unset" << "foreign" << "missing" << "home";
    QTest::newRow("home folder existing") << "unset" << "open" << "private" << "home";
    QTest::newRow("home folder is a symlink too") << "unset" << "open" << "symlink" << "";
    QTest::newRow("home folder open to others too") << "open" << "file" << "open" << "";
}

// Builds the three candidate folders in the states the row asks for, then calls
// singleInstanceRuntimeDir() with stand-alone roots, so the real temporary and home folders are
// not touched.
void TestSingleApplication::runtimeDir()
{
    QFETCH(QString, xdg);
    QFETCH(QString, tmpSlot);
    QFETCH(QString, homeSlot);
    QFETCH(QString, expected);

    const QString base = m_tmp->path() + QStringLiteral("/fixture");
    const QString tmpRoot = base + QStringLiteral("/tmp");
    const QString home = base + QStringLiteral("/home");
    QVERIFY(makeDir(base, 0700));
    // World-writable with the sticky bit, the usual mode of a shared temporary folder.
    QVERIFY(makeDir(tmpRoot, 01777));
    QVERIFY(makeDir(home, 0700));
    QVERIFY(makeDir(home + QStringLiteral("/.cache"), 0700));

    int targets = 0;
    // Puts one candidate into the named state and returns whether that worked. The kinds that need
    // nothing on disk fall through to true.
    auto make = [&](const QString &kind, const QString &path) {
        if (kind == QLatin1String("private"))
            return makeDir(path, 0700);
        if (kind == QLatin1String("open"))
            return makeDir(path, 0777);
        if (kind == QLatin1String("narrow"))
            return makeDir(path, 0500);
        if (kind == QLatin1String("readable"))
            return makeDir(path, 0755);
        if (kind == QLatin1String("file")) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly);
        }
        if (kind == QLatin1String("symlink")) {
            // The target is itself a private folder of the same user, so the link is the only
            // thing that can rule the candidate out. The counter keeps targets apart when more
            // than one candidate is a link.
            const QString target = base + QStringLiteral("/target%1").arg(++targets);
            return makeDir(target, 0700) && QFile::link(target, path);
        }
        if (kind == QLatin1String("foreign"))
            return makeDir(path, 0700) && ::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0;
        return true; // missing, unset, relative
    };
    // chown() to another user needs root. The home column is not asked about because no row makes
    // that folder foreign.
    if ((xdg == QLatin1String("foreign") || tmpSlot == QLatin1String("foreign")) && ::geteuid() != 0)
        QSKIP("needs root to give a folder to another user");

    const QString xdgPath = base + QStringLiteral("/xdg");
    // Has to be the very name the program forms, effective user id included; otherwise the
    // prepared folder would not be the one examined.
    const QString tmpPath = tmpRoot + QStringLiteral("/zempanel-") + QString::number(::geteuid());
    const QString homePath = home + QStringLiteral("/.cache/zempanel-runtime");
    QVERIFY(make(xdg, xdgPath));
    QVERIFY(make(tmpSlot, tmpPath));
    QVERIFY(make(homeSlot, homePath));

    // A relative value is passed on as it is and must be ignored, since it would mean a different
    // folder for each working directory.
    const QString xdgValue = xdg == QLatin1String("unset")      ? QString()
                           : xdg == QLatin1String("relative") ? QStringLiteral("run/xdg")
                                                              : xdgPath;
    const QString chosen = singleInstanceRuntimeDir(xdgValue, tmpRoot, home);
    const QString wanted = expected == QLatin1String("xdg")    ? xdgPath
                         : expected == QLatin1String("tmp")  ? tmpPath
                         : expected == QLatin1String("home") ? homePath
                                                             : QString();
    QCOMPARE(chosen, wanted);
    // Every start of the user must agree.
    QCOMPARE(singleInstanceRuntimeDir(xdgValue, tmpRoot, home), chosen);

    if (expected == QLatin1String("xdg"))
        QVERIFY(!QFileInfo::exists(tmpPath)); // nothing made that is not used
    if (expected == QLatin1String("tmp") || expected == QLatin1String("home")) {
        const mode_t mode = modeOf(chosen);
        QVERIFY(S_ISDIR(mode));
        // The mask drops the file type but keeps the setuid, setgid and sticky bits, so the mode
        // must be exactly 0700, whether the folder was missing, 0500 or 0755 before.
        QCOMPARE(mode & 07777, mode_t(0700));
    }
}

// Returns null instead of using QVERIFY, whose bare return does not compile in a function with a
// result. Callers have to check the pointer before they use it.
std::unique_ptr<Peer> TestSingleApplication::startPrimary()
{
    auto primary = std::make_unique<Peer>(m_env);
    primary->start();
    const QByteArray line = primary->waitForLine("primary ", 5000);
    // A timeout fails here as well, as an empty line lacks the ending. The window must start
    // minimised, or a later "minimized=0" would not show that a message raised it.
    if (!line.endsWith(" minimized=1")) {
        qWarning() << "primary did not come up:" << line << primary->process.readAllStandardError();
        return nullptr;
    }
    return primary;
}

// `nth` is the number of the message among all those the primary has printed, counted from 1. A
// failed check returns from this helper only; the calling test goes on with its next line.
void TestSingleApplication::raiseFromSecondStart(Peer &primary, int nth)
{
    Peer second(m_env);
    second.start();
    QVERIFY2(second.exitsWithin(1, 1000), second.process.readAllStandardError().constData());
    QCOMPARE(second.lines(), QList<QByteArray>{"true"});
    // The peer reports the window's state from a queued slot, after the activation, so this line
    // shows both that the text arrived and that the window was restored.
    QCOMPARE(primary.waitForLine("message ", 2000, nth), QByteArray("message raise minimized=0 visible=1"));
}

// A later start exits with 1 even when its message was delivered, so success is the printed "true"
// and not the exit code. The primary must then leave its event loop with 0.
void TestSingleApplication::quitPrimary(Peer &primary)
{
    Peer quitter(m_env);
    quitter.start(15000, QStringLiteral("quit"));
    QVERIFY(quitter.exitsWithin(1, 5000));
    QCOMPARE(quitter.lines(), QList<QByteArray>{"true"});
    QVERIFY(primary.finished(3000));
    QCOMPARE(primary.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(primary.process.exitCode(), 0);
}

void TestSingleApplication::secondStartRaisesFirst_data()
{
    QTest::addColumn<QString>("runtimeDir");
    QTest::newRow("private runtime dir") << "private";
    QTest::newRow("runtime dir unset") << "unset";
    QTest::newRow("runtime dir open to others") << "open";
}

void TestSingleApplication::secondStartRaisesFirst()
{
    QFETCH(QString, runtimeDir);
    QString xdgValue = m_runtimeDir;
    if (runtimeDir == QLatin1String("unset")) {
        // Cleared together with the variable, so the call below works from the same input as the
        // peers do.
        xdgValue.clear();
        m_env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    } else if (runtimeDir == QLatin1String("open")) {
        // Reading by others is enough to rule out the runtime folder, whereas the program's own
        // folder in the temporary root is narrowed and kept.
        QVERIFY(::chmod(QFile::encodeName(m_runtimeDir).constData(), 0755) == 0);
    }
    // The folder the program must fall back on with this environment.
    const QString expectedDir = singleInstanceRuntimeDir(xdgValue, QStringLiteral("/tmp"), m_home);
    QVERIFY(!expectedDir.isEmpty());
    // Guards the test itself: the two altered environments must really lead away from
    // m_runtimeDir, and the private one must not.
    QCOMPARE(expectedDir == m_runtimeDir, runtimeDir == QLatin1String("private"));

    const std::unique_ptr<Peer> primary = startPrimary();
    QVERIFY(primary);
    // The line reads "primary <id> minimized=1", so the second word is the id that the names of
    // the lock and socket begin with. Filtering by it matters in a fallback folder under /tmp,
    // which may hold entries of other programs.
    const QString id = QString::fromUtf8(primary->lines().first().split(' ').at(1));
    QVERIFY(!entriesIn(expectedDir, id).isEmpty());
    if (expectedDir != m_runtimeDir)
        QVERIFY(entriesIn(m_runtimeDir).isEmpty());

    raiseFromSecondStart(*primary, 1);
    quitPrimary(*primary);
    // Lock and socket go with the primary.
    QCOMPARE(entriesIn(expectedDir, id), QStringList());
}

// Starts ten peers at once. Exactly one may become primary, and the other nine must each deliver
// their message, even if they come before it listens.
void TestSingleApplication::racingStarts()
{
    const int count = 10;
    std::vector<std::unique_ptr<Peer>> peers;
    // The objects are made before any is started, so that the starts follow each other as closely
    // as possible.
    for (int i = 0; i < count; ++i)
        peers.push_back(std::make_unique<Peer>(m_env));
    for (auto &peer : peers)
        peer->start();

    Peer *primary = nullptr;
    for (auto &peer : peers) {
        if (!peer->waitForLine("primary ", 10000).isEmpty()) {
            QVERIFY2(!primary, "two primaries");
            primary = peer.get();
        }
    }
    QVERIFY(primary);
    for (auto &peer : peers) {
        if (peer.get() == primary)
            continue;
        // Longer than the 5000 ms the peer allows for sending, so a slow delivery ends with the
        // peer's own answer before this wait gives up.
        QVERIFY(peer->finished(6000));
        QCOMPARE(peer->process.exitCode(), 1);
        // Also those that found the primary not yet listening got through.
        QCOMPARE(peer->lines(), QList<QByteArray>{"true"});
    }
    // Waits for the ninth "raise", one from each of the other peers, so a message reported as sent
    // but lost on the way is noticed.
    QVERIFY(!primary->waitForLine("message raise", 2000, count - 1).isEmpty());
    quitPrimary(*primary);
}

// Covers both sides of a stale lock: an old one whose owner lives must still hold, and one whose
// owner was killed must give way to the next start.
void TestSingleApplication::killedPrimaryIsReplaced()
{
    std::unique_ptr<Peer> first = startPrimary();
    QVERIFY(first);
    // A lock is judged by its owner, never by its age: a primary may run for days.
    const QStringList locks = entriesIn(m_runtimeDir, QString()).filter(QStringLiteral(".lock"));
    QCOMPARE(locks.size(), 1);
    const QByteArray lockPath = QFile::encodeName(m_runtimeDir + QLatin1Char('/') + locks.first());
    // Access and modification time, as seconds since 1970: one day after the epoch, so the lock
    // looks decades old.
    const struct timeval longAgo[2] = {{86400, 0}, {86400, 0}};
    QVERIFY(::utimes(lockPath.constData(), longAgo) == 0);
    raiseFromSecondStart(*first, 1);

    first->process.kill(); // SIGKILL: no clean-up
    QVERIFY(first->process.waitForFinished(3000));
    QCOMPARE(first->process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(socketsIn(m_runtimeDir).size(), 1); // left behind

    Peer next(m_env);
    next.start();
    // The dead primary's lock and socket are still in the folder, and the new start has to get
    // past both within a second.
    QVERIFY(!next.waitForLine("primary ", 1000).isEmpty());
    QVERIFY2(next.clock.elapsed() < 1000, QByteArray::number(next.clock.elapsed()).constData());
    // It listens in place of the dead one.
    raiseFromSecondStart(next, 1);
    quitPrimary(next);
}

// Each row gives the number of connections, the bytes each one sends, and how soon the primary
// must have closed them all. Bytes that are wrong at sight get 500 ms; clients that stay silent or
// stop half-way can only be told by waiting and get 3000 ms.
void TestSingleApplication::hostileClients_data()
{
    QTest::addColumn<int>("connections");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("droppedWithinMs");

    QTest::newRow("silent") << 1 << QByteArray() << 3000;
    QTest::newRow("megabytes of garbage") << 1 << QByteArray(4 * 1024 * 1024, '\xff') << 500;
    // The header announces 0x00010001 = 65537 bytes, one more than the longest frame of 65536.
    QTest::newRow("oversized frame") << 1 << (QByteArray::fromHex("00010001") + QByteArray(65537, 'a'))
                                     << 500;
    // The header announces 0x64 = 100 bytes and only 10 follow, so the primary is left waiting for
    // 90 more.
    QTest::newRow("truncated frame") << 1 << (QByteArray::fromHex("00000064") + "0123456789") << 3000;
    QTest::newRow("hundreds of silent connections") << 300 << QByteArray() << 3000;
}

// Opens the row's connections, checks that an ordinary later start still gets through while they
// are there, then that the primary closes them in time and keeps running.
void TestSingleApplication::hostileClients()
{
    QFETCH(int, connections);
    QFETCH(QByteArray, payload);
    QFETCH(int, droppedWithinMs);

    std::unique_ptr<Peer> primary = startPrimary();
    QVERIFY(primary);
    const QStringList sockets = socketsIn(m_runtimeDir);
    QCOMPARE(sockets.size(), 1);

    // Keeps the clients alive: a socket destroyed here would close its own end, and the test would
    // no longer show who ended the connection.
    std::vector<std::unique_ptr<QLocalSocket>> clients;
    for (int i = 0; i < connections; ++i) {
        auto client = std::make_unique<QLocalSocket>();
        client->connectToServer(m_runtimeDir + QLatin1Char('/') + sockets.first());
        QVERIFY(client->waitForConnected(2000));
        if (!payload.isEmpty()) {
            client->write(payload);
            // The result is not checked, because the primary may close the connection before it
            // has taken all the bytes.
            client->waitForBytesWritten(1000);
        }
        clients.push_back(std::move(client));
    }
    QElapsedTimer sinceClients;
    sinceClients.start();

    // A proper message still gets through at once.
    raiseFromSecondStart(*primary, 1);

    // Every hostile connection is closed by the primary in time.
    auto allClosed = [&] {
        for (const auto &client : clients) {
            if (client->state() != QLocalSocket::UnconnectedState)
                return false;
        }
        return true;
    };
    // The time the second start took counts against the limit: with 500 ms allowed and 300 gone,
    // 200 are left. qMax() keeps the rest from going negative. The macro also runs the event loop,
    // which the sockets need to notice that they were closed.
    QTRY_VERIFY_WITH_TIMEOUT(allClosed(), qMax<qint64>(0, droppedWithinMs - sinceClients.elapsed()));

    QCOMPARE(primary->process.state(), QProcess::Running);
    quitPrimary(*primary);
    // None of it was taken for a message.
    QCOMPARE(primary->waitForLine("message ", 0, 3), QByteArray());
    // The primary's messages are "raise" first and "quit" second, so a third could only come from
    // the clients' bytes, and so could a first one that is not "raise".
    QCOMPARE(primary->waitForLine("message ", 0, 1), QByteArray("message raise minimized=0 visible=1"));
}

namespace {

// The bytes of a string literal, NULs included.
template<int N>
QByteArray bytes(const char (&text)[N])
{
    // N counts the literal's closing NUL, which is dropped. Converting the literal directly would
    // stop at the first NUL inside it and lose the context lines.
    return QByteArray(text, N - 1);
}

// Puts a frame together without the program's own writer, so reader and writer are each checked
// against the format. The length is big-endian and leaves out its own four bytes: "raise" becomes
// 00 00 00 05 and five letters.
QByteArray frameOf(const QByteArray &payload)
{
    QByteArray header(4, '\0');
    qToBigEndian<quint32>(quint32(payload.size()), header.data());
    return header + payload;
}

} // namespace

// For an incomplete frame, `missing` is how many bytes the reader can ask for next: first the rest
// of the header, then the rest of the payload.
void TestSingleApplication::frames_data()
{
    // What the primary reads from the bytes a client has sent so far.
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("missing");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("startupId");
    QTest::addColumn<uint>("launchTime");
    QTest::addColumn<QByteArray>("token");

    const int incomplete = SingleInstanceFrame::Incomplete;
    const int complete = SingleInstanceFrame::Complete;
    const int invalid = SingleInstanceFrame::Invalid;
    const QByteArray none;

    QTest::newRow("nothing yet") << QByteArray() << incomplete << qint64(4) << "" << none << 0u << none;
    QTest::newRow("half a header") << bytes("\0\0") << incomplete << qint64(2) << "" << none << 0u << none;
    QTest::newRow("header only") << frameOf("raise").left(4) << incomplete << qint64(5) << "" << none << 0u << none;
    // Seven bytes are the header and "rai", which leaves two of the announced five.
    QTest::newRow("part of the text") << frameOf("raise").left(7) << incomplete << qint64(2) << "" << none << 0u
                                      << none;
    // What every earlier version sends, and what a start without context sends.
    QTest::newRow("message alone") << frameOf("raise") << complete << qint64(0) << "raise" << none << 0u << none;
    QTest::newRow("empty message") << frameOf("") << complete << qint64(0) << "" << none << 0u << none;
    // No user-time line is sent, so the launch time has to come from the digits after "_TIME" in
    // the id.
    QTest::newRow("startup id with a time")
        << frameOf(bytes("raise\0startup-id=launcher-1-host_TIME4242\n")) << complete << qint64(0)
        << "raise" << QByteArray("launcher-1-host_TIME4242") << 4242u << none;
    QTest::newRow("startup id without a time, server time")
        << frameOf(bytes("raise\0startup-id=launcher-2\nuser-time=77\n")) << complete << qint64(0)
        << "raise" << QByteArray("launcher-2") << 77u << none;
    QTest::newRow("server time only") << frameOf(bytes("raise\0user-time=4294967295\n")) << complete
                                      << qint64(0) << "raise" << none << 4294967295u << none;
    QTest::newRow("activation token") << frameOf(bytes("raise\0activation-token=0a1b2c\n")) << complete
                                      << qint64(0) << "raise" << none << 0u << QByteArray("0a1b2c");
    // Only the last token survives: the id holds a space, the times are not plain unsigned
    // numbers, and the first token is a control character. The final line has neither "=" nor a
    // line end and must do no harm to those before it.
    QTest::newRow("unknown, empty and broken lines skipped")
        << frameOf(bytes("raise\0colour=blue\n=x\nstartup-id=with space\nuser-time=-5\n"
                              "user-time=12abc\nactivation-token=\x01\n\nactivation-token=ok\nnoequals"))
        << complete << qint64(0) << "raise" << none << 0u << QByteArray("ok");
    QTest::newRow("UTF-8 message") << frameOf("h\xc3\xa9") << complete << qint64(0) << QString::fromUtf8("h\xc3\xa9")
                                   << none << 0u << none;
    // Exactly 65536 bytes, the longest payload accepted; the next row announces one more and is
    // refused from the header alone.
    QTest::newRow("longest frame") << frameOf(QByteArray(64 * 1024, 'a')) << complete << qint64(0)
                                   << QString(64 * 1024, QLatin1Char('a')) << none << 0u << none;
    QTest::newRow("too long") << QByteArray::fromHex("00010001") << invalid << qint64(0) << "" << none << 0u << none;
    // Read as a signed number this length would be negative and slip below an upper limit, so it
    // must be taken as unsigned.
    QTest::newRow("length with the top bit") << QByteArray::fromHex("80000005") + "raise" << invalid << qint64(0)
                                             << "" << none << 0u << none;
    // A single byte after a complete frame makes the whole input invalid, and the message in front
    // of it is not delivered either.
    QTest::newRow("more than the frame") << frameOf("raise") + "x" << invalid << qint64(0) << "" << none << 0u
                                         << none;
}

void TestSingleApplication::frames()
{
    QFETCH(QByteArray, received);
    QFETCH(int, status);
    QFETCH(qint64, missing);
    QFETCH(QString, message);
    QFETCH(QByteArray, startupId);
    QFETCH(uint, launchTime);
    QFETCH(QByteArray, token);

    const SingleInstanceFrame frame = readSingleInstanceFrame(received);
    QCOMPARE(int(frame.status), status);
    // `missing` has a meaning only while bytes are outstanding, so it is left unchecked for the
    // other two results.
    if (status == SingleInstanceFrame::Incomplete)
        QCOMPARE(frame.missing, missing);
    QCOMPARE(frame.message, message);
    QCOMPARE(frame.context.startupId, startupId);
    // launchTime() is the derived value, from the id or the server time, so one column covers both
    // sources.
    QCOMPARE(frame.context.launchTime(), launchTime);
    QCOMPARE(frame.context.activationToken, token);
}

// `plain` marks the row without any context, whose frame must be the bare message with no NUL
// after it.
void TestSingleApplication::launchContextTravels_data()
{
    QTest::addColumn<QByteArray>("startupId");
    QTest::addColumn<uint>("userTime");
    QTest::addColumn<QByteArray>("token");
    QTest::addColumn<bool>("plain");

    QTest::newRow("none") << QByteArray() << 0u << QByteArray() << true;
    // The time inside the id must not leak into userTime, which has to come back as the 0 that was
    // sent.
    QTest::newRow("startup id") << QByteArray("kwin-5-host-zempanel_TIME9") << 0u << QByteArray() << false;
    QTest::newRow("server time") << QByteArray() << 123456u << QByteArray() << false;
    QTest::newRow("token") << QByteArray() << 0u << QByteArray("tok:en/1") << false;
}

// The frame a later start sends: the message, then its context after a NUL,
// all of it covered by the length, so that a primary that takes the whole
// payload for the message still reads one frame and raises.
void TestSingleApplication::launchContextTravels()
{
    QFETCH(QByteArray, startupId);
    QFETCH(uint, userTime);
    QFETCH(QByteArray, token);
    QFETCH(bool, plain);

    LaunchContext context;
    context.startupId = startupId;
    context.userTime = userTime;
    context.activationToken = token;
    const QByteArray sent = singleInstanceFrame(QStringLiteral("raise"), context);
    QCOMPARE(qFromBigEndian<quint32>(sent.constData()), quint32(sent.size() - 4));
    // bytes() keeps the NUL, so with a context the sixth payload byte must be the separator.
    QVERIFY(sent.mid(4).startsWith(plain ? QByteArray("raise") : bytes("raise\0")));
    if (plain)
        QCOMPARE(sent, frameOf("raise"));

    const SingleInstanceFrame frame = readSingleInstanceFrame(sent);
    QCOMPARE(int(frame.status), int(SingleInstanceFrame::Complete));
    QCOMPARE(frame.message, QStringLiteral("raise"));
    QCOMPARE(frame.context.startupId, startupId);
    // Compares the stored field and not launchTime(), which would also draw on the id.
    QCOMPARE(frame.context.userTime, userTime);
    QCOMPARE(frame.context.activationToken, token);
    QCOMPARE(frame.context.isEmpty(), plain);
}

// The test class is declared in a source file and not in a header, so its moc output has to be
// included after it for the slots to be found.
QTEST_MAIN(TestSingleApplication)
#include "tst_singleapplication.moc"
