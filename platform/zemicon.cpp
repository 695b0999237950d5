#include "zemicon.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QStandardPaths>

namespace {

// File endings that desktop files sometimes put after an icon name.
const char *const ImageSuffixes[] = {"png", "svg", "svgz", "xpm"};

// Theme lookups by name, for the theme that was current when they were made.
// An entry holding a null icon records that nothing was found.
struct IconCache
{
    QString theme;
    QStringList searchPaths;
    QHash<QString, QIcon> icons;
};

IconCache &cache()
{
    static IconCache instance;
    return instance;
}

QIcon themeIcon(const QString &name)
{
    const QIcon icon = QIcon::fromTheme(name);
    if (icon.isNull() || icon.availableSizes().isEmpty())
        return QIcon();
    return icon;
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
            return QIcon(path);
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
        return QFileInfo(trimmed).isFile() ? QIcon(trimmed) : fallback;
    }
    // Relative paths are no icon names.
    if (trimmed.contains(QLatin1Char('/')))
        return fallback;

    IconCache &c = cache();
    const QString theme = QIcon::themeName();
    const QStringList searchPaths = QIcon::themeSearchPaths();
    if (theme != c.theme || searchPaths != c.searchPaths) {
        c.icons.clear();
        c.theme = theme;
        c.searchPaths = searchPaths;
    }
    auto it = c.icons.constFind(trimmed);
    if (it == c.icons.constEnd())
        it = c.icons.insert(trimmed, lookUp(trimmed));
    return it->isNull() ? fallback : *it;
}
