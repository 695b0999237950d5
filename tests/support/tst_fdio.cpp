#include "fdio.h"

#include <QtTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

void ignoreSignal(int) {}

// A pipe whose two ends are closed with it.
struct Pipe
{
    int fd[2] = {-1, -1};
    Pipe() { QVERIFY(::pipe2(fd, O_CLOEXEC) == 0); }
    ~Pipe() { closeEnd(0); closeEnd(1); }
    void closeEnd(int end)
    {
        if (fd[end] >= 0)
            ::close(fd[end]);
        fd[end] = -1;
    }
};

} // namespace

class TestFdio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A signal that interrupts a blocked read() or write() (no SA_RESTART).
        struct sigaction action = {};
        action.sa_handler = ignoreSignal;
        QVERIFY(::sigaction(SIGUSR1, &action, nullptr) == 0);
        ::signal(SIGPIPE, SIG_IGN);
    }

    // The whole block arrives although the other end hands it over in small
    // pieces, now and then, while the reading thread's calls are
    // interrupted by a signal over and over.
    void wholeAcrossShortAndInterruptedCalls_data()
    {
        QTest::addColumn<bool>("interrupted");
        QTest::newRow("short reads") << false;
        QTest::newRow("short reads, interrupted") << true;
    }
    void wholeAcrossShortAndInterruptedCalls()
    {
        QFETCH(bool, interrupted);
        Pipe pipe;
        QByteArray sent(300 * 1024, '\0');
        for (int i = 0; i < sent.size(); ++i)
            sent[i] = char(i * 7 + i / 251);

        std::atomic<bool> done{false};
        const pthread_t reader = ::pthread_self();
        std::thread writer([&pipe, data = sent.constData(), size = sent.size()] {
            for (int at = 0; at < size; at += 50 * 1024) {
                QThread::msleep(5);
                if (::write(pipe.fd[1], data + at, 50 * 1024) != 50 * 1024)
                    break; // the reader finds the block short
            }
        });
        std::thread signaller([&] {
            while (interrupted && !done) {
                ::pthread_kill(reader, SIGUSR1);
                QThread::usleep(200);
            }
        });
        QByteArray received(sent.size(), '\0');
        const size_t n = readFully(pipe.fd[0], received.data(), size_t(received.size()));
        done = true;
        pipe.closeEnd(0); // a writer still writing is told so
        writer.join();
        signaller.join();
        QCOMPARE(n, size_t(sent.size()));
        QVERIFY(received == sent);
    }

    // A write into a full pipe is interrupted too, and goes on: the reader
    // leaves the pipe full for a while between its reads.
    void writeInterrupted()
    {
        Pipe pipe;
        const QByteArray sent(256 * 1024, 'w');
        std::atomic<bool> done{false};
        const pthread_t writerThread = ::pthread_self();
        QByteArray received;
        std::thread reader([&] {
            char buffer[8192];
            for (;;) {
                QThread::msleep(5);
                const ssize_t n = ::read(pipe.fd[0], buffer, sizeof buffer);
                if (n <= 0)
                    break;
                received.append(buffer, int(n));
            }
        });
        std::thread signaller([&] {
            while (!done) {
                ::pthread_kill(writerThread, SIGUSR1);
                QThread::usleep(200);
            }
        });
        const size_t n = writeFully(pipe.fd[1], sent.constData(), size_t(sent.size()));
        done = true;
        signaller.join();
        pipe.closeEnd(1);
        reader.join();
        QCOMPARE(n, size_t(sent.size()));
        QCOMPARE(received.size(), sent.size());
    }

    // What stops it short says why in errno: 0 at the end, EAGAIN when a
    // descriptor that does not block has nothing more for now.
    void stopsShort()
    {
        char buffer[16];
        {
            Pipe pipe;
            QCOMPARE(::write(pipe.fd[1], "abc", 3), ssize_t(3));
            pipe.closeEnd(1);
            QCOMPARE(readFully(pipe.fd[0], buffer, sizeof buffer), size_t(3));
            QCOMPARE(errno, 0);
        }
        {
            Pipe pipe;
            QVERIFY(::fcntl(pipe.fd[0], F_SETFL, O_NONBLOCK) == 0);
            QCOMPARE(::write(pipe.fd[1], "abc", 3), ssize_t(3));
            QCOMPARE(readFully(pipe.fd[0], buffer, sizeof buffer), size_t(3));
            QCOMPARE(errno, EAGAIN);
        }
        {
            int pair[2];
            QVERIFY(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) == 0);
            ::close(pair[1]);
            // No SIGPIPE ends the test: the failure is told instead.
            ::signal(SIGPIPE, SIG_DFL);
            QCOMPARE(sendFully(pair[0], "abc", 3), size_t(0));
            QCOMPARE(errno, EPIPE);
            ::signal(SIGPIPE, SIG_IGN);
            ::close(pair[0]);
        }
    }
};

QTEST_GUILESS_MAIN(TestFdio)
#include "tst_fdio.moc"
