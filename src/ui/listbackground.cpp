#include "listbackground.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QPalette>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

// Text under 4.5 : 1 is too faint for many readers (WCAG 2, level AA).
const double readableContrast = 4.5;

double luminance(const QColor &colour)
{
    auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// Puts a list's background right again when its palette or style changes:
// a new colour scheme or style brings a new Midlight.
class BackgroundFollower : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
            setListBackground(static_cast<QWidget *>(watched));
        return false;
    }
};

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor listBackground(const QPalette &palette)
{
    // Of the scheme's own colours that the text reads on, one that sets the
    // lists off from the window is preferred.
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    QColor readable;
    for (const QPalette::ColorRole role : {QPalette::Midlight, QPalette::Base, QPalette::AlternateBase, QPalette::Light}) {
        const QColor candidate = palette.color(QPalette::Active, role);
        if (contrastRatio(text, candidate) < readableContrast)
            continue;
        if (candidate != window)
            return candidate;
        if (!readable.isValid())
            readable = candidate;
    }
    if (readable.isValid())
        return readable;
    const QColor black(Qt::black), white(Qt::white);
    return contrastRatio(text, black) > contrastRatio(text, white) ? black : white;
}

void setListBackground(QWidget *list)
{
    // The roles set here are the list's own from then on, so the choice is
    // made on the palette the list would have without them; the others,
    // Midlight and Text among them, go on following the application's.
    const QWidget *parent = list->isWindow() ? nullptr : list->parentWidget();
    const QColor background = listBackground(parent ? parent->palette() : QApplication::palette(list));
    QPalette pal = list->palette();
    if (!(pal.resolve() & (1u << QPalette::Base)) || pal.color(QPalette::Active, QPalette::Base) != background
        || pal.color(QPalette::Active, QPalette::Window) != background) {
        pal.setBrush(QPalette::All, QPalette::Window, QBrush(background, Qt::SolidPattern));
        pal.setBrush(QPalette::All, QPalette::Base, QBrush(background, Qt::SolidPattern));
        list->setPalette(pal);
    }
    if (auto *frame = qobject_cast<QFrame *>(list))
        frame->setFrameStyle(QFrame::NoFrame);
    // Installing it again only moves it to the front of the list's filters.
    static BackgroundFollower follower;
    list->installEventFilter(&follower);
}

QIcon blankIcon(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return QIcon(pixmap);
}
