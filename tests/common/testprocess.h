#pragma once

// Programs a test starts as real processes: a QProcess whose child dies with
// the test, its end, and a run whose standard output is read line by line.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QStringList>

#include <signal.h>
#include <sys/prctl.h>

namespace zemtest {

// A QProcess whose child the kernel kills should the test die first.
class ChildProcess : public QProcess
{
protected:
    void setupChildProcess() override { ::prctl(PR_SET_PDEATHSIG, SIGKILL); }
};

// Ends a process this test started, by its id, and reaps it.
inline void end(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

// One run of a program with its standard output collected line by line;
// ended with the object.
class Run
{
public:
    explicit Run(const QProcessEnvironment &env) { process.setProcessEnvironment(env); }
    ~Run() { end(process); }

    void start(const QString &program, const QStringList &args)
    {
        clock.start();
        process.start(program, args);
    }

    // The `nth` line starting with `prefix`, waiting up to `ms` for it; empty
    // when it did not come.
    QByteArray waitForLine(const QByteArray &prefix, int ms, int nth = 1)
    {
        const QDeadlineTimer deadline(ms);
        for (;;) {
            int seen = 0;
            for (const QByteArray &line : lines()) {
                if (line.startsWith(prefix) && ++seen == nth)
                    return line;
            }
            if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
                return QByteArray();
            process.waitForReadyRead(int(qBound<qint64>(1, deadline.remainingTime(), 100)));
        }
    }

    // The whole lines so far.
    QList<QByteArray> lines()
    {
        output += process.readAllStandardOutput();
        QList<QByteArray> result = output.split('\n');
        result.removeLast(); // incomplete or empty
        return result;
    }

    QList<QByteArray> linesStartingWith(const QByteArray &prefix)
    {
        QList<QByteArray> result;
        for (const QByteArray &line : lines()) {
            if (line.startsWith(prefix))
                result << line;
        }
        return result;
    }

    bool finished(int ms)
    {
        return process.state() == QProcess::NotRunning || process.waitForFinished(ms);
    }

    // True when the process ends with `code` within `ms` from now.
    bool exited(int code, int ms)
    {
        return finished(ms) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == code;
    }

    // True when the process ends with `code` within `ms` of its start.
    bool exitsWithin(int code, int ms)
    {
        const qint64 left = ms - clock.elapsed();
        return left > 0 && exited(code, int(left));
    }

    ChildProcess process;
    QElapsedTimer clock;
    QByteArray output;
};

} // namespace zemtest
