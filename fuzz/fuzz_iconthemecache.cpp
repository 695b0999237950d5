// The icon-theme.cache reader fed arbitrary bytes: a lookup ends, whatever
// the hash chains and offsets say, and gives no more folders than a cache
// may list.  The names looked up are the fixed few below and the strings
// the input holds.

#include "fuzzcheck.h"

#include "zemiconthemecache.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const std::unique_ptr<ZemIconThemeCache> cache = ZemIconThemeCache::fromContents(bytes);
    QStringList names{QStringLiteral("zem-tool"), QStringLiteral("a"), QStringLiteral("zem-tool-more")};
    for (const QByteArray &piece : bytes.split('\0')) {
        if (!piece.isEmpty() && piece.size() <= 64 && names.size() < 32)
            names.append(QString::fromUtf8(piece));
    }
    for (const QString &name : qAsConst(names)) {
        const bool valid = cache->isValid();
        const QVector<ZemIconThemeCache::Listed> listed = cache->lookUp(name);
        FUZZ_CHECK(valid || listed.isEmpty(), fuzzQuote(name));
        FUZZ_CHECK(listed.size() <= int(ZemIconThemeCache::MaxFolders), QByteArray::number(listed.size()));
    }
    return 0;
}
