/*
 * Opens and reads files only after checking, on the open descriptor itself, that they are regular.
 */
#include "zemregularfile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int zemOpenRegularFile(const QString &path, qint64 *size)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat st;
    // Asking the descriptor, not the path, means a file swapped in after open() cannot change the
    // answer.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    *size = qint64(st.st_size);
    return fd;
}

bool zemReadRegularFile(const QString &path, qint64 maxBytes, QByteArray *data)
{
    qint64 size = 0;
    const int fd = zemOpenRegularFile(path, &size);
    if (fd < 0)
        return false;
    // Checked before the buffer is sized, so an oversized file costs no memory.
    bool ok = size <= maxBytes;
    if (ok) {
        data->resize(int(size));
        qint64 done = 0;
        while (done < size) {
            const ssize_t n = ::read(fd, data->data() + done, size_t(size - done));
            if (n < 0 && errno == EINTR)
                continue;
            // Zero is an early end of file.
            if (n <= 0)
                break;
            done += n;
        }
        // A file that shrank meanwhile is not read whole.
        ok = done == size;
    }
    ::close(fd);
    // A failed read leaves no partial bytes behind.
    if (!ok)
        data->clear();
    return ok;
}
