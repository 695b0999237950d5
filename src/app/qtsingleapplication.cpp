#include "qtsingleapplication.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QtEndian>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

// Messages travel as a frame: the length of the UTF-8 text as a 32-bit
// big-endian number, then the text.  Once the whole frame is in, the primary
// answers with one acknowledgement byte and closes the connection, so the
// sender knows the message was delivered.
//
// The primary never blocks on a client: it reads in readyRead, drops a
// connection whose frame is longer than MaxMessageSize, drops any connection
// still open after ConnectionTimeoutMs, and keeps at most MaxConnections open
// at once (a new one pushes out the oldest).
namespace {

constexpr int MaxMessageSize = 64 * 1024;
constexpr int HeaderSize = 4;
constexpr int ConnectionTimeoutMs = 2000;
constexpr int MaxConnections = 32;
constexpr int ConnectRetryMs = 50;
constexpr char AckByte = '\x06';

// Accepts `path` as the user's private folder, creating it when missing: a
// real directory (not a symbolic link) owned by us that nobody else may enter.
bool makePrivateDir(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st;
    if (::lstat(native.constData(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0)
        return false;
    // Only the owner bits can be short here (a strict umask, or a folder the
    // user narrowed); nobody else could have entered it, so mend them.
    if ((st.st_mode & 0700) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

bool isUsableRuntimeDir(const QString &path)
{
    if (!QDir::isAbsolutePath(path))
        return false;
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0
        && (st.st_mode & 0700) == 0700;
}

bool peerIsCurrentUser(const QLocalSocket *socket)
{
    const qintptr fd = socket->socketDescriptor();
    if (fd < 0)
        return false;
    struct ucred cred;
    socklen_t length = sizeof cred;
    if (::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0
        || length != sizeof cred)
        return false;
    return cred.uid == ::geteuid();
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

// Takes the lock file at `path` for as long as the process lives: an
// exclusive flock() on the open file, and a record lock for file systems
// shared over a network, as Qt's QLockFile takes them.  The system lets go
// of both when the process ends, however it ends, so a lock left by a killed
// primary is simply taken over and a lock is never judged by its age.  The
// holder removes the file before it lets go (releaseLock), so a lock taken
// on a file that is no longer at `path` is let go and taken again.  The file
// tells who holds it, in the form QLockFile writes (process id, program,
// host).  Returns the open file, or -1 with *heldElsewhere telling whether
// another process holds the lock or the file could not be used.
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
        if (::ftruncate(fd, 0) == 0) {
            qint64 written = 0;
            while (written < owner.size()) {
                const ssize_t n = ::write(fd, owner.constData() + written, size_t(owner.size() - written));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break; // the lock holds all the same
                written += n;
            }
        }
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

int remainingMs(const QDeadlineTimer &deadline)
{
    const qint64 left = deadline.remainingTime();
    return left < 0 ? -1 : int(qMin<qint64>(left, INT_MAX));
}

} // namespace

QString singleInstanceRuntimeDir(const QString &xdgRuntimeDir, const QString &tmpRoot,
                                 const QString &homeDir)
{
    if (isUsableRuntimeDir(xdgRuntimeDir))
        return QDir::cleanPath(xdgRuntimeDir);

    if (QDir::isAbsolutePath(tmpRoot)) {
        const QString dir = QDir::cleanPath(
            tmpRoot + QStringLiteral("/zempanel-") + QString::number(::geteuid()));
        if (makePrivateDir(dir))
            return dir;
    }

    if (QDir::isAbsolutePath(homeDir)) {
        const QString cache = QDir::cleanPath(homeDir + QStringLiteral("/.cache"));
        ::mkdir(QFile::encodeName(cache).constData(), 0700); // may exist already
        const QString dir = cache + QStringLiteral("/zempanel-runtime");
        if (makePrivateDir(dir))
            return dir;
    }
    return QString();
}

class QtSingleApplication::Private
{
public:
    void acceptConnections(QtSingleApplication *q);
    void readMessage(QtSingleApplication *q, QLocalSocket *socket);
    void drop(QLocalSocket *socket);

    QString id;
    QString serverName;               // full path of the socket; empty without a folder
    QByteArray lockPath;
    int lockFd = -1;                  // the lock file, open in the primary only
    QLocalServer *server = nullptr;   // the primary's, when it could listen
    bool running = false;             // another process is the primary
    QPointer<QWidget> window;
    bool activateOnMessage = false;
    QList<QLocalSocket *> connections; // open client connections, oldest first
};

void QtSingleApplication::Private::acceptConnections(QtSingleApplication *q)
{
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        if (!peerIsCurrentUser(socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        while (connections.size() >= MaxConnections)
            drop(connections.first());
        connections.append(socket);

        socket->setReadBufferSize(HeaderSize + MaxMessageSize);
        QObject::connect(socket, &QObject::destroyed, server,
                         [this, socket] { connections.removeOne(socket); });
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket,
                         [this, q, socket] { readMessage(q, socket); });
        QTimer::singleShot(ConnectionTimeoutMs, socket, [this, socket] { drop(socket); });
        if (socket->bytesAvailable() > 0)
            readMessage(q, socket);
    }
}

void QtSingleApplication::Private::readMessage(QtSingleApplication *q, QLocalSocket *socket)
{
    if (socket->bytesAvailable() < HeaderSize)
        return;
    uchar header[HeaderSize];
    if (socket->peek(reinterpret_cast<char *>(header), HeaderSize) != HeaderSize)
        return;
    const quint32 length = qFromBigEndian<quint32>(header);
    if (length > quint32(MaxMessageSize)) {
        drop(socket);
        return;
    }
    if (socket->bytesAvailable() < HeaderSize + qint64(length))
        return;

    socket->skip(HeaderSize);
    const QString message = QString::fromUtf8(socket->read(length));
    QObject::disconnect(socket, &QLocalSocket::readyRead, nullptr, nullptr);
    socket->write(&AckByte, 1);
    socket->disconnectFromServer(); // after the ack is written

    emit q->messageReceived(message);
    if (activateOnMessage)
        q->activateWindow();
}

void QtSingleApplication::Private::drop(QLocalSocket *socket)
{
    connections.removeOne(socket);
    QObject::disconnect(socket, nullptr, nullptr, nullptr);
    socket->abort();
    socket->deleteLater();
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
    d->serverName = base + QStringLiteral(".socket");
    d->lockPath = QFile::encodeName(base + QStringLiteral(".lock"));
    d->lockFd = takeLock(d->lockPath, &d->running);
    if (d->lockFd < 0)
        return;

    // We are the primary.  A socket left by a primary that was killed would
    // keep listen() from working.
    QLocalServer::removeServer(d->serverName);
    d->server = new QLocalServer;
    d->server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!d->server->listen(d->serverName)) {
        delete d->server;
        d->server = nullptr;
        return;
    }
    connect(d->server, &QLocalServer::newConnection, this,
            [this] { d->acceptConnections(this); });
}

QtSingleApplication::~QtSingleApplication()
{
    // The socket goes before the lock: once the lock is free a new primary
    // may listen on the same name, and closing would remove its socket.
    if (d->server) {
        d->server->close();
        delete d->server;
    }
    if (d->lockFd >= 0)
        releaseLock(d->lockPath, d->lockFd);
    delete d;
}

bool QtSingleApplication::isRunning() const
{
    return d->running;
}

bool QtSingleApplication::sendMessage(const QString &message, int timeout)
{
    if (!d->running)
        return false;
    const QByteArray payload = message.toUtf8();
    if (payload.size() > MaxMessageSize)
        return false;

    const QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    // The primary may hold the lock but not listen yet: keep trying.
    for (;;) {
        socket.connectToServer(d->serverName);
        if (socket.waitForConnected(remainingMs(deadline)))
            break;
        socket.abort();
        if (deadline.hasExpired())
            return false;
        const int left = remainingMs(deadline);
        QThread::msleep(left < 0 ? ConnectRetryMs : qMin(ConnectRetryMs, left));
    }

    QByteArray frame(HeaderSize, '\0');
    qToBigEndian<quint32>(quint32(payload.size()), frame.data());
    frame += payload;
    if (socket.write(frame) != frame.size())
        return false;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remainingMs(deadline)))
            return false;
    }
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(remainingMs(deadline)))
            return false;
    }
    char ack = 0;
    const bool delivered = socket.read(&ack, 1) == 1 && ack == AckByte;
    socket.abort();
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

QWidget *QtSingleApplication::activationWindow() const
{
    return d->window;
}

void QtSingleApplication::activateWindow()
{
    QWidget *window = d->window;
    if (!window)
        return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
