#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Theme images drawn much smaller than they are stored (Adwaita has many
// icons only at 512 pixels), kept on disk at the size they were drawn at, so
// that the next start reads a few kilobytes instead of decoding a large
// image and scaling it down.
//
// An entry is found by the image file's path, size and modification time
// and the size asked for: an image that is changed or replaced is read
// afresh.  Entries are written under a temporary name and renamed, and are
// checked when read; one that is damaged or does not fit is ignored.  Safe
// on any thread.
class ZemIconDiskCache
{
public:
    // Keeps its entries in `folder`, made when the first one is written.
    // With an empty folder nothing is kept.
    explicit ZemIconDiskCache(const QString &folder);

    // The cache in the user's cache folder (for this application,
    // "icons" in QStandardPaths::CacheLocation).
    static const ZemIconDiskCache &user();

    // What was kept of the image file `path` drawn at `size`, or a null
    // image.
    QImage find(const QString &path, const QSize &size) const;
    // Keeps `image`, what the image file `path` gave at `size`: a 32-bit
    // image (RGB32 or ARGB32_Premultiplied) no larger than `size`.  Returns
    // whether it was written.
    bool insert(const QString &path, const QSize &size, const QImage &image) const;

private:
    QString entryPath(const QString &path, const QSize &size) const;

    QString m_folder;
};
