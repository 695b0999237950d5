/*
 * Judges folders by owner and permission bits, against the effective user. open() does the real
 * work and hands back a descriptor its caller must close; make() runs it and keeps only the
 * verdict. isPrivate() and isTrusted() look by path and change nothing.
 */
#include "ownfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int OwnFolder::open(int dirFd, const char *name, bool create, Reach reach)
{
    // EEXIST is no failure: whatever already bears the name is judged by the checks below.
    if (create && ::mkdirat(dirFd, name, 0700) != 0 && errno != EEXIST)
        return -1;
    const int fd = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    // Write permission for group or others (022) is refused rather than mended, since they could
    // already have changed the contents.
    bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
              && (st.st_mode & 022) == 0;
    if (ok) {
        const mode_t mode = st.st_mode & 07777;
        // With OthersMayRead, 0555 becomes 0755; with OwnerOnly, 02755 becomes 0700.
        const mode_t wanted = reach == OwnerOnly ? 0700 : mode | 0700;
        ok = mode == wanted || ::fchmod(fd, wanted) == 0;
    }
    if (!ok) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool OwnFolder::make(const QString &path)
{
    const int fd = open(AT_FDCWD, QFile::encodeName(path).constData(), true, OwnerOnly);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool OwnFolder::isPrivate(const QString &path)
{
    if (!QDir::isAbsolutePath(path))
        return false;
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0
        && (st.st_mode & 0700) == 0700;
}

bool OwnFolder::isTrusted(const QString &dir)
{
    const QString canonical = QFileInfo(dir).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    const uid_t uid = ::geteuid();
    QString path = canonical;
    for (bool first = true;; first = false) {
        struct stat st;
        if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            return false;
        if (st.st_uid != 0 && st.st_uid != uid)
            return false;
        const bool othersWrite = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
        // The sticky exception is for parents only: a folder with mode 1777 passes above `dir` but
        // fails as `dir` itself.
        if (othersWrite && (first || !(st.st_mode & S_ISVTX)))
            return false;
        if (path == QLatin1String("/"))
            return true;
        path = QFileInfo(path).path();
    }
}
