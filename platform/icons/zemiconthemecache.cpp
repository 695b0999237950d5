/*
 * Maps a theme's icon cache into memory, or takes its bytes from a caller, and answers which
 * folders hold an icon. Loading checks the version and collects the folder list, whose order
 * matters because lookups refer to folders by index. Numbers are read through read16() and
 * read32(), which clear m_valid on a bad offset and return 0 from then on. A lookup can clear it
 * too, so findIn() asks isValid() again afterwards.
 */
#include "zemiconthemecache.h"

#include "zemregularfile.h"

#include <QDateTime>
#include <QFileInfo>

#include <climits>
#include <cstring>

#include <unistd.h>

namespace {

// The flags of an image in the cache: the folder holds name.svg, name.png.
constexpr quint16 HasSvg = 1 << 1;
constexpr quint16 HasPng = 1 << 2;

} // namespace

ZemIconThemeCache::ZemIconThemeCache(const QString &themeDir)
{
    const QFileInfo info(themeDir + QLatin1String("/icon-theme.cache"));
    if (!info.exists() || info.lastModified() < QFileInfo(themeDir).lastModified())
        return;
    // A FIFO in its place is not waited on.
    qint64 size = 0;
    const int fd = zemOpenRegularFile(info.filePath(), &size);
    if (fd < 0)
        return;
    // From a successful open on, m_file owns the descriptor; until then it must be closed here.
    if (!m_file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return;
    }
    // Offsets in the format are 32-bit, so nothing beyond that range is mapped. An empty file is
    // not mapped and stays invalid.
    m_size = quint32(qMin<qint64>(size, UINT_MAX));
    m_data = m_size ? m_file.map(0, m_size) : nullptr;
    if (m_data)
        readFolders(themeDir, info.lastModified());
}

std::unique_ptr<ZemIconThemeCache> ZemIconThemeCache::fromContents(const QByteArray &contents)
{
    std::unique_ptr<ZemIconThemeCache> cache(new ZemIconThemeCache);
    // m_data points into these bytes, so the cache keeps its own reference to them.
    cache->m_contents = contents;
    cache->m_size = quint32(qMin<qint64>(contents.size(), UINT_MAX));
    cache->m_data = reinterpret_cast<const uchar *>(cache->m_contents.constData());
    if (cache->m_size)
        cache->readFolders(QString(), QDateTime());
    return cache;
}

void ZemIconThemeCache::readFolders(const QString &themeDir, const QDateTime &cacheTime)
{
    // Set before the first read, since the read functions refuse everything while it is false.
    m_valid = true;
    if (read16(0) != 1) { // major version
        m_valid = false;
        return;
    }
    const quint32 dirList = read32(8);
    // If either read fails the count is 0 and m_valid is false, so the loop below does not run.
    const quint32 dirCount = read32(dirList);
    if (dirCount > MaxFolders)
        m_valid = false;
    for (quint32 i = 0; m_valid && i < dirCount; ++i) {
        const quint32 offset = read32(dirList + 4 + 4 * i);
        const char *dir = string(offset);
        if (!dir) {
            m_valid = false;
            break;
        }
        m_dirs.append(QString::fromUtf8(dir));
        if (!themeDir.isNull() && cacheTime < QFileInfo(themeDir + QLatin1Char('/') + m_dirs.last()).lastModified())
            m_valid = false;
    }
}

QVector<ZemIconThemeCache::Listed> ZemIconThemeCache::lookUp(const QString &name)
{
    QVector<Listed> dirs;
    if (!m_valid || name.isEmpty())
        return dirs;
    const QByteArray key = name.toUtf8();
    const quint32 hashTable = read32(4);
    const quint32 buckets = read32(hashTable);
    // Zero buckets would make the modulo below divide by zero.
    if (!m_valid || buckets == 0) {
        m_valid = false;
        return dirs;
    }
    quint32 node = read32(hashTable + 4 + (hash(key.constData()) % buckets) * 4);
    // A node past the end ends the chain; a damaged cache could link its
    // nodes in a ring.
    for (int steps = 0; m_valid && node > 0 && m_size >= 12 && node <= m_size - 12; ++steps) {
        if (steps == MaxChain) {
            m_valid = false;
            break;
        }
        const char *nodeName = string(read32(node + 4));
        // A name offset outside the file gives null, and the node is passed over.
        if (nodeName && std::strcmp(nodeName, key.constData()) == 0) {
            const quint32 images = read32(node + 8);
            const quint32 imageCount = read32(images);
            // The cache tool lists each folder of a name once.
            if (imageCount > quint32(m_dirs.size())) {
                m_valid = false;
                return QVector<Listed>();
            }
            for (quint32 i = 0; m_valid && i < imageCount; ++i) {
                // Entries are 8 bytes after a 4-byte count: with images at 100, entry 2 has its
                // index at 120 and its flags at 122.
                const quint32 dirIndex = read16(images + 4 + 8 * i);
                if (dirIndex >= quint32(m_dirs.size())) {
                    m_valid = false;
                    break;
                }
                // The cache tool's flags: which file endings the folder has.
                const quint16 flags = read16(images + 4 + 8 * i + 2);
                dirs.append({m_dirs.at(int(dirIndex)), (flags & HasPng) != 0, (flags & HasSvg) != 0});
            }
            // After damage this list may be partial, and only m_valid tells.
            return dirs;
        }
        node = read32(node);
    }
    return dirs;
}

quint32 ZemIconThemeCache::hash(const char *p)
{
    // Bytes count as signed whatever the platform's char is, and the sum wraps in 32 bits: "ab"
    // gives 97 * 31 + 98 = 3105. It must agree with the hash the file was built with, or names are
    // sought in the wrong bucket.
    quint32 h = quint32(static_cast<signed char>(*p));
    if (*p)
        for (++p; *p; ++p)
            h = (h << 5) - h + quint32(static_cast<signed char>(*p));
    return h;
}

quint16 ZemIconThemeCache::read16(quint32 offset)
{
    // Values sit at offsets that are multiples of their size.
    if (!m_valid || m_size < 2 || offset > m_size - 2 || (offset & 1)) {
        m_valid = false;
        return 0;
    }
    // Big-endian: bytes 1, 2 give 258.
    return quint16(m_data[offset] << 8 | m_data[offset + 1]);
}

quint32 ZemIconThemeCache::read32(quint32 offset)
{
    // The size is tested first because m_size - 4 would wrap in a smaller file.
    if (!m_valid || m_size < 4 || offset > m_size - 4 || (offset & 3)) {
        m_valid = false;
        return 0;
    }
    return quint32(m_data[offset]) << 24 | quint32(m_data[offset + 1]) << 16
           | quint32(m_data[offset + 2]) << 8 | quint32(m_data[offset + 3]);
}

const char *ZemIconThemeCache::string(quint32 offset)
{
    if (!m_valid || offset >= m_size)
        return nullptr;
    const void *end = std::memchr(m_data + offset, 0, m_size - offset);
    if (!end) {
        // An unterminated string marks the cache damaged, unlike an offset past the end.
        m_valid = false;
        return nullptr;
    }
    return reinterpret_cast<const char *>(m_data + offset);
}
