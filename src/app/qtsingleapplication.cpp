#include "qtsingleapplication.h"

#include "fdio.h"
#include "ownfolder.h"
#include "singleinstanceframe.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPointer>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

// The primary listens on a Unix stream socket in the private folder.  A
// message is a frame (singleinstanceframe.h); the primary answers a whole
// frame with one acknowledgement byte and closes the connection.  It never
// blocks on a client: it reads what has arrived, drops an invalid frame and a
// connection open longer than ConnectionTimeoutMs, and keeps at most
// MaxConnections (a new one pushes out the oldest).
namespace {

constexpr int ConnectionTimeoutMs = 2000;
constexpr int MaxConnections = 32;
constexpr int ConnectRetryMs = 50;
constexpr char AckByte = '\x06';

bool peerIsCurrentUser(int fd)
{
    struct ucred cred;
    socklen_t length = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0 || length != sizeof cred)
        return false;
    return cred.uid == ::geteuid();
}

// The address of the socket file `path`; false when the path is too long for
// one.
bool socketAddress(const QByteArray &path, sockaddr_un *address)
{
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
    return true;
}

// Listens on the socket file `path`, made anew; -1 when that fails.
int listenOn(const QByteArray &path)
{
    sockaddr_un address;
    if (!socketAddress(path, &address))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    // A socket left by a primary that was killed would keep bind() from
    // working.
    ::unlink(path.constData());
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::chmod(path.constData(), 0700) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Waits until `fd` is ready for `events` or the deadline passes.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd entry = {fd, events, 0};
        const qint64 left = deadline.remainingTime();
        const int n = ::poll(&entry, 1, left < 0 ? -1 : int(qMin<qint64>(left, INT_MAX)));
        if (n > 0)
            return (entry.revents & events) != 0;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

// A file-name-friendly form of the program's name for the identifier.
QString safeName(const QString &name)
{
    QString result;
    for (const QChar c : name) {
        if (result.size() == 32)
            break;
        const ushort u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
            || u == '.' || u == '_' || u == '-')
            result += c;
    }
    return result.isEmpty() ? QStringLiteral("app") : result;
}

// Takes the lock file at `path` for the process's lifetime: an flock() and a
// record lock (for network file systems), which the system lets go of however
// the process ends, so a killed primary's lock is simply taken over.  The
// holder removes the file before it lets go, so a lock on a file no longer at
// `path` is taken again.  The file names the holder as QLockFile does (pid,
// program, host).  Returns the open file, or -1 with *heldElsewhere telling
// whether another process holds the lock.
int takeLock(const QByteArray &path, bool *heldElsewhere)
{
    *heldElsewhere = false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            *heldElsewhere = errno == EWOULDBLOCK;
            ::close(fd);
            return -1;
        }
        struct stat opened;
        struct stat named;
        if (::fstat(fd, &opened) != 0 || ::lstat(path.constData(), &named) != 0
            || opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) {
            ::close(fd); // removed by the holder we waited for
            continue;
        }
        struct flock record = {};
        record.l_type = F_WRLCK;
        record.l_whence = SEEK_SET; // l_start 0, l_len 0: the whole file
        if (::fcntl(fd, F_SETLK, &record) != 0) {
            *heldElsewhere = errno == EACCES || errno == EAGAIN;
            ::close(fd);
            return -1;
        }
        const QByteArray owner = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                                 + QCoreApplication::applicationName().toUtf8() + '\n'
                                 + QSysInfo::machineHostName().toUtf8() + '\n';
        if (::ftruncate(fd, 0) == 0)
            writeFully(fd, owner.constData(), size_t(owner.size())); // the lock holds all the same
        return fd;
    }
    return -1;
}

// Removes the lock file, then lets go of the lock.
void releaseLock(const QByteArray &path, int fd)
{
    ::unlink(path.constData());
    ::close(fd);
}

} // namespace

