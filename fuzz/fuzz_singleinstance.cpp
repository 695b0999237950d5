// The primary of the single instance fed arbitrary bytes by a client of the
// same user, over its real socket: the input's last byte sets the size of
// the pieces the rest is written in (the primary runs its event loop after
// each), then the client stops writing and waits for the answer.
//  - The primary answers with its acknowledgement byte, and reports the
//    message, exactly when the bytes begin with a whole frame: a 32-bit
//    big-endian length of at most 64 KiB, then that many bytes.  Otherwise
//    the connection is closed without an answer and nothing is reported.
//  - A reported message is the frame's text, when the frame holds no NUL.
//  - Every connection is closed again: no socket is left open.

#include "fuzzcheck.h"

#include "qtsingleapplication.h"

#include <QDir>
#include <QtEndian>

#include <fuzzer/FuzzedDataProvider.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QtSingleApplication *app = nullptr;
QByteArray socketPath;
QStringList *messages = nullptr;
int baselineSockets = 0;

// The sockets this process has open (libFuzzer itself opens pipes at times).
int openSockets()
{
    int n = 0;
    if (DIR *dir = ::opendir("/proc/self/fd")) {
        while (const dirent *entry = ::readdir(dir)) {
            char path[64];
            char target[64] = {};
            std::snprintf(path, sizeof path, "/proc/self/fd/%s", entry->d_name);
            if (::readlink(path, target, sizeof target - 1) > 0 && std::strncmp(target, "socket:", 7) == 0)
                ++n;
        }
        ::closedir(dir);
    }
    return n;
}

void runEventLoopOnce()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzEnvironment();
    // A folder of this process's own, so that harnesses run side by side
    // are each their own primary.
    char folder[] = "/tmp/zempanel-fuzz-XXXXXX";
    if (!::mkdtemp(folder))
        std::abort();
    qputenv("XDG_RUNTIME_DIR", folder);
    app = new QtSingleApplication(*argc, *argv, true);
    FUZZ_CHECK(!app->isRunning(), "another primary in a folder of our own");
    socketPath = QByteArray(folder) + '/' + QFile::encodeName(app->id()) + ".socket";
    messages = new QStringList;
    QObject::connect(app, &QtSingleApplication::messageReceived, [](const QString &m) { *messages << m; });
    runEventLoopOnce();
    baselineSockets = openSockets();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const size_t piece = 1 + input.ConsumeIntegral<uint8_t>() * 16;
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    messages->clear();

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    FUZZ_CHECK(fd >= 0, "socket");
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    FUZZ_CHECK(::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0,
               "connect: " + QByteArray(std::strerror(errno)));
    runEventLoopOnce();

    for (size_t at = 0; at < bytes.size(); at += piece) {
        const size_t n = std::min(piece, bytes.size() - at);
        if (::send(fd, bytes.data() + at, n, MSG_NOSIGNAL) != ssize_t(n))
            break; // the primary has closed the connection, or it is full
        runEventLoopOnce();
    }
    ::shutdown(fd, SHUT_WR);

    // The answer: the acknowledgement byte, or the end of the connection.
    char answer[2];
    ssize_t got = -1;
    for (int round = 0; round < 1000 && got < 0; ++round) {
        runEventLoopOnce();
        pollfd entry = {fd, POLLIN, 0};
        if (::poll(&entry, 1, round < 10 ? 0 : 1) == 1) {
            got = ::read(fd, answer, sizeof answer);
            if (got < 0 && errno == ECONNRESET)
                got = 0;
        }
    }
    ::close(fd);
    runEventLoopOnce();

    const QByteArray sent = QByteArray::fromStdString(bytes);
    const QByteArray context = "bytes " + sent.left(64).toHex() + (sent.size() > 64 ? "..." : "") + "\nsize "
                               + QByteArray::number(sent.size()) + " in pieces of " + QByteArray::number(qulonglong(piece));
    bool whole = false;
    QByteArray text;
    if (sent.size() >= 4) {
        const quint32 length = qFromBigEndian<quint32>(sent.constData());
        whole = length <= 64 * 1024 && quint32(sent.size() - 4) >= length;
        text = sent.mid(4, int(qMin<quint32>(length, 64 * 1024)));
    }
    FUZZ_CHECK(got >= 0, context + "\nno answer and the connection still open");
    FUZZ_CHECK((got == 1 && answer[0] == '\x06') == whole,
               context + "\nanswer of " + QByteArray::number(qlonglong(got)) + " bytes");
    FUZZ_CHECK(messages->size() == (whole ? 1 : 0), context);
    if (whole && !text.contains('\0'))
        FUZZ_CHECK(messages->first() == QString::fromUtf8(text), context + "\nreported " + fuzzQuote(messages->first()));
    const int sockets = openSockets();
    FUZZ_CHECK(sockets == baselineSockets, context + "\nopen sockets " + QByteArray::number(sockets) + ", were "
                                               + QByteArray::number(baselineSockets));
    return 0;
}
