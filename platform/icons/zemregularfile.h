#pragma once

#include <QByteArray>
#include <QString>

// Reads the file `path` whole into *data when it is a regular file of at
// most `maxBytes`.  A FIFO, socket or device in its place (or a link to
// one) is opened without waiting and refused: open() would wait for a
// FIFO's writer, and a device may never end.  Returns whether it was read.
// Safe on any thread.
bool zemReadRegularFile(const QString &path, qint64 maxBytes, QByteArray *data);

// Opens `path` for reading as above and returns the descriptor, or -1 when
// it is no regular file; *size is its size.
int zemOpenRegularFile(const QString &path, qint64 *size);
