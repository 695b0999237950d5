// One instance per user under load and under attack, with real processes:
// the real program started many times at once and killed, a primary whose
// event loop is timed while clients misbehave on its socket, and a second
// user of the machine who tries to reach or to squat the primary's socket.
#include "robust.h"

#include <QLocalSocket>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace {

const QString Title = QStringLiteral("Control center");

using zemtest::Run;

// A raw client of the primary's socket, kept off the Qt event loop.
int connectRaw(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    const timeval timeout{3, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    return fd;
}

// Sends `total` bytes made of `pattern` repeated; stops when the primary
// closes the connection.  Returns the bytes it took.
qint64 flood(int fd, const QByteArray &head, const QByteArray &pattern, qint64 total)
{
    qint64 sent = 0;
    QByteArray chunk = head;
    while (sent < total) {
        while (chunk.size() < 64 * 1024)
            chunk += pattern;
        const ssize_t n =
            ::send(fd, chunk.constData(), size_t(qMin<qint64>(chunk.size(), total - sent)), MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += n;
        chunk = QByteArray();
    }
    return sent;
}

QString lockPidIn(const QString &dir)
{
    const QStringList locks = QDir(dir).entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden);
    if (locks.size() != 1)
        return QString();
    return QString::fromLatin1(robust::readFile(dir + QLatin1Char('/') + locks.first()).split('\n').first());
}

QStringList socketsIn(const QString &dir)
{
    QStringList result;
    for (const QString &name : QDir(dir).entryList(QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        struct stat st;
        if (::lstat(QFile::encodeName(dir + QLatin1Char('/') + name).constData(), &st) == 0
            && S_ISSOCK(st.st_mode))
            result << dir + QLatin1Char('/') + name;
    }
    return result;
}

} // namespace

class RobustSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void manyStartsAtOnce();
    void killedPrimaryIsReplaced();
    void unansweredStartSaysSo_data();
    void unansweredStartSaysSo();
    void attacksDoNotStallThePrimary_data();
    void attacksDoNotStallThePrimary();
    void otherUserCannotConnect_data();
    void otherUserCannotConnect();
    void otherUserCannotSquat_data();
    void otherUserCannotSquat();

private:
    std::unique_ptr<Run> startPeer();
    std::unique_ptr<Run> startProgram();
    // A second start of the peer: must hand "raise" to `primary` and exit 1.
    void secondPeerStartReaches(Run &primary, int nth);

    robust::Display m_display;
    bool m_haveDisplay = false;
    robust::ThrowawayUser m_user;
    bool m_haveUser = false;
    QString m_catalogue; // empty catalogue folders for the real program

    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_runtimeDir;
    QProcessEnvironment m_env;
};

void RobustSingleInstance::initTestCase()
{
    m_haveDisplay = !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
                    && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()
                    && m_display.start();
    if (::geteuid() == 0)
        m_haveUser = m_user.create();

    // The real program reads the two fixed catalogue folders; in the private
    // namespace they are empty, so that its start costs the same everywhere.
    if (robust::inPrivateNamespace()) {
        m_catalogue = QStringLiteral("/tmp/robust-catalogue");
        QVERIFY(QDir().mkpath(m_catalogue + QStringLiteral("/applications")));
        QVERIFY(QDir().mkpath(m_catalogue + QStringLiteral("/info")));
        QVERIFY(robust::bindMount(m_catalogue + QStringLiteral("/applications"),
                                  QStringLiteral("/usr/share/applications"), true));
        QVERIFY(robust::bindMount(m_catalogue + QStringLiteral("/info"), QStringLiteral("/var/lib/dpkg/info"),
                                  true));
    }
}

void RobustSingleInstance::cleanupTestCase()
{
    m_user.remove();
}

void RobustSingleInstance::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    m_runtimeDir = m_tmp->path() + QStringLiteral("/run");
    const QString home = m_tmp->path() + QStringLiteral("/home");
    QVERIFY(QDir().mkpath(m_runtimeDir));
    QVERIFY(QDir().mkpath(home));
    QVERIFY(QFile::setPermissions(m_runtimeDir,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir);
    m_env.insert(QStringLiteral("HOME"), home);
    m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_tmp->path() + QStringLiteral("/config"));
}

