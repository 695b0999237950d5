#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <mutex>

// Theme images drawn much smaller than they are stored (Adwaita has many
// icons only at 512 pixels), kept on disk at the size they were drawn at, so
// that the next start reads a few kilobytes instead of decoding a large
// image and scaling it down (from cold, 16 ms sooner to the first paint:
// docs/performance.md).
//
// An entry is found by the image file's path, size and modification time
// and the size asked for: an image that is changed or replaced is read
// afresh.  Nothing in the folder is trusted: the folders must be the user's
// own and closed to others, entries must be regular files of the user's,
// are opened without following links or waiting on a FIFO, and are checked
// when read; one that fails is ignored.  Safe on any thread.
class ZemIconDiskCache
{
public:
    // Keeps its entries in root/folders: `root` must be an absolute path to
    // an existing folder; `folders` (e.g. "zem/zempanel/icons") are made
    // when the first entry is written, each the user's and writable by
    // nobody else, the last one closed to others.  prune() keeps the entries
    // within `maxBytes`.  With an empty root nothing is kept.
    ZemIconDiskCache(const QString &root, const QString &folders, qint64 maxBytes = DefaultMaxBytes);
    ~ZemIconDiskCache();

    ZemIconDiskCache(const ZemIconDiskCache &) = delete;
    ZemIconDiskCache &operator=(const ZemIconDiskCache &) = delete;

    static constexpr qint64 DefaultMaxBytes = 8 * 1024 * 1024;

    // The cache in the user's cache folder (for this application, "icons"
    // in QStandardPaths::CacheLocation).
    static const ZemIconDiskCache &user();

    // What was kept of the image file `path` drawn at `size`, or a null
    // image.
    QImage find(const QString &path, const QSize &size) const;
    // Keeps `image`, what the image file `path` gave at `size`: a 32-bit
    // image (RGB32 or ARGB32_Premultiplied) no larger than `size`.  Returns
    // whether it was written.
    bool insert(const QString &path, const QSize &size, const QImage &image) const;

    // Removes the entries of images that have changed or gone, damaged
    // entries, temporary files a crash left behind, and then the oldest
    // entries while they take more than the bound.  Slow: a few file reads
    // per entry; not for the start-up path.
    void prune() const;
    // Runs user().prune() once on the global thread pool, a few seconds
    // from now.  GUI thread only.
    static void pruneUserCacheLater();

    // An entry's bytes and the image they hold, for the reader's tests:
    // decodeEntry() gives a null image for bytes that are not a whole,
    // sound entry, and otherwise the image, the file path and the size
    // asked for that encodeEntry() was given.
    static QByteArray encodeEntry(const QByteArray &path, const QSize &size, const QImage &image);
    static QImage decodeEntry(const QByteArray &data, QByteArray *path, QSize *size);

private:
    // The entry's file name: the image file's facts hashed; empty when it
    // is no regular file.
    static QByteArray entryName(const QByteArray &path, const QSize &size);
    int folder(bool create) const;

    QByteArray m_root;
    QByteArray m_folders;
    qint64 m_maxBytes;
    mutable std::mutex m_mutex;
    mutable int m_fd = -1; // the folder, once opened and checked
};
