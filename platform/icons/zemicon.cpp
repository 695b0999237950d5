#include "zemicon.h"

#include "zemicondiskcache.h"
#include "zemregularfile.h"
#include "zemthemeiconengine.h"
#include "zemthemeicons.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMimeDatabase>
#include <QStandardPaths>

#include <future>
#include <memory>

namespace {

// Larger image files are not read.
constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;

// File endings that desktop files sometimes put after an icon name.
const char *const ImageSuffixes[] = {"png", "svg", "svgz", "xpm"};

// The icons found so far, by name, for the theme that was current when they
// were looked up.  An entry holding a null icon records that nothing was
// found.
struct IconsByName
{
    QString theme;
    QStringList searchPaths;
    QHash<QString, QIcon> icons;
    std::unique_ptr<ZemThemeIcons> lookup;
    // A lookup whose themes are being read on another thread.
    std::future<std::unique_ptr<ZemThemeIcons>> reading;
    // The engines of the theme icons above, by QIcon::cacheKey(); they live
    // as long as the icons above.
    QHash<qint64, ZemThemeIconEngine *> engines;
};

IconsByName &iconsByName()
{
    static IconsByName instance;
    return instance;
}

// The icons of the current theme and search paths; those looked up for
// others are dropped.
IconsByName &currentIconsByName()
{
    IconsByName &c = iconsByName();
    const QString theme = QIcon::themeName();
    const QStringList searchPaths = QIcon::themeSearchPaths();
    if (theme != c.theme || searchPaths != c.searchPaths) {
        if (c.reading.valid())
            c.reading.get();
        c.icons.clear();
        c.engines.clear();
        c.lookup.reset();
        c.theme = theme;
        c.searchPaths = searchPaths;
    }
    return c;
}

QIcon themeIcon(const QString &name)
{
    IconsByName &c = iconsByName();
    if (!c.lookup && c.reading.valid())
        c.lookup = c.reading.get();
    if (!c.lookup)
        c.lookup = std::make_unique<ZemThemeIcons>(c.theme, c.searchPaths);
    const ZemIconFiles files = c.lookup->find(name);
    if (!files.files.isEmpty()) {
        auto *engine = new ZemThemeIconEngine(files);
        const QIcon icon(engine);
        c.engines.insert(icon.cacheKey(), engine);
        return icon;
    }
    return QIcon();
}

// An image file outside any theme, read by us so that a FIFO or a device in
// its place is not waited on: an SVG image drawn at any size, as the
// toolkit's SVG icons are; other images as they are.
QIcon fileIcon(const QString &path)
{
    QByteArray data;
    if (!zemReadRegularFile(path, MaxFileBytes, &data))
        return QIcon();
    QBuffer buffer(&data);
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (suffix == "svg" || suffix == "svgz") {
        if (!QImageReader(&buffer, suffix).canRead())
            return QIcon();
        ZemIconFile file;
        file.path = path;
        file.scalable = true;
        file.dir.type = ZemIconDir::Scalable;
        file.dir.size = 48;
        file.dir.minSize = 1;
        file.dir.maxSize = 4096;
        ZemIconFiles files;
        files.files.append(file);
        return QIcon(new ZemThemeIconEngine(files));
    }
    const QImage image = QImageReader(&buffer, suffix).read();
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

// Images outside any theme, in the legacy "pixmaps" folders of the data
// directories (/usr/share/pixmaps and the like).
QIcon pixmapsIcon(const QString &name, bool hasSuffix)
{
    QStringList candidates;
    if (hasSuffix)
        candidates << name;
    for (const char *suffix : ImageSuffixes)
        candidates << name + QLatin1Char('.') + QLatin1String(suffix);
    for (const QString &candidate : qAsConst(candidates)) {
        const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                    QLatin1String("pixmaps/") + candidate);
        if (!path.isEmpty())
            return fileIcon(path);
    }
    return QIcon();
}

// A MIME type's icon name ("application-x-deb") that the theme lacks: the
// icon the type's own description names, else its generic icon
// ("package-x-generic"), as file managers show it.
QIcon mimeTypeIcon(const QString &name)
{
    const int dash = name.indexOf(QLatin1Char('-'));
    if (dash <= 0)
        return QIcon();
    QString mimeName = name;
    mimeName[dash] = QLatin1Char('/');
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeName);
    if (!type.isValid())
        return QIcon();
    if (type.iconName() != name) {
        const QIcon icon = themeIcon(type.iconName());
        if (!icon.isNull())
            return icon;
    }
    return themeIcon(type.genericIconName());
}

QIcon lookUp(const QString &name)
{
    QIcon icon = themeIcon(name);
    if (!icon.isNull())
        return icon;

    // "foo.png" is looked up as "foo" as well.
    const QString suffix = QFileInfo(name).suffix().toLower();
    bool hasSuffix = false;
    for (const char *known : ImageSuffixes)
        hasSuffix = hasSuffix || suffix == QLatin1String(known);
    if (hasSuffix) {
        icon = themeIcon(name.left(name.size() - suffix.size() - 1));
        if (!icon.isNull())
            return icon;
    }
    icon = mimeTypeIcon(name);
    if (!icon.isNull())
        return icon;
    return pixmapsIcon(name, hasSuffix);
}

} // namespace

QIcon ZemIcon::fromTheme(const QString &name, IconContext context, const QIcon &fallback)
{
    // The theme's own directories say where an icon lives; the context only
    // tells which kind of icon the caller expects, and every kind is looked
    // up the same way.
    Q_UNUSED(context)

    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return fallback;

    if (QDir::isAbsolutePath(trimmed)) {
        // Not cached: the file may come and go while the program runs.
        const QIcon icon = fileIcon(trimmed);
        return icon.isNull() ? fallback : icon;
    }
    // Relative paths are no icon names.
    if (trimmed.contains(QLatin1Char('/')))
        return fallback;

    IconsByName &c = currentIconsByName();
    auto it = c.icons.constFind(trimmed);
    if (it == c.icons.constEnd())
        it = c.icons.insert(trimmed, lookUp(trimmed));
    return it->isNull() ? fallback : *it;
}

void ZemIcon::prepare()
{
    IconsByName &c = currentIconsByName();
    if (c.lookup || c.reading.valid())
        return;
    auto lookup = std::make_unique<ZemThemeIcons>(c.theme, c.searchPaths);
    c.reading = std::async(std::launch::async, [lookup = std::move(lookup)]() mutable {
        lookup->readThemes();
        return std::move(lookup);
    });
}

void ZemIcon::preload(const QList<QIcon> &icons, const QSize &size)
{
    const IconsByName &c = iconsByName();
    if (c.engines.isEmpty())
        return;
    // The window's icons are being read: what the disk cache holds of images
    // that have gone is cleared away once the start is over.
    ZemIconDiskCache::pruneUserCacheLater();
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    const qreal ratio = app && QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps)
                            ? app->devicePixelRatio()
                            : qreal(1.0);
    for (const QIcon &icon : icons) {
        ZemThemeIconEngine *engine = c.engines.value(icon.cacheKey());
        if (engine)
            engine->load(engine->actualSize(size, QIcon::Normal, QIcon::Off) * ratio);
    }
}