std::unique_ptr<Run> RobustSingleInstance::startPeer()
{
    auto peer = std::make_unique<Run>(m_env);
    peer->start(QStringLiteral(PEER), {QStringLiteral("primary")});
    if (peer->waitForLine("primary ", 10000).isEmpty()) {
        qWarning() << "peer did not become the primary:" << peer->output
                   << peer->process.readAllStandardError();
        return nullptr;
    }
    return peer;
}

std::unique_ptr<Run> RobustSingleInstance::startProgram()
{
    auto program = std::make_unique<Run>(m_display.environment(m_env));
    program->start(QStringLiteral(ZEMPANEL_BINARY), {});
    return program;
}

void RobustSingleInstance::secondPeerStartReaches(Run &primary, int nth)
{
    Run second(m_env);
    second.start(QStringLiteral(PEER), {QStringLiteral("primary")});
    QVERIFY2(second.exited(1, 6000), second.process.readAllStandardError().constData());
    QCOMPARE(second.lines(), QList<QByteArray>{"true"});
    QCOMPARE(primary.waitForLine("message ", 3000, nth), QByteArray("message raise"));
}

// Thirty starts of the real program at once: one window, 29 exits with 1.
void RobustSingleInstance::manyStartsAtOnce()
{
    if (!m_haveDisplay)
        QSKIP("needs Xvfb and xdotool");
    const int count = 30;
    std::vector<std::unique_ptr<Run>> runs;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i)
        runs.push_back(startProgram());

    // Each later start either reaches the primary or gives up after 5 s.
    Run *primary = nullptr;
    int exitedWithOne = 0;
    int finished = 0;
    qint64 lastExit = 0;
    const QDeadlineTimer deadline(15000);
    std::vector<bool> done(count, false);
    while (finished < count - 1 && !deadline.hasExpired()) {
        for (int i = 0; i < count; ++i) {
            if (done[i] || !runs[i]->process.waitForFinished(10))
                continue;
            done[i] = true;
            ++finished;
            lastExit = clock.elapsed();
            if (runs[i]->process.exitStatus() == QProcess::NormalExit && runs[i]->process.exitCode() == 1)
                ++exitedWithOne;
            else
                qWarning() << "start" << i << "ended with" << runs[i]->process.exitStatus()
                           << runs[i]->process.exitCode() << runs[i]->process.readAllStandardError();
        }
    }
    for (int i = 0; i < count; ++i) {
        if (!done[i]) {
            QVERIFY2(!primary, "two starts are still running");
            primary = runs[i].get();
        }
    }
    QVERIFY(primary);
    QCOMPARE(exitedWithOne, count - 1);
    const QString window = m_display.waitForWindow(Title, 10000);
    QVERIFY2(!window.isEmpty(), "not exactly one window");
    QCOMPARE(m_display.windowPid(window), primary->process.processId());
    qInfo("%d starts: 1 primary, %d exits with status 1, the last after %lld ms", count, exitedWithOne,
          lastExit);

    QVERIFY(m_display.key(window, QStringLiteral("Escape")));
    QVERIFY(primary->exited(0, 5000));
}

// The real program killed with SIGKILL: the next start is the primary at
// once, although the dead one's lock and socket are still there.
void RobustSingleInstance::killedPrimaryIsReplaced()
{
    if (!m_haveDisplay)
        QSKIP("needs Xvfb and xdotool");
    std::unique_ptr<Run> first = startProgram();
    QVERIFY(!m_display.waitForWindow(Title, 10000).isEmpty());
    QCOMPARE(lockPidIn(m_runtimeDir), QString::number(first->process.processId()));
    first->process.kill();
    QVERIFY(first->process.waitForFinished(3000));
    QCOMPARE(socketsIn(m_runtimeDir).size(), 1);

    std::unique_ptr<Run> next = startProgram();
    const QString pid = QString::number(next->process.processId());
    QDeadlineTimer deadline(5000);
    while (lockPidIn(m_runtimeDir) != pid && !deadline.hasExpired())
        QThread::msleep(5);
    const qint64 toPrimary = next->clock.elapsed();
    const QString window = m_display.waitForWindow(Title, 10000);
    const qint64 toWindow = next->clock.elapsed();
    qInfo("after SIGKILL: the next start held the lock after %lld ms, showed its window after %lld ms",
          toPrimary, toWindow);
    QVERIFY2(toPrimary < 1000, QByteArray::number(toPrimary).constData());
    QVERIFY(!window.isEmpty());
    QCOMPARE(m_display.windowPid(window), next->process.processId());

    // It serves later starts in place of the dead one.
    std::unique_ptr<Run> later = startProgram();
    QVERIFY(later->exited(1, 6000));
    QVERIFY(m_display.key(window, QStringLiteral("Escape")));
    QVERIFY(next->exited(0, 5000));
}

