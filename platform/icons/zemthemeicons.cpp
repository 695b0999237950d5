/*
 * Finds the image files a theme icon can be drawn from and picks among them by size. find() hands
 * the name to findIn(), which searches one theme's folders, shortens the name until something
 * turns up, and then recurses into the theme's parents. Themes come through theme(), which fills
 * m_themes on first need; readThemes() fills the same table ahead of time. The order of the files
 * found matters, since fileForSize() takes the first one whose folder matches.
 */
#include "zemthemeicons.h"

#include "zemiconthemecache.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QImageReader>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <future>

namespace {

// How far a folder is from the size asked, in device pixels. Sizes are multiplied by their scale
// first, so a Fixed folder of 24 at scale 2 is at distance 0 from size 48 at scale 1, though
// matches() turns it down for its scale. A Scalable folder of 16 to 256 asked for 512 gives 256.
int distance(const ZemIconDir &dir, int size, int scale)
{
    const int scaled = size * scale;
    switch (dir.type) {
    case ZemIconDir::Fixed:
        return std::abs(dir.size * dir.scale - scaled);
    case ZemIconDir::Scalable:
        if (scaled < dir.minSize * dir.scale)
            return dir.minSize * dir.scale - scaled;
        if (scaled > dir.maxSize * dir.scale)
            return scaled - dir.maxSize * dir.scale;
        return 0;
    case ZemIconDir::Threshold:
        if (scaled < (dir.size - dir.threshold) * dir.scale)
            return dir.minSize * dir.scale - scaled;
        if (scaled > (dir.size + dir.threshold) * dir.scale)
            return scaled - dir.maxSize * dir.scale;
        return 0;
    }
    return INT_MAX;
}

// The exact test that goes before distance(): the scales must be equal, and size is compared
// unmultiplied. A Threshold folder of size 48 and threshold 2 takes 46 to 50, both ends included.
bool matches(const ZemIconDir &dir, int size, int scale)
{
    if (dir.scale != scale)
        return false;
    switch (dir.type) {
    case ZemIconDir::Fixed:
        return dir.size == size;
    case ZemIconDir::Scalable:
        return size <= dir.maxSize && size >= dir.minSize;
    case ZemIconDir::Threshold:
        return size >= dir.size - dir.threshold && size <= dir.size + dir.threshold;
    }
    return false;
}

// The folders of a theme and the themes it inherits, read from its
// index.theme as the toolkit's own loader reads them with QSettings: every
// group with a non-zero Size is a folder, in the order of QSettings' sorted
// keys ("a-b/Size" before "a/Size"); a repeated key keeps its last value;
// Inherits is a comma-separated list.  Only those few keys are read:
// QSettings took ~5 ms for hicolor's 650 groups and 3,900 keys.
void readIndex(const QString &path, QVector<ZemIconDir> *dirs, QStringList *parents)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = file.readAll();
    struct Group
    {
        QByteArray values[6]; // in the order of `keys`
        bool has[6] = {};
    };
    static const char *const keys[] = {"Size", "Type", "Threshold", "MinSize", "MaxSize", "Scale"};
    QHash<QByteArray, Group> groups;
    QByteArray inherits;
    QByteArray group;
    const auto trim = [](const char *&from, const char *&to) {
        while (from < to && isspace(uchar(*from)))
            ++from;
        while (to > from && isspace(uchar(to[-1])))
            --to;
    };
    // Line by line, without copying what is not kept.
    const char *next = data.constData();
    const char *const end = next + data.size();
    while (next < end) {
        const char *begin = next;
        const char *stop = static_cast<const char *>(memchr(begin, '\n', size_t(end - begin)));
        if (!stop)
            stop = end;
        next = stop + 1;
        trim(begin, stop);
        if (begin == stop || *begin == '#' || *begin == ';')
            continue;
        if (*begin == '[') {
            const char *close = static_cast<const char *>(memchr(begin, ']', size_t(stop - begin)));
            const char *name = begin + 1;
            // A header without its closing bracket gives an empty group name, so the keys below it
            // are skipped until the next header.
            const char *nameEnd = close ? close : name;
            trim(name, nameEnd);
            group = QByteArray(name, int(nameEnd - name));
            continue;
        }
        const char *equals = static_cast<const char *>(memchr(begin, '=', size_t(stop - begin)));
        if (!equals || equals == begin || group.isEmpty())
            continue;
        const char *keyEnd = equals;
        const char *value = equals + 1;
        trim(begin, keyEnd);
        trim(value, stop);
        // Borrows the bytes of data without copying, which holds because key is only compared
        // within this pass; the group name and the values kept for later are real copies.
        const QByteArray key = QByteArray::fromRawData(begin, int(keyEnd - begin));
        if (key == "Inherits" && group == "Icon Theme")
            inherits = QByteArray(value, int(stop - value));
        for (int i = 0; i < 6; ++i) {
            if (key == keys[i]) {
                Group &g = groups[group];
                g.values[i] = QByteArray(value, int(stop - value));
                g.has[i] = true;
            }
        }
    }
    QVector<QPair<QString, ZemIconDir>> sized;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        const Group &g = it.value();
        const int size = g.values[0].toInt();
        if (!size)
            continue;
        const auto number = [&g](int i, int otherwise) { return g.has[i] ? g.values[i].toInt() : otherwise; };
        ZemIconDir dir;
        dir.path = QString::fromUtf8(it.key());
        dir.size = size;
        dir.type = g.values[1] == "Fixed"      ? ZemIconDir::Fixed
                   : g.values[1] == "Scalable" ? ZemIconDir::Scalable
                                               : ZemIconDir::Threshold;
        // A group with only Size=48 becomes a Threshold folder with threshold 2, minimum and
        // maximum 48 and scale 1.
        dir.threshold = number(2, 2);
        dir.minSize = number(3, size);
        dir.maxSize = number(4, size);
        dir.scale = number(5, 1);
        // The suffix is part of the sort key because '-' sorts before '/': by path alone, "a"
        // would come ahead of "a-b".
        sized.append({dir.path + QLatin1String("/Size"), dir});
    }
    // QHash iterates in no fixed order, and the order of dirs helps decide which of several
    // matching images comes first in findIn().
    std::sort(sized.begin(), sized.end(),
              [](const QPair<QString, ZemIconDir> &a, const QPair<QString, ZemIconDir> &b) { return a.first < b.first; });
    for (const auto &entry : qAsConst(sized))
        dirs->append(entry.second);
    for (const QByteArray &parent : inherits.split(','))
        if (!parent.trimmed().isEmpty())
            parents->append(QString::fromUtf8(parent.trimmed()));
}

} // namespace

