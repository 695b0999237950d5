#include "plaintooltip.h"

#include <QHelpEvent>
#include <QToolTip>

bool showPlainToolTip(const QHelpEvent *event, const QString &text, QWidget *widget, const QRect &rect)
{
    if (text.isEmpty()) {
        QToolTip::hideText();
        return false;
    }
    // Escaped into markup, each character is shown as it is, runs of blanks
    // and line breaks too, and a long line still wraps.
    const QString markup = QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(text.toHtmlEscaped());
    QToolTip::showText(event->globalPos(), markup, widget, rect);
    return true;
}
