#include "filterfieldstyle.h"

#include "zemicon.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStyleOption>

namespace {

// Whether the toolkit would take `name` for an image lying loose in one of
// the icon search paths, outside any theme.
bool looseImage(const QString &name)
{
    const QStringList paths = QIcon::themeSearchPaths();
    for (const QString &path : paths) {
        for (const char *suffix : {".png", ".svg"}) {
            if (QFileInfo::exists(path + QLatin1Char('/') + name + QLatin1String(suffix)))
                return true;
        }
    }
    return false;
}

} // namespace

FilterFieldStyle::FilterFieldStyle()
    : QProxyStyle(nullptr)
{
}

FilterFieldStyle::~FilterFieldStyle() = default;

QIcon FilterFieldStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                     const QWidget *widget) const
{
    if (standardIcon == SP_LineEditClearButton && QGuiApplication::desktopSettingsAware()
        && !QIcon::themeName().isEmpty()) {
        const bool rtl = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        // The toolkit's names: the arrow points away from the text.
        const QString arrow = rtl ? QStringLiteral("edit-clear-locationbar-ltr")
                                  : QStringLiteral("edit-clear-locationbar-rtl");
        QIcon icon = ZemIcon::themeIcon(arrow);
        if (icon.isNull() && !looseImage(arrow))
            icon = ZemIcon::themeIcon(QStringLiteral("edit-clear"));
        // The toolkit hands the clear button one small image of the icon.
        if (!icon.isNull()) {
            const int side = QProxyStyle::pixelMetric(PM_SmallIconSize, option, widget);
            return QIcon(icon.pixmap(side, side));
        }
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
