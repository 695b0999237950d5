#include "zemthemeiconengine.h"

#include "zemicondiskcache.h"
#include "zemregularfile.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOption>
#include <QMutex>
#include <QQueue>
#include <QThread>
#include <QThreadPool>
#include <QtMath>

#include <algorithm>
#include <memory>

namespace {

// Larger image files are not read: a theme's largest images are a few
// hundred kilobytes.
constexpr qint64 MaxImageBytes = 32 * 1024 * 1024;

// The image of `path` as large as fits in `size`: read whole, in the pixel
// format the raster pixmaps use, and scaled smoothly to that size, keeping
// its proportions, so that an icon is as large as asked whichever image
// the theme has.  An image that is much
// larger than that (`large`) is read from the user's disk cache when it is
// kept there; *keep tells whether it was decoded instead, and is for the
// caller to keep once it has handed it on.  Safe on any thread.
QImage readBitmap(const QString &path, const QSize &size, bool large, bool *keep)
{
    *keep = false;
    if (large) {
        QImage kept = ZemIconDiskCache::user().find(path, size);
        if (!kept.isNull())
            return kept;
    }
    *keep = large;
    // Read by us, so that a FIFO or a device in the image's place is not
    // waited on or read without end.
    QByteArray data;
    if (!zemReadRegularFile(path, MaxImageBytes, &data))
        return QImage();
    QBuffer buffer(&data);
    QImageReader reader(&buffer, QFileInfo(path).suffix().toLatin1());
    QImage image = reader.read();
    if (image.isNull())
        return image;
    if (image.hasAlphaChannel()) {
        if (image.format() != QImage::Format_ARGB32_Premultiplied)
            image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    } else if (image.format() != QImage::Format_RGB32) {
        image = std::move(image).convertToFormat(QImage::Format_RGB32);
    }
    QSize fitted = image.size();
    fitted.scale(size, Qt::KeepAspectRatio);
    if (fitted != image.size() && !fitted.isEmpty())
        image = image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

// Whether the image of `file` is more than twice the size it is drawn at.
bool isLarge(const ZemIconFile &file, const QSize &size)
{
    return qint64(file.dir.size) * qMax(1, file.dir.scale) > 2 * qint64(qMax(size.width(), size.height()));
}

// Images to be read ahead, taken in turn by a few tasks on the global
// thread pool: a few threads are enough to read what one screen shows, and
// each thread costs its stack and its memory arena.
struct Reading
{
    std::shared_ptr<std::promise<QImage>> promise;
    QString path;
    QSize size;
    bool large;
};

int maxReaders()
{
    static const int readers = qBound(1, QThread::idealThreadCount(), 8);
    return readers;
}

struct ReadQueue
{
    QMutex mutex;
    QQueue<Reading> pending;
    int readers = 0;
};

ReadQueue &readQueue()
{
    static ReadQueue queue;
    return queue;
}

void readAhead(Reading reading)
{
    ReadQueue &queue = readQueue();
    const QMutexLocker lock(&queue.mutex);
    queue.pending.enqueue(std::move(reading));
    if (queue.readers >= maxReaders())
        return;
    ++queue.readers;
    QThreadPool::globalInstance()->start([&queue] {
        for (;;) {
            Reading next;
            {
                const QMutexLocker lock(&queue.mutex);
                if (queue.pending.isEmpty()) {
                    --queue.readers;
                    return;
                }
                next = queue.pending.dequeue();
            }
            bool keep;
            const QImage image = readBitmap(next.path, next.size, next.large, &keep);
            // Whoever waits for the image has it before it is written out.
            next.promise->set_value(image);
            if (keep)
                ZemIconDiskCache::user().insert(next.path, next.size, image);
        }
    });
}

QString sizeKey(const QString &path, const QSize &size)
{
    return path + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x')
           + QString::number(size.height());
}

// What the style makes of a pixmap for a mode other than Normal (greyed out
// when disabled, tinted when selected), as for any other icon.
QPixmap styled(const QPixmap &pixmap, QIcon::Mode mode)
{
    if (mode == QIcon::Normal || pixmap.isNull())
        return pixmap;
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return pixmap;
    QStyleOption option(0);
    option.palette = QGuiApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
}

} // namespace

ZemThemeIconEngine::ZemThemeIconEngine(const ZemIconFiles &files)
    : m_files(files)
{
}

ZemThemeIconEngine::~ZemThemeIconEngine() = default;

QSize ZemThemeIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    const ZemIconFile *file = m_files.fileForSize(qMin(size.width(), size.height()));
    if (!file)
        return QSize(0, 0);
    if (file->dir.type == ZemIconDir::Scalable)
        return size;
    // Every image is drawn at the size asked: icons of one list line up.
    const int side = qMin(size.width(), size.height());
    return QSize(side, side);
}

