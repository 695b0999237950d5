#pragma once

// Small helpers that build fixture trees for the catalogue tests.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedPointer>
#include <QString>
#include <QStringList>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

inline bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

inline bool makeLink(const QString &target, const QString &link)
{
    return QFile::link(target, link);
}

inline bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

// Runs `work` on a thread of its own.  Should it still run after a few
// seconds, it is taken to wait in open() on one of `fifos`, which are then
// opened for writing so that it can go on.  Returns whether that happened.
template<typename Work>
bool blockedOnFifo(const QStringList &fifos, Work work)
{
    QScopedPointer<QThread> worker(QThread::create(work));
    worker->start();
    bool blocked = false;
    while (!worker->wait(3000)) {
        blocked = true;
        for (const QString &fifo : fifos) {
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    }
    return blocked;
}
