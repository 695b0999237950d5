#include "zemicondiskcache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QtEndian>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

namespace {

// An entry: this header, then the image's rows, each width * 4 bytes, all
// in this machine's byte order (a cache is not moved between machines; an
// entry from one of the other order fails the checks).
struct Header
{
    char magic[4];
    quint32 version;
    quint32 width;
    quint32 height;
    quint32 format; // QImage::Format
};

constexpr char Magic[4] = {'Z', 'E', 'M', 'I'};
constexpr quint32 Version = 1;
// A side no theme image drawn in a list reaches; larger entries are damage.
constexpr quint32 MaxSide = 1024;

bool isKeptFormat(quint32 format)
{
    return format == quint32(QImage::Format_RGB32) || format == quint32(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

ZemIconDiskCache::ZemIconDiskCache(const QString &folder)
    : m_folder(folder)
{
}

const ZemIconDiskCache &ZemIconDiskCache::user()
{
    static const ZemIconDiskCache cache([] {
        const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        return base.isEmpty() ? QString() : base + QLatin1String("/icons");
    }());
    return cache;
}

QString ZemIconDiskCache::entryPath(const QString &path, const QSize &size) const
{
    if (m_folder.isEmpty())
        return QString();
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QFile::encodeName(path));
    const qint64 facts[] = {qint64(info.st_mtim.tv_sec), qint64(info.st_mtim.tv_nsec), qint64(info.st_size),
                            qint64(info.st_ino),         size.width(),               size.height(),
                            Version};
    for (qint64 fact : facts) {
        const qint64 little = qToLittleEndian(fact);
        hash.addData(reinterpret_cast<const char *>(&little), sizeof little);
    }
    return m_folder + QLatin1Char('/') + QString::fromLatin1(hash.result().toHex());
}

QImage ZemIconDiskCache::find(const QString &path, const QSize &size) const
{
    const QString entry = entryPath(path, size);
    if (entry.isEmpty())
        return QImage();
    QFile file(entry);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    Header header;
    if (file.read(reinterpret_cast<char *>(&header), sizeof header) != qint64(sizeof header))
        return QImage();
    if (std::memcmp(header.magic, Magic, sizeof Magic) != 0 || header.version != Version
        || !isKeptFormat(header.format) || header.width == 0 || header.height == 0
        || header.width > MaxSide || header.height > MaxSide || int(header.width) > size.width()
        || int(header.height) > size.height()) {
        return QImage();
    }
    const qint64 rowBytes = qint64(header.width) * 4;
    if (file.size() != qint64(sizeof header) + rowBytes * header.height)
        return QImage();
    QImage image(int(header.width), int(header.height), QImage::Format(header.format));
    if (image.isNull())
        return QImage();
    for (int y = 0; y < image.height(); ++y) {
        if (file.read(reinterpret_cast<char *>(image.scanLine(y)), rowBytes) != rowBytes)
            return QImage();
    }
    return image;
}

bool ZemIconDiskCache::insert(const QString &path, const QSize &size, const QImage &image) const
{
    if (image.isNull() || !isKeptFormat(quint32(image.format())) || image.width() > size.width()
        || image.height() > size.height() || quint32(image.width()) > MaxSide || quint32(image.height()) > MaxSide)
        return false;
    const QString entry = entryPath(path, size);
    if (entry.isEmpty() || !QDir().mkpath(m_folder))
        return false;
    Header header;
    std::memcpy(header.magic, Magic, sizeof Magic);
    header.version = Version;
    header.width = quint32(image.width());
    header.height = quint32(image.height());
    header.format = quint32(image.format());
    // Written under a name of its own and renamed, so that a reader finds the
    // whole entry or none.  Not synced to the disk: an entry that a crash
    // leaves short fails the checks and is written again.
    QTemporaryFile file(entry + QLatin1String(".XXXXXX"));
    if (!file.open())
        return false;
    bool ok = file.write(reinterpret_cast<const char *>(&header), sizeof header) == qint64(sizeof header);
    const qint64 rowBytes = qint64(image.width()) * 4;
    for (int y = 0; ok && y < image.height(); ++y)
        ok = file.write(reinterpret_cast<const char *>(image.constScanLine(y)), rowBytes) == rowBytes;
    if (!ok || !file.flush()
        || ::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(entry).constData()) != 0)
        return false;
    file.setAutoRemove(false);
    return true;
}
