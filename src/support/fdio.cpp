/*
 * Moves a whole buffer through a descriptor: three thin wrappers each hand one shared loop a
 * lambda around their system call, and the loop alone decides whether to go on, retry or stop.
 */
#include "fdio.h"

#include <cerrno>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

template <typename Transfer>
std::size_t whole(std::size_t size, Transfer transfer)
{
    std::size_t done = 0;
    while (done < size) {
        // After 4 of 10 bytes, the next call gets offset 4 and 6 left.
        const ssize_t n = transfer(done, size - done);
        if (n > 0) {
            done += std::size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // A call that returns 0 leaves errno alone, so an older error would pass for the reason.
        if (n == 0)
            errno = 0;
        break;
    }
    return done;
}

} // namespace

std::size_t readFully(int fd, void *data, std::size_t size)
{
    return whole(size, [fd, data](std::size_t done, std::size_t left) {
        return ::read(fd, static_cast<char *>(data) + done, left);
    });
}

std::size_t writeFully(int fd, const void *data, std::size_t size)
{
    return whole(size, [fd, data](std::size_t done, std::size_t left) {
        return ::write(fd, static_cast<const char *>(data) + done, left);
    });
}

std::size_t sendFully(int fd, const void *data, std::size_t size)
{
    return whole(size, [fd, data](std::size_t done, std::size_t left) {
        return ::send(fd, static_cast<const char *>(data) + done, left, MSG_NOSIGNAL);
    });
}
