/*
 * Answers the single-click activation hint of item views with yes and passes other hints to the
 * proxied style.
 */
#include "singleclickstyle.h"

#include <QWidget>

SingleClickStyle::SingleClickStyle(QWidget *styled)
    : QProxyStyle(nullptr)
{
    if (styled) {
        // QWidget::setStyle() takes no ownership, so the parent deletes the style.
        setParent(styled);
        styled->setStyle(this);
    }
}

SingleClickStyle::~SingleClickStyle() = default;

int SingleClickStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                QStyleHintReturn *returnData) const
{
    if (hint == QStyle::SH_ItemView_ActivateItemOnSingleClick)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
