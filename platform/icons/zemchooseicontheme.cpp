#include "zemchooseicontheme.h"

#include <QFileInfo>

QString zemChooseIconTheme(const QString &current, const QStringList &searchPaths)
{
    const QString hicolor = QStringLiteral("hicolor");
    if (!current.isEmpty() && current != hicolor)
        return current;

    // Full-colour themes first, in the order a desktop without settings of
    // its own would most likely want them.
    static const char *const preferred[] = {
        "Adwaita", "breeze", "oxygen", "Tango", "gnome", "elementary-xfce", "Papirus",
        "Humanity", "nuoveXT2", "mate", "Faenza", "Numix",
    };
    for (const char *theme : preferred) {
        const QString name = QLatin1String(theme);
        for (const QString &path : searchPaths) {
            if (QFileInfo(path + QLatin1Char('/') + name + QLatin1String("/index.theme")).isFile())
                return name;
        }
    }
    return hicolor;
}
