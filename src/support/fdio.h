#pragma once

#include <cstddef>

// Reading and writing a file descriptor whole: the call is repeated after
// a short transfer and after EINTR, until `size` bytes are moved, the end of
// the file is reached, or the descriptor fails.  Returns the bytes moved;
// when fewer than `size`, errno says why (0 at the end of the file, EAGAIN
// when a descriptor that does not block has nothing more for now).
std::size_t readFully(int fd, void *data, std::size_t size);
std::size_t writeFully(int fd, const void *data, std::size_t size);
// writeFully() for a socket, without SIGPIPE when the peer has gone.
std::size_t sendFully(int fd, const void *data, std::size_t size);
