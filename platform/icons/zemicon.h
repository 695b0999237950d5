#pragma once

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

// The way from an icon name to pixels, a file of this folder each:
// - zemchooseicontheme: which theme, when the session names none;
// - zemicon (ZemIcon): the names desktop files use turned into theme
//   lookups (image file endings, MIME types, the pixmaps folders); the
//   icons found are kept by name;
// - zemthemeicons (ZemThemeIcons): a theme's index.theme, the themes it
//   falls back on and "a-b-c" shortened to "a-b", giving the image files of
//   a name, with the folder each lives in;
// - zemiconthemecache (ZemIconThemeCache): the icon-theme.cache of a theme
//   folder, which says which folders hold a name without looking in them;
// - zemthemeiconengine (ZemThemeIconEngine): the QIconEngine that picks the
//   file for the size drawn and reads it, large images straight to that
//   size and ahead of time on other threads;
// - zemicondiskcache (ZemIconDiskCache): large images kept on disk at the
//   size they were drawn at, for the next start.
class ZemIcon
{
public:
    // The kind of icon asked for; the program asks for Applications (0).
    enum IconContext {
        Applications = 0,
        Actions,
        Categories,
        Devices,
        MimeTypes,
        Places,
        Status,
    };

    // The theme icon `name`, or `fallback` when the theme has none.  An
    // absolute file path as name loads that file.
    //
    // - An empty name (blanks around a name are ignored), a relative path,
    //   or an absolute path that is no existing file gives `fallback`.
    // - A name with an image file ending ("foo.png", ".svg", ".svgz",
    //   ".xpm"), as desktop files sometimes have, is looked up as written
    //   and then without the ending.
    // - A name the theme does not know is looked for in the "pixmaps" folder
    //   of the data directories (/usr/share/pixmaps and the like), as an
    //   image of that name with or without one of those endings.
    // - Every context is looked up the same way: the theme's own folders say
    //   where an icon lives.
    // Theme lookups are kept by name until the icon theme or its search
    // paths change, so that asking again for each row is cheap.  GUI thread
    // only.
    static QIcon fromTheme(const QString &name, IconContext context, const QIcon &fallback = QIcon());

    // Starts reading the current icon theme's folders and caches on another
    // thread; the next fromTheme() waits for it if it is still running.
    static void prepare();

    // Starts reading the theme images that `icons` (from fromTheme) show at
    // `size` on other threads, so that drawing them the first time does not
    // read them one after the other.  Other icons are left alone.
    static void preload(const QList<QIcon> &icons, const QSize &size);
};
