#pragma once

#include "launchcontext.h"

#include <QByteArray>
#include <QString>

// What the primary makes of the bytes a client has sent so far.  A frame is
// the length of its payload as a 32-bit big-endian number, then the payload:
// the message in UTF-8, then, when the sender has one, a NUL and its launch
// context (LaunchContext::encode).  A primary that knows nothing of the
// context takes the whole payload for the message, and one that does takes a
// payload without a NUL for a message without context.  A payload longer
// than 64 KiB makes the frame invalid.
struct SingleInstanceFrame
{
    enum Status { Incomplete, Complete, Invalid };
    Status status = Incomplete;
    qint64 missing = 0;            // bytes still to read while incomplete
    QString message;
    LaunchContext context;
};
SingleInstanceFrame readSingleInstanceFrame(const QByteArray &received);

// The frame that carries `message` and `context`; empty when it is too long.
QByteArray singleInstanceFrame(const QString &message, const LaunchContext &context);
