#include "zemicondiskcache.h"

#include "ownfolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QVector>
#include <QtEndian>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace {

// An entry: this header, the image file's path, then the image's rows, each
// width * 4 bytes, all in this machine's byte order (a cache is not moved
// between machines; an entry from one of the other order fails the checks).
struct Header
{
    char magic[4];
    quint32 version;
    quint32 width;
    quint32 height;
    quint32 format; // QImage::Format
    quint32 askedWidth;
    quint32 askedHeight;
    quint32 pathBytes;
};

constexpr char Magic[4] = {'Z', 'E', 'M', 'I'};
constexpr quint32 Version = 2;
// A side no theme image drawn in a list reaches, and a path no file system
// takes: larger entries are damage.
constexpr quint32 MaxSide = 1024;
constexpr quint32 MaxPathBytes = 4096;
constexpr qint64 MaxEntryBytes = qint64(sizeof(Header)) + MaxPathBytes + qint64(MaxSide) * MaxSide * 4;
// A temporary file older than this was left by a writer that did not finish.
constexpr time_t StaleSeconds = 600;

bool isKeptFormat(quint32 format)
{
    return format == quint32(QImage::Format_RGB32) || format == quint32(QImage::Format_ARGB32_Premultiplied);
}

// An entry's name: 64 hexadecimal digits.  Anything else in the folder is
// a temporary file (the name, a dot and more) or not the cache's.
bool isEntryName(const char *name)
{
    const size_t n = std::strlen(name);
    return n == 64 && std::all_of(name, name + n, [](char c) { return std::isxdigit(uchar(c)); });
}

// The entry `name` in the folder, read whole when it is a regular file of
// the user's of a size an entry can have; an empty array otherwise.  A FIFO
// or a device in its place is opened without waiting and refused.
QByteArray readEntry(int dirFd, const char *name, struct stat *st)
{
    const int fd = ::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    QFile file;
    if (::fstat(fd, st) != 0 || !S_ISREG(st->st_mode) || st->st_uid != ::geteuid()
        || st->st_size < qint64(sizeof(Header)) || st->st_size > MaxEntryBytes
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return QByteArray();
    }
    QByteArray data = file.read(st->st_size + 1);
    return data.size() == st->st_size ? data : QByteArray();
}

} // namespace

ZemIconDiskCache::ZemIconDiskCache(const QString &root, const QString &folders, qint64 maxBytes)
    : m_root(QDir::isAbsolutePath(root) ? QFile::encodeName(root) : QByteArray())
    , m_folders(QFile::encodeName(folders))
    , m_maxBytes(maxBytes)
{
}

ZemIconDiskCache::~ZemIconDiskCache()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

const ZemIconDiskCache &ZemIconDiskCache::user()
{
    static const ZemIconDiskCache cache = [] {
        const QString generic = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        const QString own = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        const QString folders = own.startsWith(generic + QLatin1Char('/'))
                                    ? QDir(generic).relativeFilePath(own) + QLatin1String("/icons")
                                    : QString();
        return ZemIconDiskCache(generic, folders);
    }();
    return cache;
}

int ZemIconDiskCache::folder(bool create) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_fd >= 0 || m_root.isEmpty() || m_folders.isEmpty())
        return m_fd;
    // The cache home is made as the base directory rules have it (0700)
    // when it is missing; it is the user's to choose, so it is not checked.
    if (create) {
        for (int slash = m_root.indexOf('/', 1); slash != -1; slash = m_root.indexOf('/', slash + 1))
            ::mkdir(m_root.left(slash).constData(), 0700);
        ::mkdir(m_root.constData(), 0700);
    }
    // Each folder is opened in the one above it, so that what was checked is
    // what is used, whatever is renamed meanwhile.
    int fd = ::open(m_root.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const QList<QByteArray> names = m_folders.split('/');
    for (int i = 0; fd >= 0 && i < names.size(); ++i) {
        if (names[i].isEmpty() || names[i] == "." || names[i] == "..") {
            ::close(fd);
            return -1;
        }
        const int next = OwnFolder::open(fd, names[i].constData(), create,
                                         i == names.size() - 1 ? OwnFolder::OwnerOnly : OwnFolder::OthersMayRead);
        ::close(fd);
        fd = next;
    }
    m_fd = fd;
    return m_fd;
}

