#include "zemthemeicons.h"

#include "zemiconthemecache.h"
#include "zemregularfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QSet>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <future>
#include <iterator>
#include <limits>

#include <dirent.h>

namespace {

// In 64 bits: an index's sizes and scales are any int, and their products
// need not fit in one.
qint64 distance(const ZemIconDir &dir, int size, int scale)
{
    const qint64 scaled = qint64(size) * scale;
    const qint64 dirScale = dir.scale;
    switch (dir.type) {
    case ZemIconDir::Fixed:
        return qAbs(qint64(dir.size) * dirScale - scaled);
    case ZemIconDir::Scalable:
        if (scaled < qint64(dir.minSize) * dirScale)
            return qint64(dir.minSize) * dirScale - scaled;
        if (scaled > qint64(dir.maxSize) * dirScale)
            return scaled - qint64(dir.maxSize) * dirScale;
        return 0;
    case ZemIconDir::Threshold:
        if (scaled < (qint64(dir.size) - dir.threshold) * dirScale)
            return qint64(dir.minSize) * dirScale - scaled;
        if (scaled > (qint64(dir.size) + dir.threshold) * dirScale)
            return scaled - qint64(dir.maxSize) * dirScale;
        return 0;
    }
    return std::numeric_limits<qint64>::max();
}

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
        return size >= qint64(dir.size) - dir.threshold && size <= qint64(dir.size) + dir.threshold;
    }
    return false;
}

// A theme's folder lies inside the theme: no absolute path, no "..".
bool isInside(const QString &path)
{
    return !path.startsWith(QLatin1Char('/')) && !path.split(QLatin1Char('/')).contains(QLatin1String(".."));
}

// The folders of a theme and the themes it inherits, read from its
// index.theme as the toolkit's own loader reads them with QSettings: every
// group with a non-zero Size is a folder, in the order of QSettings' sorted
// keys ("a-b/Size" before "a/Size"); a repeated key keeps its last value;
// Inherits is a comma-separated list.  Only those few keys are read:
// QSettings took ~5 ms for hicolor's 650 groups and 3,900 keys.
// Folders outside the theme and parents that are no theme names are left
// out, and what lies beyond the bounds.
void parseIndexData(const QByteArray &data, QVector<ZemIconDir> *dirs, QStringList *parents)
{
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
        if (!isInside(dir.path))
            continue;
        dir.size = size;
        dir.type = g.values[1] == "Fixed"      ? ZemIconDir::Fixed
                   : g.values[1] == "Scalable" ? ZemIconDir::Scalable
                                               : ZemIconDir::Threshold;
        dir.threshold = number(2, 2);
        dir.minSize = number(3, size);
        dir.maxSize = number(4, size);
        dir.scale = number(5, 1);
        sized.append({dir.path + QLatin1String("/Size"), dir});
    }
    std::sort(sized.begin(), sized.end(),
              [](const QPair<QString, ZemIconDir> &a, const QPair<QString, ZemIconDir> &b) { return a.first < b.first; });
    for (const auto &entry : qAsConst(sized)) {
        if (dirs->size() == ZemThemeIcons::MaxDirs)
            break;
        dirs->append(entry.second);
    }
    for (const QByteArray &parent : inherits.split(',')) {
        const QString name = QString::fromUtf8(parent.trimmed());
        if (parents->size() == ZemThemeIcons::MaxParents)
            break;
        if (ZemThemeIcons::isThemeName(name))
            parents->append(name);
    }
}

// Reads the index.theme `path` when it is a regular file.
bool readIndex(const QString &path, QVector<ZemIconDir> *dirs, QStringList *parents)
{
    QByteArray data;
    if (!zemReadRegularFile(path, ZemThemeIcons::MaxIndexBytes, &data))
        return false;
    parseIndexData(data, dirs, parents);
    return true;
}

// The image files in a theme's folders below one content folder, by name:
// each folder's listing read once, instead of a look for each file at each
// lookup.  Each entry is a folder's index in the theme's folders, times 4,
// plus 1 for name.png and 2 for name.svg; in the folders' order.
struct Listing
{
    bool built = false;
    QHash<QString, QVector<quint32>> names;
};

constexpr quint32 ListedPng = 1;
constexpr quint32 ListedSvg = 2;

bool hasSuffix(const char *name, size_t length, const char *suffix)
{
    return length > 4 && std::memcmp(name + length - 4, suffix, 4) == 0;
}

// The names in the folder `path` for which `keep` holds, by d_type.
template<typename Keep>
void listFolder(const QByteArray &path, Keep keep)
{
    DIR *dir = ::opendir(path.constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        if (!keep(entry))
            break;
    }
    ::closedir(dir);
}