// Only when no folder matches exactly is the nearest taken. The strict comparison keeps the
// earlier file on a tie: with Fixed folders of 32 and 64 and size 48, both are 16 away and the one
// listed first is drawn. An empty list gives null. The pointer refers into files, so it lasts only
// while that list is unchanged.
const ZemIconFile *ZemIconFiles::fileForSize(int size, int scale) const
{
    for (const ZemIconFile &file : files) {
        if (matches(file.dir, size, scale))
            return &file;
    }
    const ZemIconFile *closest = nullptr;
    int closestDistance = INT_MAX;
    for (const ZemIconFile &file : files) {
        const int d = distance(file.dir, size, scale);
        if (d < closestDistance) {
            closestDistance = d;
            closest = &file;
        }
    }
    return closest;
}

// What is known of one theme, gathered over the search paths. contentDirs and caches run in
// parallel, so index i means the same folder in both. dirs and parents come from a single
// index.theme and serve all content folders. valid means that an index file was found, not that it
// could be read.
struct ZemThemeIcons::Theme
{
    bool valid = false;
    QStringList contentDirs;
    std::vector<std::unique_ptr<ZemIconThemeCache>> caches; // one per content folder
    QVector<ZemIconDir> dirs;
    QStringList parents;
};

ZemThemeIcons::ZemThemeIcons(const QString &themeName, const QStringList &searchPaths)
    : m_themeName(themeName)
    , m_fallbackTheme(QIcon::fallbackThemeName())
    , m_searchPaths(searchPaths)
{
}