QByteArray ZemIconDiskCache::entryName(const QByteArray &path, const QSize &size)
{
    struct stat info;
    if (::stat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(path);
    const qint64 facts[] = {qint64(info.st_mtim.tv_sec), qint64(info.st_mtim.tv_nsec), qint64(info.st_size),
                            qint64(info.st_ino),         size.width(),               size.height(),
                            Version};
    for (qint64 fact : facts) {
        const qint64 little = qToLittleEndian(fact);
        hash.addData(reinterpret_cast<const char *>(&little), sizeof little);
    }
    return hash.result().toHex();
}

QByteArray ZemIconDiskCache::encodeEntry(const QByteArray &path, const QSize &size, const QImage &image)
{
    Header header;
    std::memcpy(header.magic, Magic, sizeof Magic);
    header.version = Version;
    header.width = quint32(image.width());
    header.height = quint32(image.height());
    header.format = quint32(image.format());
    header.askedWidth = quint32(size.width());
    header.askedHeight = quint32(size.height());
    header.pathBytes = quint32(path.size());
    const int rowBytes = image.width() * 4;
    QByteArray data;
    data.reserve(int(sizeof header) + path.size() + rowBytes * image.height());
    data.append(reinterpret_cast<const char *>(&header), sizeof header);
    data.append(path);
    for (int y = 0; y < image.height(); ++y)
        data.append(reinterpret_cast<const char *>(image.constScanLine(y)), rowBytes);
    return data;
}

QImage ZemIconDiskCache::decodeEntry(const QByteArray &data, QByteArray *path, QSize *size)
{
    Header header;
    if (data.size() < int(sizeof header))
        return QImage();
    std::memcpy(&header, data.constData(), sizeof header);
    if (std::memcmp(header.magic, Magic, sizeof Magic) != 0 || header.version != Version
        || !isKeptFormat(header.format) || header.width == 0 || header.height == 0 || header.width > MaxSide
        || header.height > MaxSide || header.askedWidth < header.width || header.askedHeight < header.height
        || header.askedWidth > MaxSide || header.askedHeight > MaxSide || header.pathBytes == 0
        || header.pathBytes > MaxPathBytes) {
        return QImage();
    }
    const qint64 rowBytes = qint64(header.width) * 4;
    if (data.size() != qint64(sizeof header) + header.pathBytes + rowBytes * header.height)
        return QImage();
    QImage image(int(header.width), int(header.height), QImage::Format(header.format));
    if (image.isNull())
        return QImage();
    const char *rows = data.constData() + sizeof header + header.pathBytes;
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), rows + y * rowBytes, size_t(rowBytes));
    *path = QByteArray(data.constData() + sizeof header, int(header.pathBytes));
    *size = QSize(int(header.askedWidth), int(header.askedHeight));
    return image;
}

QImage ZemIconDiskCache::find(const QString &path, const QSize &size) const
{
    const QByteArray native = QFile::encodeName(path);
    const int dirFd = folder(false);
    const QByteArray name = dirFd >= 0 ? entryName(native, size) : QByteArray();
    if (name.isEmpty())
        return QImage();
    struct stat st;
    QByteArray keptPath;
    QSize keptSize;
    const QImage image = decodeEntry(readEntry(dirFd, name.constData(), &st), &keptPath, &keptSize);
    return keptPath == native && keptSize == size ? image : QImage();
}

bool ZemIconDiskCache::insert(const QString &path, const QSize &size, const QImage &image) const
{
    if (image.isNull() || !isKeptFormat(quint32(image.format())) || image.width() > size.width()
        || image.height() > size.height() || size.width() > int(MaxSide) || size.height() > int(MaxSide))
        return false;
    const QByteArray native = QFile::encodeName(path);
    const QByteArray target = entryName(native, size);
    if (target.isEmpty() || native.isEmpty() || native.size() > int(MaxPathBytes))
        return false;
    const int dirFd = folder(true);
    if (dirFd < 0)
        return false;
    // Written under a name of its own and renamed, so that a reader finds the
    // whole entry or none.  Not synced to the disk: an entry that a crash
    // leaves short fails the checks and is written again.
    const QByteArray temporary = target + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    const int fd = ::openat(dirFd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray data = encodeEntry(native, size, image);
    bool ok;
    {
        QFile file;
        ok = file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle) && file.write(data) == data.size()
             && file.flush();
        if (!file.isOpen())
            ::close(fd);
    }
    if (!ok || ::renameat(dirFd, temporary.constData(), dirFd, target.constData()) != 0) {
        ::unlinkat(dirFd, temporary.constData(), 0);
        return false;
    }
    return true;
}

void ZemIconDiskCache::prune() const
{
    const int dirFd = folder(false);
    if (dirFd < 0)
        return;
    const int listFd = ::dup(dirFd);
    DIR *dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!dir) {
        if (listFd >= 0)
            ::close(listFd);
        return;
    }
    ::rewinddir(dir);
    struct Kept
    {
        QByteArray name;
        qint64 bytes;
        time_t written;
    };
    QVector<Kept> kept;
    QVector<QByteArray> names;
    while (const dirent *e = ::readdir(dir))
        names.append(QByteArray(e->d_name));
    ::closedir(dir);
    const time_t now = std::time(nullptr);
    for (const QByteArray &name : names) {
        struct stat st;
        if (!isEntryName(name.constData())) {
            // A temporary file, left by a writer that did not finish.
            const int dot = name.indexOf('.');
            if (dot == 64 && isEntryName(name.left(64).constData())
                && ::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
                && st.st_mtime < now - StaleSeconds) {
                ::unlinkat(dirFd, name.constData(), 0);
            }
            continue;
        }
        QByteArray path;
        QSize size;
        const QByteArray data = readEntry(dirFd, name.constData(), &st);
        const bool sound = !decodeEntry(data, &path, &size).isNull();
        // An entry is named after its image file as it is now: another name
        // means the file has changed or gone.
        if (!sound || entryName(path, size) != name) {
            if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode))
                ::unlinkat(dirFd, name.constData(), 0);
            continue;
        }
        kept.append({name, qint64(st.st_size), st.st_mtime});
    }
    std::sort(kept.begin(), kept.end(), [](const Kept &a, const Kept &b) { return a.written > b.written; });
    qint64 total = 0;
    for (const Kept &k : kept) {
        total += k.bytes;
        if (total > m_maxBytes)
            ::unlinkat(dirFd, k.name.constData(), 0);
    }
}

void ZemIconDiskCache::pruneUserCacheLater()
{
    static bool scheduled = false;
    if (scheduled || !QCoreApplication::instance())
        return;
    scheduled = true;
    QTimer::singleShot(5000, QCoreApplication::instance(),
                       [] { QThreadPool::globalInstance()->start([] { user().prune(); }); });
}