void listFolders(const QString &contentDir, const QVector<ZemIconDir> &dirs, Listing *listing)
{
    listing->built = true;
    const QByteArray base = QFile::encodeName(contentDir) + '/';
    // Most of a theme's folders are missing from a folder that programs
    // install a few icons into: only those whose first part is there are
    // opened.
    QSet<QByteArray> present;
    listFolder(base, [&present](const dirent *entry) {
        if (entry->d_type == DT_DIR || entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN)
            present.insert(QByteArray(entry->d_name));
        return present.size() < ZemThemeIcons::MaxDirs;
    });
    int listed = 0;
    for (int i = 0; i < dirs.size() && listed < ZemThemeIcons::MaxListed; ++i) {
        const QByteArray path = QFile::encodeName(dirs.at(i).path);
        const int slash = path.indexOf('/');
        if (!present.contains(slash < 0 ? path : path.left(slash)))
            continue;
        listFolder(base + path, [&](const dirent *entry) {
            // What cannot be an image file is not kept: folders, FIFOs,
            // sockets, devices.
            const unsigned char type = entry->d_type;
            if (type != DT_REG && type != DT_LNK && type != DT_UNKNOWN)
                return true;
            const size_t length = std::strlen(entry->d_name);
            const quint32 kind = hasSuffix(entry->d_name, length, ".png")   ? ListedPng
                                 : hasSuffix(entry->d_name, length, ".svg") ? ListedSvg
                                                                            : 0;
            if (!kind)
                return true;
            QVector<quint32> &in = listing->names[QFile::decodeName(QByteArray(entry->d_name, int(length) - 4))];
            if (!in.isEmpty() && in.last() >> 2 == quint32(i))
                in.last() |= kind;
            else
                in.append(quint32(i) << 2 | kind);
            return ++listed < ZemThemeIcons::MaxListed;
        });
    }
}

} // namespace

const ZemIconFile *ZemIconFiles::fileForSize(int size, int scale) const
{
    for (const ZemIconFile &file : files) {
        if (matches(file.dir, size, scale))
            return &file;
    }
    const ZemIconFile *closest = nullptr;
    qint64 closestDistance = std::numeric_limits<qint64>::max();
    for (const ZemIconFile &file : files) {
        const qint64 d = distance(file.dir, size, scale);
        if (d < closestDistance) {
            closestDistance = d;
            closest = &file;
        }
    }
    return closest;
}

struct ZemThemeIcons::Theme
{
    bool valid = false;
    QStringList contentDirs;
    std::vector<std::unique_ptr<ZemIconThemeCache>> caches; // one per content folder
    // One per content folder, listed when its cache is not used.
    std::vector<Listing> listings;
    QVector<ZemIconDir> dirs;
    QHash<QString, int> dirIndex; // the first of `dirs` with a path
    QStringList parents;
};

bool ZemThemeIcons::isThemeName(const QString &name)
{
    return !name.isEmpty() && name.size() <= 255 && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

void ZemThemeIcons::parseIndex(const QByteArray &data, QVector<ZemIconDir> *dirs, QStringList *parents)
{
    parseIndexData(data, dirs, parents);
}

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
    // A name that is a path would lead out of the search paths.
    if (!isThemeName(name))
        return read;
    for (const QString &searchPath : qAsConst(m_searchPaths)) {
        const QString themeDir = searchPath + QLatin1Char('/') + name;
        if (!QFileInfo(themeDir).isDir())
            continue;
        theme.contentDirs.append(themeDir);
        theme.caches.push_back(std::make_unique<ZemIconThemeCache>(themeDir));
        if (theme.valid)
            continue;
        // An index that is no regular file is none.
        if (readIndex(themeDir + QLatin1String("/index.theme"), &theme.dirs, &theme.parents))
            theme.valid = true;
    }
    theme.listings.resize(theme.caches.size());
    // A theme without an index has no parents either.
    if (!theme.valid)
        return read;
    for (int i = theme.dirs.size(); i-- > 0;)
        theme.dirIndex.insert(theme.dirs.at(i).path, i);
    for (size_t i = 0; i < theme.caches.size(); ++i) {
        if (!theme.caches[i]->isValid())
            listFolders(theme.contentDirs.at(int(i)), theme.dirs, &theme.listings[i]);
    }
    if (theme.parents.isEmpty() && !m_fallbackTheme.isEmpty() && isThemeName(m_fallbackTheme))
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
    // Each theme once, and no more than a lookup would visit.
    QSet<QString> seen;
    for (int next = 0; next < pending.size() && seen.size() < MaxThemes; ++next) {
        const QString name = pending.at(next).trimmed();
        if (seen.contains(name))
            continue;
        seen.insert(name);
        if (name == hicolor && hicolorRead.valid())
            m_themes.insert(hicolor, hicolorRead.get());
        Theme &read = theme(name);
        if (!read.valid)
            pending.append(m_fallbackTheme);
        pending += read.parents;
    }
    if (hicolorRead.valid())
        m_themes.insert(hicolor, hicolorRead.get());
    support.wait();
}

