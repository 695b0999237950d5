/*
 * Answers requests for the clear button, close and help icons with a QIcon built from theme names
 * and a fallback, and passes other requests straight to the base style. The fallback is called
 * after standardIcon() has returned, so it captures only a guarded pointer and the icon's number.
 */
#include "standardiconstyle.h"

#include "deferrediconengine.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

StandardIconStyle::StandardIconStyle(QWidget *styled)
    : QProxyStyle(nullptr)
{
    if (styled) {
        setParent(styled);
        styled->setStyle(this);
    }
}

StandardIconStyle::~StandardIconStyle() = default;

QIcon StandardIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                      const QWidget *widget) const
{
    // The theme names the toolkit's own styles ask for.
    QStringList names;
    switch (standardIcon) {
    case SP_LineEditClearButton: {
        const Qt::LayoutDirection direction = option ? option->direction
                                              : widget ? widget->layoutDirection()
                                                       : QGuiApplication::layoutDirection();
        // The suffix is the reverse of the layout: left-to-right asks for "-rtl" first, with
        // "edit-clear" second either way.
        names << (direction == Qt::RightToLeft ? QStringLiteral("edit-clear-locationbar-ltr")
                                               : QStringLiteral("edit-clear-locationbar-rtl"))
              << QStringLiteral("edit-clear");
        break;
    }
    case SP_DialogCloseButton:
        names << QStringLiteral("window-close");
        break;
    case SP_DialogHelpButton:
        names << QStringLiteral("help-contents");
        break;
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
    // The icon may outlive this style; the widget is not kept either.
    const QPointer<QStyle> base(baseStyle());
    // QIcon owns the engine. The fallback passes neither option nor widget, and gives a null icon
    // once the base style is gone.
    return QIcon(new DeferredIconEngine(names, [base, standardIcon] {
        return base ? base->standardIcon(standardIcon) : QIcon();
    }));
}