QPixmap ZemThemeIconEngine::bitmap(const ZemIconFile &file, const QSize &size)
{
    const QString key = sizeKey(file.path, size);
    auto ready = m_pixmaps.constFind(key);
    if (ready != m_pixmaps.constEnd())
        return *ready;

    QImage image;
    auto reading = m_reading.find(key);
    if (reading != m_reading.end()) {
        image = reading->get();
        m_reading.erase(reading);
    } else {
        bool keep;
        image = readBitmap(file.path, size, isLarge(file, size), &keep);
        if (keep)
            ZemIconDiskCache::user().insert(file.path, size, image);
    }
    const QPixmap pixmap = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    m_pixmaps.insert(key, pixmap);
    return pixmap;
}

QPixmap ZemThemeIconEngine::vector(const ZemIconFile &file, const QSize &size)
{
    const QString key = sizeKey(file.path, size);
    auto ready = m_pixmaps.constFind(key);
    if (ready != m_pixmaps.constEnd())
        return *ready;
    // The file is read once, as bitmaps are, and drawn at each size from
    // what was read.
    auto svg = m_svg.find(file.path);
    if (svg == m_svg.end()) {
        QByteArray data;
        zemReadRegularFile(file.path, MaxImageBytes, &data);
        svg = m_svg.insert(file.path, data);
    }
    QBuffer buffer(&*svg);
    const QByteArray format = file.path.endsWith(QLatin1String(".svgz")) ? "svgz" : "svg";
    QImageReader reader(&buffer, format);
    // As large as fits, in the image's own proportions.
    QSize fitted = reader.size();
    if (fitted.isValid() && !fitted.isEmpty())
        fitted.scale(size, Qt::KeepAspectRatio);
    else
        fitted = size;
    reader.setScaledSize(fitted);
    const QPixmap pixmap = QPixmap::fromImage(reader.read(), Qt::NoFormatConversion);
    m_pixmaps.insert(key, pixmap);
    return pixmap;
}

QPixmap ZemThemeIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return pixmapOf(m_files.fileForSize(qMin(size.width(), size.height())), size, mode, state);
}

QPixmap ZemThemeIconEngine::pixmapOf(const ZemIconFile *file, const QSize &size, QIcon::Mode mode,
                                     QIcon::State state)
{
    if (!file)
        return QPixmap();
    Q_UNUSED(state)
    const QPixmap normal = file->scalable ? vector(*file, size) : bitmap(*file, size);
    if (mode == QIcon::Normal)
        return normal;
    const QString key = sizeKey(file->path, size) + QLatin1Char('/') + QString::number(int(mode))
                        + QLatin1Char('/') + QString::number(QGuiApplication::palette().cacheKey());
    auto cached = m_pixmaps.constFind(key);
    if (cached != m_pixmaps.constEnd())
        return *cached;
    const QPixmap pixmap = styled(normal, mode);
    m_pixmaps.insert(key, pixmap);
    return pixmap;
}

void ZemThemeIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps)
                            ? painter->device()->devicePixelRatioF()
                            : qreal(1.0);
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QList<QSize> ZemThemeIconEngine::availableSizes(QIcon::Mode, QIcon::State) const
{
    QList<QSize> sizes;
    sizes.reserve(m_files.files.size());
    for (const ZemIconFile &file : m_files.files)
        sizes.append(QSize(file.dir.size, file.dir.size));
    return sizes;
}

QString ZemThemeIconEngine::iconName() const
{
    return m_files.name;
}

QString ZemThemeIconEngine::key() const
{
    return QStringLiteral("ZemThemeIconEngine");
}

QIconEngine *ZemThemeIconEngine::clone() const
{
    return new ZemThemeIconEngine(m_files);
}

void ZemThemeIconEngine::virtual_hook(int id, void *data)
{
    switch (id) {
    case QIconEngine::IsNullHook:
        *static_cast<bool *>(data) = m_files.files.isEmpty();
        return;
    case QIconEngine::ScaledPixmapHook: {
        // The size is in device pixels; the folders are chosen for the scale.
        auto &argument = *static_cast<QIconEngine::ScaledPixmapArgument *>(data);
        const int scale = qMax(1, qCeil(argument.scale));
        const int side = qMin(argument.size.width(), argument.size.height());
        argument.pixmap = pixmapOf(m_files.fileForSize(side / scale, scale), argument.size, argument.mode,
                                   argument.state);
        return;
    }
    default:
        QIconEngine::virtual_hook(id, data);
    }
}

void ZemThemeIconEngine::load(const QSize &size)
{
    const ZemIconFile *file = m_files.fileForSize(qMin(size.width(), size.height()));
    if (!file || file->scalable)
        return;
    const QString key = sizeKey(file->path, size);
    if (m_pixmaps.contains(key) || m_reading.contains(key))
        return;
    auto promise = std::make_shared<std::promise<QImage>>();
    m_reading.insert(key, promise->get_future().share());
    readAhead(Reading{promise, file->path, size, isLarge(*file, size)});
}