void RobustSingleInstance::unansweredStartSaysSo_data()
{
    QTest::addColumn<bool>("stopped"); // the first instance stopped with SIGSTOP
    QTest::newRow("first instance answers") << false;
    QTest::newRow("first instance stopped") << true;
}

// A later start of the real program exits 1 either way; one whose message
// got no answer says so in one line, and one that was answered says nothing.
void RobustSingleInstance::unansweredStartSaysSo()
{
    QFETCH(bool, stopped);
    Run first(m_env);
    first.start(QStringLiteral(ZEMPANEL_BINARY), {});
    const QString pid = QString::number(first.process.processId());
    QDeadlineTimer deadline(10000);
    while ((lockPidIn(m_runtimeDir) != pid || socketsIn(m_runtimeDir).isEmpty()) && !deadline.hasExpired())
        QThread::msleep(10);
    QVERIFY2(!deadline.hasExpired(), first.process.readAllStandardError().constData());
    if (stopped)
        QCOMPARE(::kill(pid_t(first.process.processId()), SIGSTOP), 0);
    auto resume = qScopeGuard([&] { ::kill(pid_t(first.process.processId()), SIGCONT); });

    Run later(m_env);
    later.start(QStringLiteral(ZEMPANEL_BINARY), {});
    QVERIFY(later.exited(1, 10000));
    const QByteArray said = later.process.readAllStandardError();
    qInfo("%s: exit 1 after %lld ms, %s", stopped ? "stopped" : "answering", later.clock.elapsed(),
          said.isEmpty() ? "nothing on stderr" : said.trimmed().constData());
    if (stopped) {
        QCOMPARE(said.count('\n'), 1);
        QVERIFY2(said.startsWith("zempanel: "), said.constData());
        QVERIFY(later.clock.elapsed() >= 5000);
    } else {
        QCOMPARE(said, QByteArray());
    }
}

void RobustSingleInstance::attacksDoNotStallThePrimary_data()
{
    QTest::addColumn<int>("connections"); // held open at once
    QTest::addColumn<int>("rounds"); // connections opened and closed one after the other
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<qint64>("bytes"); // per connection, head included
    QTest::addColumn<int>("frames"); // whole frames among them, taken as messages

    const qint64 tenMB = 10 * 1024 * 1024;
    QTest::newRow("nobody") << 0 << 0 << QByteArray() << QByteArray() << qint64(0) << 0;
    QTest::newRow("one silent client") << 1 << 0 << QByteArray() << QByteArray() << qint64(0) << 0;
    QTest::newRow("10 MB of garbage") << 1 << 0 << QByteArray() << QByteArray("\xff\x13\x7f\x00", 4) << tenMB
                                      << 0;
    // An empty frame, then 10 MB that nobody reads.
    QTest::newRow("10 MB of zero bytes") << 1 << 0 << QByteArray() << QByteArray(1, '\0') << tenMB << 1;
    QTest::newRow("10 MB after a frame of the largest size")
        << 1 << 0 << QByteArray::fromHex("00010000") << QByteArray("raise") << tenMB << 1;
    QTest::newRow("200 silent connections") << 200 << 0 << QByteArray() << QByteArray() << qint64(0) << 0;
    QTest::newRow("200 half headers") << 200 << 0 << QByteArray() << QByteArray("\0\0", 2) << qint64(2) << 0;
    QTest::newRow("200 unfinished frames")
        << 200 << 0 << QByteArray::fromHex("0000ffff") << QByteArray("x") << qint64(1000) << 0;
    QTest::newRow("2000 connections opened and closed")
        << 0 << 2000 << QByteArray() << QByteArray() << qint64(0) << 0;
}

