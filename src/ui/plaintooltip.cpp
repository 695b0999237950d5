#include "plaintooltip.h"

#include <QHelpEvent>
#include <QToolTip>

bool showPlainToolTip(const QHelpEvent *event, const QString &text, QWidget *widget, const QRect &rect)
{
    if (text.isEmpty()) {
        QToolTip::hideText();
        return false;
    }
    // Escaped into markup, each character is shown as it is, blanks and
    // line breaks too, and lines are not wrapped: as a plain text tip.
    const QString markup = QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped());
    QToolTip::showText(event->globalPos(), markup, widget, rect);
    return true;
}