namespace {

// Whether a reader for SVG images can be had, asked once of the one plugin
// that would read them (QImageReader::supportedImageFormats() would load
// every image format plugin and the libraries behind them), on a thread of
// its own: loading the plugin takes ~5 ms from cold, beside the themes'
// reading.
std::shared_future<bool> svgSupport()
{
    static const std::shared_future<bool> support = std::async(std::launch::async, [] {
        QByteArray smallest("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1\" height=\"1\"/>");
        QBuffer buffer(&smallest);
        return QImageReader(&buffer, "svg").canRead();
    }).share();
    return support;
}

} // namespace

bool ZemThemeIcons::svg()
{
    return svgSupport().get();
}

ZemThemeIcons::~ZemThemeIcons() = default;

ZemThemeIcons::Theme &ZemThemeIcons::theme(const QString &name)
{
    // Invalid themes are kept too, so a missing one is not searched for twice. readTheme() leaves
    // m_themes alone, so this reference into the hash stays good.
    std::shared_ptr<Theme> &slot = m_themes[name];
    if (!slot)
        slot = readTheme(name);
    return *slot;
}

std::shared_ptr<ZemThemeIcons::Theme> ZemThemeIcons::readTheme(const QString &name) const
{
    auto read = std::make_shared<Theme>();
    Theme &theme = *read;
    for (const QString &searchPath : qAsConst(m_searchPaths)) {
        const QString themeDir = searchPath + QLatin1Char('/') + name;
        if (!QFileInfo(themeDir).isDir())
            continue;
        theme.contentDirs.append(themeDir);
        theme.caches.push_back(std::make_unique<ZemIconThemeCache>(themeDir));
        // Only the first index.theme along the search paths is read; the theme's other folders,
        // before or after it, still add their images.
        if (theme.valid)
            continue;
        const QString index = themeDir + QLatin1String("/index.theme");
        if (!QFileInfo::exists(index))
            continue;
        theme.valid = true;
        readIndex(index, &theme.dirs, &theme.parents);
    }
    // A theme without an index has no parents either.
    if (!theme.valid)
        return read;
    // The fallback theme stands in only when the index names no parents; hicolor goes last unless
    // already listed. For hicolor itself this can make it its own parent, which the lists of names
    // already seen in readThemes() and findIn() keep from looping.
    if (theme.parents.isEmpty() && !m_fallbackTheme.isEmpty())
        theme.parents.append(m_fallbackTheme);
    if (!theme.parents.contains(QLatin1String("hicolor")))
        theme.parents.append(QStringLiteral("hicolor"));
    return read;
}

void ZemThemeIcons::readThemes()
{
    // Asked beside the reading, and answered when it returns, so that no
    // thread of the lookup's is left running.
    const std::shared_future<bool> support = svgSupport();
    // hicolor, which every theme falls back on, is read beside the others.
    const QString hicolor = QStringLiteral("hicolor");
    std::future<std::shared_ptr<Theme>> hicolorRead;
    if (!m_themeName.isEmpty() && !m_themes.contains(hicolor))
        hicolorRead = std::async(std::launch::async, [this, hicolor] { return readTheme(hicolor); });
    QStringList pending;
    if (!m_themeName.isEmpty())
        pending << m_themeName;
    QStringList seen;
    while (!pending.isEmpty()) {
        const QString name = pending.takeFirst().trimmed();
        if (seen.contains(name))
            continue;
        seen.append(name);
        // Must come before theme(), which would otherwise read hicolor a second time. get() also
        // empties the future, so the check after the loop knows the result was collected.
        if (name == hicolor && hicolorRead.valid())
            m_themes.insert(hicolor, hicolorRead.get());
        Theme &read = theme(name);
        if (!read.valid)
            pending.append(m_fallbackTheme);
        pending += read.parents;
    }
    // The result is still waiting when the walk never came to hicolor, as when neither the theme
    // nor the fallback has an index and so no parents were added.
    if (hicolorRead.valid())
        m_themes.insert(hicolor, hicolorRead.get());
    support.wait();
}