// A client that says nothing, floods, or opens hundreds of connections does
// not hold up the primary's event loop, nor bring it down.
void RobustSingleInstance::attacksDoNotStallThePrimary()
{
    QFETCH(int, connections);
    QFETCH(int, rounds);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, pattern);
    QFETCH(qint64, bytes);
    QFETCH(int, frames);

    std::unique_ptr<Run> primary = startPeer();
    QVERIFY(primary);
    const QStringList sockets = socketsIn(m_runtimeDir);
    QCOMPARE(sockets.size(), 1);
    const QString socket = sockets.first();
    QThread::msleep(300); // past the start-up
    primary->process.write("gap\n");
    QVERIFY(!primary->waitForLine("gap ", 3000, 1).isEmpty());

    std::atomic<int> connected{0};
    std::atomic<int> refused{0};
    std::atomic<qint64> taken{0};
    std::thread attacker([&] {
        std::vector<int> fds;
        for (int i = 0; i < connections; ++i) {
            const int fd = connectRaw(socket);
            if (fd < 0) {
                ++refused;
                continue;
            }
            ++connected;
            fds.push_back(fd);
            if (bytes > 0)
                taken += flood(fd, head, pattern, bytes);
        }
        for (int i = 0; i < rounds; ++i) {
            const int fd = connectRaw(socket);
            if (fd < 0) {
                ++refused;
                continue;
            }
            ++connected;
            ::close(fd);
        }
        // Held past the primary's time limit for a connection.
        QThread::msleep(2500);
        for (const int fd : fds)
            ::close(fd);
    });
    attacker.join();

    primary->process.write("gap\n");
    const QByteArray report = primary->waitForLine("gap ", 3000, 2);
    QVERIFY2(!report.isEmpty(), "the primary gave no answer");
    const QList<QByteArray> fields = report.split(' ');
    const int gap = fields.value(1).toInt();
    qInfo("%s: longest pause of the primary's event loop %d ms (%s ticks of 10 ms); %d connected, "
          "%d refused, %lld bytes taken",
          QTest::currentDataTag(), gap, fields.value(3).constData(), int(connected), int(refused),
          qint64(taken));
    QVERIFY2(gap < 100, report.constData());
    QCOMPARE(int(refused), 0); // every connection was accepted, none hung

    QCOMPARE(primary->process.state(), QProcess::Running);
    secondPeerStartReaches(*primary, frames + 1);
    primary->process.closeWriteChannel();
    QVERIFY(primary->exited(0, 5000));
    // Nothing else of the attack passed for a message.
    QCOMPARE(primary->linesStartingWith("message ").size(), frames + 1);
}

void RobustSingleInstance::otherUserCannotConnect_data()
{
    QTest::addColumn<bool>("opened");
    QTest::newRow("private folder") << false;
    QTest::newRow("folder and socket opened to everyone") << true;
}

// Another user cannot hand our primary a message: the folder keeps them out,
// and should it not, the primary hangs up on them unanswered.
void RobustSingleInstance::otherUserCannotConnect()
{
    QFETCH(bool, opened);
    if (::geteuid() != 0)
        QSKIP("only root can make a second user to play the other side");
    QVERIFY2(m_haveUser, "useradd failed");

    std::unique_ptr<Run> primary = startPeer();
    QVERIFY(primary);
    const QStringList sockets = socketsIn(m_runtimeDir);
    QCOMPARE(sockets.size(), 1);
    if (opened) {
        QVERIFY(::chmod(QFile::encodeName(m_tmp->path()).constData(), 0711) == 0);
        QVERIFY(::chmod(QFile::encodeName(m_runtimeDir).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(sockets.first()).constData(), 0777) == 0);
    }

    Run intruder(QProcessEnvironment::systemEnvironment());
    intruder.start(QStringLiteral("setpriv"),
                   m_user.command(QStringLiteral(PEER), {QStringLiteral("connect"), sockets.first()}));
    QVERIFY(intruder.exited(0, 6000));
    const QList<QByteArray> said = intruder.lines();
    QCOMPARE(said.size(), 1);
    if (opened)
        QCOMPARE(said.first(), QByteArray("dropped"));
    else
        QCOMPARE(said.first(), QByteArray("refused Permission denied"));
    // A later start of ours would not use a folder open to others.
    QVERIFY(::chmod(QFile::encodeName(m_runtimeDir).constData(), 0700) == 0);

    // Nothing reached the window; we still do.
    QCOMPARE(primary->process.state(), QProcess::Running);
    secondPeerStartReaches(*primary, 1);
    primary->process.closeWriteChannel();
    QVERIFY(primary->exited(0, 5000));
    QCOMPARE(primary->linesStartingWith("message ").size(), 1);
}

