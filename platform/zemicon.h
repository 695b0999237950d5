#pragma once

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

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