ZemIconFiles ZemThemeIcons::find(const QString &name)
{
    if (m_themeName.isEmpty() || name.isEmpty())
        return ZemIconFiles();
    QStringList visited;
    return findIn(m_themeName, name, visited);
}

// Searches depth first, exhausting this theme before its parents: every shortened form of the name
// is tried here before the full name is tried in a parent. With "a-b-c", an "a" in this theme
// therefore wins over an "a-b-c" in its parent.
ZemIconFiles ZemThemeIcons::findIn(const QString &themeName, const QString &name, QStringList &visited)
{
    ZemIconFiles found;
    visited.append(themeName);

    Theme *current = &theme(themeName);
    if (!current->valid)
        current = &theme(m_fallbackTheme);

    // "a-b-c", then "a-b", then "a", in this theme.
    QString wanted = name;
    for (;;) {
        const QString pngName = wanted + QLatin1String(".png");
        const QString svgName = wanted + QLatin1String(".svg");
        for (int i = 0; i < current->contentDirs.size(); ++i) {
            const QString contentDir = current->contentDirs.at(i) + QLatin1Char('/');
            // Bitmaps come before SVG images, the last found first.
            const auto add = [&found, &contentDir, &pngName, &svgName](const ZemIconDir &dir, bool png, bool svg) {
                ZemIconFile file;
                file.dir = dir;
                if (png) {
                    file.path = contentDir + dir.path + QLatin1Char('/') + pngName;
                    // Prepending reverses the bitmaps: 16, 32 and an SVG image found in that order
                    // are listed as 32, 16, SVG. Among equal matches fileForSize() thus prefers
                    // the bitmap found last, and a bitmap over an SVG image.
                    found.files.prepend(file);
                } else if (svg) {
                    file.path = contentDir + dir.path + QLatin1Char('/') + svgName;
                    file.scalable = true;
                    found.files.append(file);
                }
            };
            ZemIconThemeCache &cache = *current->caches[size_t(i)];
            if (cache.isValid()) {
                // A cache newer than every folder says which files are
                // there, as looking would: no folder is looked into.
                const QVector<ZemIconThemeCache::Listed> listed = cache.lookUp(wanted);
                // Asked again after the lookup: if the cache is no longer valid, its listing is
                // dropped and the folders are probed below.
                if (cache.isValid()) {
                    for (const ZemIconThemeCache::Listed &entry : listed) {
                        for (const ZemIconDir &dir : qAsConst(current->dirs)) {
                            // Listed folders that the index does not describe have no size to
                            // judge by and are passed over.
                            if (dir.path == entry.dir) {
                                add(dir, entry.png, entry.svg && svg());
                                break;
                            }
                        }
                    }
                    continue;
                }
            }
            for (const ZemIconDir &dir : qAsConst(current->dirs)) {
                const QString folder = contentDir + dir.path + QLatin1Char('/');
                const bool png = QFileInfo::exists(folder + pngName);
                // The order of the tests spares work: where a PNG exists, the SVG probe is not
                // waited for and no second file is looked for.
                add(dir, png, !png && svg() && QFileInfo::exists(folder + svgName));
            }
        }
        // Checked only after all content folders, so that images of one name from several search
        // paths are gathered together.
        if (!found.files.isEmpty()) {
            found.name = wanted;
            break;
        }
        const int dash = wanted.lastIndexOf(QLatin1Char('-'));
        if (dash < 0)
            break;
        wanted.truncate(dash);
    }

    if (found.files.isEmpty()) {
        const QStringList parents = current->parents;
        for (const QString &parent : parents) {
            const QString trimmed = parent.trimmed();
            if (!visited.contains(trimmed))
                found = findIn(trimmed, name, visited);
            if (!found.files.isEmpty())
                break;
        }
    }
    return found;
}
