#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

// One folder of an icon theme, as its index.theme describes it.
struct ZemIconDir
{
    enum Type { Fixed, Scalable, Threshold };

    QString path; // relative to the theme's folder, e.g. "48x48/apps"
    int size = 0;
    int minSize = 0;
    int maxSize = 0;
    int threshold = 2;
    int scale = 1;
    Type type = Threshold;
};

// One image of a theme icon: its file and the folder it lives in.
struct ZemIconFile
{
    QString path;
    ZemIconDir dir;
    bool scalable = false; // an SVG image, drawn at any size
};

// The images of one icon name in an icon theme: what the toolkit's own
// freedesktop.org theme lookup finds, found the same way.
struct ZemIconFiles
{
    QString name; // the name found; a shorter one after dropping "-..." parts
    QVector<ZemIconFile> files; // bitmaps first, then SVG images

    // The file to draw at `size` device pixels for `scale`: one whose folder
    // is made for that size, else the one closest in size.
    const ZemIconFile *fileForSize(int size, int scale = 1) const;
};

// Icon lookup in the freedesktop.org icon themes under a set of search
// paths: the theme's index.theme, its parents ("Inherits", then "hicolor"),
// the icon-theme.cache files that say which folders hold a name, and the
// shortening of "a-b-c" to "a-b" and "a" within a theme.  Themes are read
// once per lookup object, when first needed or by readThemes().  Made on the
// GUI thread; used by one thread at a time.
class ZemThemeIcons
{
public:
    ZemThemeIcons(const QString &themeName, const QStringList &searchPaths);
    ~ZemThemeIcons();

    ZemThemeIcons(const ZemThemeIcons &) = delete;
    ZemThemeIcons &operator=(const ZemThemeIcons &) = delete;

    ZemIconFiles find(const QString &name);

    // Reads the theme and every theme it falls back on now; hicolor, and
    // whether SVG images can be drawn, on threads of their own beside it.
    void readThemes();

    // Whether `name` names a theme: a folder in a search path, not a path.
    static bool isThemeName(const QString &name);
    // The folders and the parents named in the index.theme `data`, within
    // the bounds below.
    static void parseIndex(const QByteArray &data, QVector<ZemIconDir> *dirs, QStringList *parents);

    // What a theme may bring: files and lists beyond these are damage or
    // an attack, and what lies past them is not read.
    static constexpr qint64 MaxIndexBytes = 4 * 1024 * 1024;
    static constexpr int MaxDirs = 4096; // folders of one theme
    static constexpr int MaxParents = 64; // themes named in one Inherits
    static constexpr int MaxThemes = 128; // themes one lookup reads
    static constexpr int MaxListed = 100000; // image files listed in one theme folder
    // The longest icon name an image file can have: NAME_MAX less ".png".
    static constexpr int MaxNameLength = 255 - 4;

private:
    struct Theme;
    Theme &theme(const QString &name);
    // A theme read from its folders, by any thread: it changes nothing.
    std::shared_ptr<Theme> readTheme(const QString &name) const;
    // The images of `name` or of a name it shortens to, in this one theme.
    ZemIconFiles findIn(Theme &theme, const QString &name);
    // Whether SVG images can be drawn: asked of Qt's SVG image format
    // plugin once, from the first readThemes() or find() on.
    static bool svg();

    QString m_themeName;
    QString m_fallbackTheme;
    QStringList m_searchPaths;
    QHash<QString, std::shared_ptr<Theme>> m_themes;
};
