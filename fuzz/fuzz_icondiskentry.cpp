// The icon disk cache's entry reader fed arbitrary bytes: it accepts only
// what its writer writes.  Whatever it takes for an entry is an image no
// larger than the size asked for, in a kept format, with a file path, and
// written again it gives the same bytes.

#include "fuzzcheck.h"

#include "zemicondiskcache.h"

#include <QImage>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QByteArray path;
    QSize asked;
    const QImage image = ZemIconDiskCache::decodeEntry(bytes, &path, &asked);
    if (image.isNull())
        return 0;
    FUZZ_CHECK(image.width() <= asked.width() && image.height() <= asked.height(),
               QByteArray::number(image.width()) + "x" + QByteArray::number(image.height()));
    FUZZ_CHECK(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied,
               QByteArray::number(int(image.format())));
    FUZZ_CHECK(!path.isEmpty(), "no path");
    FUZZ_CHECK(ZemIconDiskCache::encodeEntry(path, asked, image) == bytes, "written again, other bytes");
    return 0;
}
