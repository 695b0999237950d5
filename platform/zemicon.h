#pragma once

#include <QIcon>
#include <QString>

class ZemIcon
{
public:
    // Where in the icon theme a name is looked up first.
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
    static QIcon fromTheme(const QString &name, IconContext context, const QIcon &fallback = QIcon());
};
