#include "qtsingleapplication.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QtEndian>

#include <cerrno>
#include <climits>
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
    QLockFile *lock = nullptr;        // held by the primary only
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
    d->lock = new QLockFile(base + QStringLiteral(".lock"));
    // Never judge a lock by its age: a primary runs for days without touching
    // it.  A lock whose owner process is gone is still taken over.
    d->lock->setStaleLockTime(0);
    if (!d->lock->tryLock(0)) {
        d->running = d->lock->error() == QLockFile::LockFailedError;
        delete d->lock;
        d->lock = nullptr;
        return;
    }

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
    if (d->lock)
        d->lock->unlock();
    delete d->lock;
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