QString singleInstanceRuntimeDir(const QString &xdgRuntimeDir, const QString &tmpRoot,
                                 const QString &homeDir)
{
    if (OwnFolder::isPrivate(xdgRuntimeDir))
        return QDir::cleanPath(xdgRuntimeDir);

    if (QDir::isAbsolutePath(tmpRoot)) {
        const QString dir = QDir::cleanPath(
            tmpRoot + QStringLiteral("/zempanel-") + QString::number(::geteuid()));
        if (OwnFolder::make(dir))
            return dir;
    }

    if (QDir::isAbsolutePath(homeDir)) {
        const QString cache = QDir::cleanPath(homeDir + QStringLiteral("/.cache"));
        ::mkdir(QFile::encodeName(cache).constData(), 0700); // may exist already
        const QString dir = cache + QStringLiteral("/zempanel-runtime");
        if (OwnFolder::make(dir))
            return dir;
    }
    return QString();
}

namespace {

// One client's connection to the primary, with what it has sent so far.
class Connection : public QObject
{
public:
    Connection(int fd, QObject *parent)
        : QObject(parent)
        , fd(fd)
        , notifier(fd, QSocketNotifier::Read, this)
    {
    }
    ~Connection() override
    {
        notifier.setEnabled(false); // no longer watched once it is closed
        ::close(fd);
    }

    const int fd;
    QSocketNotifier notifier;
    QByteArray received;
};

} // namespace

class QtSingleApplication::Private
{
public:
    void acceptConnections(QtSingleApplication *q);
    void readMessage(QtSingleApplication *q, Connection *connection);
    void drop(Connection *connection);

    QString id;
    QByteArray socketPath;             // empty without a folder
    QByteArray lockPath;
    int lockFd = -1;                   // the lock file, open in the primary only
    int listenFd = -1;                 // the primary's socket, when it could listen
    QSocketNotifier *listening = nullptr;
    bool running = false;              // another process is the primary
    QPointer<QWidget> window;
    bool activateOnMessage = false;
    QList<Connection *> connections;   // open client connections, oldest first
};

void QtSingleApplication::Private::acceptConnections(QtSingleApplication *q)
{
    // A few at a time: the notifier wakes us again for the rest, and the
    // event loop runs in between however many are waiting.
    for (int accepted = 0; accepted < MaxConnections; ++accepted) {
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // none left (EAGAIN), or out of descriptors for now
        }
        if (!peerIsCurrentUser(fd)) {
            ::close(fd);
            continue;
        }
        while (connections.size() >= MaxConnections)
            drop(connections.first());
        auto *connection = new Connection(fd, q);
        connections.append(connection);
        QObject::connect(&connection->notifier, &QSocketNotifier::activated, connection,
                         [this, q, connection] { readMessage(q, connection); });
        QTimer::singleShot(ConnectionTimeoutMs, connection, [this, connection] { drop(connection); });
        readMessage(q, connection);
    }
}

