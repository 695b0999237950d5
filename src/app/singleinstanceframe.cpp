/*
 * Packs a message and its launch context into a length-prefixed frame and parses it back; the
 * reader keeps no state and starts from the first byte on each call.
 */
#include "singleinstanceframe.h"

#include <QtEndian>

namespace {

constexpr int HeaderSize = 4;
constexpr int MaxPayload = 64 * 1024;

} // namespace

SingleInstanceFrame readSingleInstanceFrame(const QByteArray &received)
{
    SingleInstanceFrame frame;
    if (received.size() < HeaderSize) {
        frame.missing = HeaderSize - received.size();
        return frame;
    }
    const quint32 length = qFromBigEndian<quint32>(received.constData());
    // Bytes past the declared end also make the frame invalid.
    if (length > quint32(MaxPayload) || received.size() > HeaderSize + qint64(length)) {
        frame.status = SingleInstanceFrame::Invalid;
        return frame;
    }
    // With a length of 2 and just the header received, 4 + 2 - 4 leaves 2 bytes missing.
    frame.missing = HeaderSize + qint64(length) - received.size();
    if (frame.missing > 0)
        return frame;

    frame.status = SingleInstanceFrame::Complete;
    const QByteArray payload = received.mid(HeaderSize);
    // Only the first NUL splits; later ones stay in the context's bytes.
    const int end = payload.indexOf('\0');
    frame.message = QString::fromUtf8(payload.left(end < 0 ? payload.size() : end));
    if (end >= 0)
        frame.context = LaunchContext::decode(payload.mid(end + 1));
    return frame;
}

QByteArray singleInstanceFrame(const QString &message, const LaunchContext &context)
{
    QByteArray payload = message.toUtf8();
    const QByteArray extra = context.encode();
    if (!extra.isEmpty())
        payload += '\0' + extra;
    // The limit counts the context too, and matches what the reader accepts.
    if (payload.size() > MaxPayload)
        return QByteArray();
    QByteArray frame(HeaderSize, '\0');
    qToBigEndian<quint32>(quint32(payload.size()), frame.data());
    return frame + payload;
}
