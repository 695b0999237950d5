// The other end of the single-instance tests, started as a real process
// (some of the robustness tests start it as another user).  Its name is
// short: the socket's path, which holds it, must fit a socket address.
//
//   peer app <lifetime-ms> [message]
//       A later start sends `message` (default "raise") to the primary,
//       prints "true" or "false" for the delivery and exits with 1.  The
//       primary shows a minimised activation window, prints
//       "primary <id> minimized=<0|1>", then
//       "message <text> minimized=<0|1> visible=<0|1>" for every message, and
//       quits on "quit" or when its lifetime is over.
//
//   peer primary
//       A primary with a window shown, for load: a later start sends "raise"
//       as above.  The primary prints "primary <id>", then "message <text>"
//       for every message ("message of <n> characters" for a long one).  A
//       timer ticks every 10 ms; on the line "gap" on standard input it
//       prints "gap <longest pause between two ticks in ms> ticks <count>"
//       for the time since the previous "gap" and starts measuring afresh.
//       It quits on "quit" or when standard input closes.
//
//   peer connect <socket> [message]
//       Connects to a primary's socket with no library in between, sends
//       the message framed as the primary expects it and prints what came
//       of it: "refused <errno>", "ack", "dropped" (closed without an
//       acknowledgement) or "silent" (nothing within 3 s).
//
//   peer squat <folder> <id>
//       Plays a primary of its own in <folder>: takes <id>.lock, listens on
//       <id>.socket, acknowledges every frame and prints "stolen <text>".
//       Prints "squatting" once set up; quits when standard input closes.
#include "qtsingleapplication.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <QtEndian>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray frame(const QByteArray &payload)
{
    QByteArray result(4, '\0');
    qToBigEndian<quint32>(quint32(payload.size()), result.data());
    return result + payload;
}

int connectMode(const char *path, const QByteArray &message)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        std::printf("refused %s\n", std::strerror(errno));
        return 0;
    }
    const QByteArray data = frame(message);
    if (::send(fd, data.constData(), size_t(data.size()), MSG_NOSIGNAL) != data.size()) {
        std::printf("dropped\n");
        return 0;
    }
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 3000) <= 0) {
        std::printf("silent\n");
        return 0;
    }
    char byte = 0;
    const ssize_t got = ::recv(fd, &byte, 1, 0);
    std::printf(got == 1 && byte == '\x06' ? "ack\n" : "dropped\n");
    ::close(fd);
    return 0;
}

int squatMode(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString base = QFile::decodeName(argv[2]) + QLatin1Char('/') + QFile::decodeName(argv[3]);
    QTextStream out(stdout);

    QLockFile lock(base + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) {
        out << "no lock " << lock.error() << Qt::endl;
        return 2;
    }
    QLocalServer server;
    server.setSocketOptions(QLocalServer::WorldAccessOption);
    if (!server.listen(base + QStringLiteral(".socket"))) {
        out << "no socket " << server.errorString() << Qt::endl;
        return 2;
    }
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        while (QLocalSocket *socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, &out] {
                if (socket->bytesAvailable() < 4)
                    return;
                socket->skip(4);
                out << "stolen " << socket->readAll() << Qt::endl;
                socket->write("\x06", 1);
                socket->disconnectFromServer();
            });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            QCoreApplication::quit();
    });
    out << "squatting" << Qt::endl;
    return app.exec();
}

// A later start: hands `message` to the primary and says whether it arrived.
int handOver(QtSingleApplication &app, const QString &message, QTextStream &out)
{
    const bool sent = app.sendMessage(message, 5000);
    out << (sent ? "true" : "false") << Qt::endl;
    return 1;
}

void activationWindow(QtSingleApplication &app, QWidget &window)
{
    window.resize(200, 100);
    app.setActivationWindow(&window, true);
}

int appMode(int argc, char **argv)
{
    QtSingleApplication app(argc, argv, true);
    const QStringList args = QCoreApplication::arguments();
    const int lifetime = args.value(2, QStringLiteral("10000")).toInt();
    const QString message = args.value(3, QStringLiteral("raise"));
    QTextStream out(stdout);
    if (app.isRunning())
        return handOver(app, message, out);

    QWidget window;
    activationWindow(app, window);
    window.showMinimized();

    // Queued, so the state is reported after the activation has run.
    QObject::connect(
        &app, &QtSingleApplication::messageReceived, &app,
        [&](const QString &text) {
            out << "message " << text << " minimized=" << int(window.isMinimized())
                << " visible=" << int(window.isVisible()) << Qt::endl;
            if (text == QLatin1String("quit"))
                QCoreApplication::quit();
        },
        Qt::QueuedConnection);
    QTimer::singleShot(lifetime, &app, &QCoreApplication::quit);

    out << "primary " << app.id() << " minimized=" << int(window.isMinimized()) << Qt::endl;
    return app.exec();
}

int primaryMode(int argc, char **argv)
{
    QtSingleApplication app(argc, argv, true);
    QTextStream out(stdout);
    if (app.isRunning())
        return handOver(app, QStringLiteral("raise"), out);

    QWidget window;
    activationWindow(app, window);
    window.show();

    QObject::connect(&app, &QtSingleApplication::messageReceived, &app, [&](const QString &text) {
        // Short, so that a flood cannot fill the pipe to the test.
        if (text.size() <= 64)
            out << "message " << text << Qt::endl;
        else
            out << "message of " << text.size() << " characters" << Qt::endl;
    });

    // The event loop's responsiveness: the longest pause between two ticks.
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    int ticks = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = qMax(longest, now - last);
        last = now;
        ++ticks;
    });

    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, int(got));
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray command = pending.left(end);
            pending.remove(0, end + 1);
            if (command == "gap") {
                // The pause up to now counts too.
                const qint64 now = clock.elapsed();
                out << "gap " << qMax(longest, now - last) << " ticks " << ticks << Qt::endl;
                last = now;
                longest = 0;
                ticks = 0;
            } else if (command == "quit") {
                QCoreApplication::quit();
            }
        }
    });

    out << "primary " << app.id() << Qt::endl;
    last = clock.elapsed();
    ticker.start();
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "connect" && argc >= 3)
        return connectMode(argv[2], argc >= 4 ? QByteArray(argv[3]) : QByteArray("raise"));
    if (mode == "squat" && argc >= 4)
        return squatMode(argc, argv);
    if (mode == "app")
        return appMode(argc, argv);
    if (mode == "primary")
        return primaryMode(argc, argv);
    std::fprintf(stderr, "usage: peer app <lifetime-ms> [message] | primary"
                         " | connect <socket> [message] | squat <folder> <id>\n");
    return 2;
}