void RobustSingleInstance::otherUserCannotSquat_data()
{
    QTest::addColumn<QString>("squat");
    QTest::newRow("their open folder") << "folder";
    QTest::newRow("their folder with a primary of theirs") << "primary";
    QTest::newRow("a link to their folder with a primary") << "link";
}

// Without a runtime folder we would use /tmp/zempanel-<uid>.  Another user
// who makes that first, even with a lock and a listening socket of our
// names in it, neither keeps us from starting nor takes our messages.
void RobustSingleInstance::otherUserCannotSquat()
{
    QFETCH(QString, squat);
    if (::geteuid() != 0)
        QSKIP("only root can make a second user to play the other side");
    QVERIFY2(m_haveUser, "useradd failed");
    if (!robust::inPrivateNamespace())
        QSKIP("needs a private /tmp");

    // Our identifier, as a squatter could work it out.
    std::unique_ptr<Run> probe = startPeer();
    QVERIFY(probe);
    const QString id = QString::fromLatin1(probe->lines().first().split(' ').value(1));
    probe->process.closeWriteChannel();
    QVERIFY(probe->exited(0, 5000));

    const QString ours = QStringLiteral("/tmp/zempanel-%1").arg(::geteuid());
    const QString theirs = squat == QLatin1String("link") ? QStringLiteral("/tmp/theirs") : ours;
    QVERIFY(!robust::run(QStringLiteral("rm"), {QStringLiteral("-rf"), ours, theirs}).isNull());
    auto asThem = [&](const QString &program, const QStringList &args) {
        return !robust::run(QStringLiteral("setpriv"), m_user.command(program, args)).isNull();
    };
    QVERIFY(asThem(QStringLiteral("mkdir"), {QStringLiteral("-m"), QStringLiteral("0777"), theirs}));
    if (squat == QLatin1String("link"))
        QVERIFY(asThem(QStringLiteral("ln"), {QStringLiteral("-s"), theirs, ours}));
    Run squatter(QProcessEnvironment::systemEnvironment());
    if (squat != QLatin1String("folder")) {
        squatter.start(QStringLiteral("setpriv"),
                       m_user.command(QStringLiteral(PEER), {QStringLiteral("squat"), theirs, id}));
        QVERIFY2(!squatter.waitForLine("squatting", 5000).isEmpty(), squatter.output.constData());
    }

    m_env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    std::unique_ptr<Run> primary = startPeer();
    QVERIFY(primary);
    QCOMPARE(primary->lines().first(), QByteArray("primary " + id.toLatin1()));
    secondPeerStartReaches(*primary, 1);

    // Our lock and socket went to the fallback folder in our home, none into theirs.
    QVERIFY(
        !lockPidIn(m_env.value(QStringLiteral("HOME")) + QStringLiteral("/.cache/zempanel-runtime")).isEmpty());
    for (const QFileInfo &info :
         QDir(theirs).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
        QVERIFY2(info.ownerId() == m_user.uid, qPrintable(info.filePath()));
    if (squat != QLatin1String("folder"))
        QCOMPARE(squatter.linesStartingWith("stolen"), QList<QByteArray>());

    primary->process.closeWriteChannel();
    QVERIFY(primary->exited(0, 5000));
    squatter.process.closeWriteChannel();
    QVERIFY(squatter.exited(0, 5000) || squat == QLatin1String("folder"));
    QVERIFY(!robust::run(QStringLiteral("rm"), {QStringLiteral("-rf"), ours, QStringLiteral("/tmp/theirs")})
                 .isNull());
}

ROBUST_TEST_MAIN(RobustSingleInstance)
#include "tst_robust_singleinstance.moc"