void QtSingleApplication::Private::readMessage(QtSingleApplication *q, Connection *connection)
{
    // Only what the frame needs is read: the header, then its payload.
    QByteArray &received = connection->received;
    SingleInstanceFrame frame;
    for (;;) {
        frame = readSingleInstanceFrame(received);
        if (frame.status == SingleInstanceFrame::Complete)
            break;
        if (frame.status == SingleInstanceFrame::Invalid) {
            drop(connection);
            return;
        }
        char buffer[4096];
        const size_t asked = size_t(qMin<qint64>(frame.missing, sizeof buffer));
        const size_t n = readFully(connection->fd, buffer, asked);
        received.append(buffer, int(n));
        if (n == asked)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return; // the rest comes later
        drop(connection); // closed or failed before a whole frame
        return;
    }

    // One byte into a fresh socket's empty buffer: never blocks.
    (void)::send(connection->fd, &AckByte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    drop(connection);

    emit q->messageReceived(frame.message);
    if (activateOnMessage)
        frame.context.activate(window);
}

void QtSingleApplication::Private::drop(Connection *connection)
{
    if (!connections.removeOne(connection))
        return;
    // Called from the connection's own notifier or timer: it goes once the
    // event loop is back, and hears nothing meanwhile.
    connection->notifier.setEnabled(false);
    QObject::disconnect(&connection->notifier, nullptr, nullptr, nullptr);
    connection->deleteLater();
}

// GUIenabled is kept for the interface's sake: a Qt 5 QApplication always has
// a GUI, and its third constructor argument is not a flag of that kind.
QtSingleApplication::QtSingleApplication(int &argc, char **argv, bool GUIenabled)
    : QApplication(argc, argv), d(new Private)
{
    Q_UNUSED(GUIenabled)

    const uid_t uid = ::geteuid();
    QString path = QFileInfo(applicationFilePath()).canonicalFilePath();
    if (path.isEmpty())
        path = applicationFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha256).toHex();
    d->id = QStringLiteral("%1-%2-%3")
                .arg(safeName(QFileInfo(path).fileName()), QString::fromLatin1(hash.left(16)))
                .arg(uid);

    const QString dir = singleInstanceRuntimeDir(qEnvironmentVariable("XDG_RUNTIME_DIR"),
                                                 QStringLiteral("/tmp"), QDir::homePath());
    if (dir.isEmpty())
        return; // no private place: run on our own rather than not at all

    const QString base = dir + QLatin1Char('/') + d->id;
    d->socketPath = QFile::encodeName(base + QStringLiteral(".socket"));
    d->lockPath = QFile::encodeName(base + QStringLiteral(".lock"));
    d->lockFd = takeLock(d->lockPath, &d->running);
    if (d->lockFd < 0)
        return;

    // We are the primary.
    d->listenFd = listenOn(d->socketPath);
    if (d->listenFd < 0)
        return;
    d->listening = new QSocketNotifier(d->listenFd, QSocketNotifier::Read, this);
    connect(d->listening, &QSocketNotifier::activated, this, [this] { d->acceptConnections(this); });
}

QtSingleApplication::~QtSingleApplication()
{
    releaseInstance();
    delete d;
}

void QtSingleApplication::releaseInstance()
{
    // The socket goes before the lock: once the lock is free a new primary
    // may listen on the same name, and removing the file then would remove
    // its socket.
    if (d->listenFd >= 0) {
        delete d->listening;
        d->listening = nullptr;
        ::close(d->listenFd);
        ::unlink(d->socketPath.constData());
        d->listenFd = -1;
    }
    qDeleteAll(d->connections);
    d->connections.clear();
    if (d->lockFd >= 0)
        releaseLock(d->lockPath, d->lockFd);
    d->lockFd = -1;
}

bool QtSingleApplication::isRunning() const
{
    return d->running;
}

bool QtSingleApplication::sendMessage(const QString &message, int timeout)
{
    if (!d->running)
        return false;
    const QByteArray frame = singleInstanceFrame(message, LaunchContext::ofThisStart());
    if (frame.isEmpty())
        return false;

    sockaddr_un address;
    if (!socketAddress(d->socketPath, &address))
        return false;
    const QDeadlineTimer deadline(timeout);
    int fd = -1;
    // The primary may hold the lock but not listen yet, or have a full
    // queue of connections (a Unix socket that is not blocking says so at
    // once instead of waiting): keep trying.
    for (;;) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
            break;
        ::close(fd);
        if (deadline.hasExpired())
            return false;
        const qint64 left = deadline.remainingTime();
        QThread::msleep(left < 0 ? ConnectRetryMs : qMin<qint64>(ConnectRetryMs, left));
    }

    bool delivered = false;
    qint64 written = 0;
    while (written < frame.size()) {
        written += qint64(sendFully(fd, frame.constData() + written, size_t(frame.size() - written)));
        if (written < frame.size()
            && ((errno != EAGAIN && errno != EWOULDBLOCK) || !waitFor(fd, POLLOUT, deadline)))
            break;
    }
    while (written == frame.size()) {
        char ack = 0;
        if (readFully(fd, &ack, 1) == 1) {
            delivered = ack == AckByte;
            break;
        }
        if ((errno != EAGAIN && errno != EWOULDBLOCK) || !waitFor(fd, POLLIN, deadline))
            break;
    }
    ::close(fd);
    return delivered;
}

QString QtSingleApplication::id() const
{
    return d->id;
}

void QtSingleApplication::setActivationWindow(QWidget *window, bool activateOnMessage)
{
    d->window = window;
    d->activateOnMessage = activateOnMessage;
}