ZemIconFiles ZemThemeIcons::find(const QString &name)
{
    if (m_themeName.isEmpty() || name.isEmpty())
        return ZemIconFiles();
    // No image file has a longer name: "-..." parts are dropped until the
    // name is short enough, before any theme is looked into.
    QString wanted = name;
    if (wanted.size() > MaxNameLength) {
        const int dash = wanted.lastIndexOf(QLatin1Char('-'), MaxNameLength);
        if (dash <= 0)
            return ZemIconFiles();
        wanted.truncate(dash);
    }
    // The theme, then each parent with its own parents before the next
    // parent, as the toolkit's lookup goes, but with a list of the themes
    // still to look into rather than a call for each, so that a chain of
    // parents cannot overflow the stack; each theme once.
    QSet<QString> visited;
    QStringList toVisit{m_themeName};
    while (!toVisit.isEmpty() && visited.size() < MaxThemes) {
        const QString themeName = toVisit.takeLast();
        if (visited.contains(themeName))
            continue;
        visited.insert(themeName);
        Theme *current = &theme(themeName);
        if (!current->valid)
            current = &theme(m_fallbackTheme);
        ZemIconFiles found = findIn(*current, wanted);
        if (!found.files.isEmpty())
            return found;
        for (int i = current->parents.size(); i-- > 0;)
            toVisit.append(current->parents.at(i).trimmed());
    }
    return ZemIconFiles();
}

ZemIconFiles ZemThemeIcons::findIn(Theme &current, const QString &name)
{
    ZemIconFiles found;
    if (current.dirs.isEmpty())
        return found;
    // "a-b-c", then "a-b", then "a", in this theme.
    QString wanted = name;
    for (;;) {
        // Bitmaps come before SVG images, the last found first.
        QVector<ZemIconFile> bitmaps;
        QVector<ZemIconFile> vectors;
        for (int i = 0; i < current.contentDirs.size(); ++i) {
            const QString contentDir = current.contentDirs.at(i) + QLatin1Char('/');
            const auto add = [&](const ZemIconDir &dir, bool png, bool svg) {
                ZemIconFile file;
                file.dir = dir;
                if (png) {
                    file.path = contentDir + dir.path + QLatin1Char('/') + wanted + QLatin1String(".png");
                    bitmaps.append(file);
                } else if (svg) {
                    file.path = contentDir + dir.path + QLatin1Char('/') + wanted + QLatin1String(".svg");
                    file.scalable = true;
                    vectors.append(file);
                }
            };
            ZemIconThemeCache &cache = *current.caches[size_t(i)];
            if (cache.isValid()) {
                // A cache newer than every folder says which files are
                // there, as looking would: no folder is looked into.
                const QVector<ZemIconThemeCache::Listed> listed = cache.lookUp(wanted);
                if (cache.isValid()) {
                    for (const ZemIconThemeCache::Listed &entry : listed) {
                        const int dir = current.dirIndex.value(entry.dir, -1);
                        if (dir >= 0)
                            add(current.dirs.at(dir), entry.png, entry.svg && svg());
                    }
                    continue;
                }
            }
            // A cache found damaged only now is listed now.
            Listing &listing = current.listings[size_t(i)];
            if (!listing.built)
                listFolders(current.contentDirs.at(i), current.dirs, &listing);
            const auto in = listing.names.constFind(wanted);
            if (in == listing.names.constEnd())
                continue;
            for (quint32 entry : *in)
                add(current.dirs.at(int(entry >> 2)), entry & ListedPng, (entry & ListedSvg) && svg());
        }
        if (!bitmaps.isEmpty() || !vectors.isEmpty()) {
            found.files.reserve(bitmaps.size() + vectors.size());
            std::copy(bitmaps.crbegin(), bitmaps.crend(), std::back_inserter(found.files));
            found.files += vectors;
            found.name = wanted;
            break;
        }
        const int dash = wanted.lastIndexOf(QLatin1Char('-'));
        if (dash < 0)
            break;
        wanted.truncate(dash);
    }
    return found;
}
