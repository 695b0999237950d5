#include "applicationlistwidget.h"

#include "accessiblelist.h"
#include "appentry.h"
#include "entryrules.h"
#include "launcher.h"
#include "listbackground.h"
#include "packagedescription.h"
#include "packageentries.h"
#include "plaintooltip.h"
#include "singleclickstyle.h"
#include "zemdpi.h"
#include "zemicon.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTextLayout>

ApplicationListWidget::ApplicationListWidget(QWidget *parent)
    : QListWidget(parent)
{
    new SingleClickStyle(this);

    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    const int grid = int(zemDpiScaled(128.0));
    setGridSize(QSize(grid, grid));
    setWordWrap(true);
    const int icon = int(zemDpiScaled(64.0));
    setIconSize(QSize(icon, icon));

    setListBackground(this);
    AccessibleList::install();

    connect(this, SIGNAL(itemActivated(QListWidgetItem*)), this, SLOT(slotItemActivated(QListWidgetItem*)));

    setMouseTracking(true);
}

ApplicationListWidget::~ApplicationListWidget()
{
    // Hand the widget back to the application style before our own style
    // goes away with the children, so nothing is left pointing at it.
    QStyle *own = style();
    setStyle(nullptr);
    if (own->parent() == this)
        delete own;
}

void ApplicationListWidget::setEntries(const QVariantList &categoryData)
{
    clear();

    const LocaleKeys locale = LocaleKeys::system();

    // The icons that can be on the screen at once are read ahead, side by
    // side, while the list is laid out.
    int onScreen = categoryData.size();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize area = screen->size();
        const QSize cell = gridSize().expandedTo(QSize(1, 1));
        onScreen = (area.width() / cell.width() + 1) * (area.height() / cell.height() + 1);
    }
    QList<QIcon> shown;
    const QIcon blank = blankIcon(iconSize());

    for (const QVariant &data : categoryData) {
        const AppEntry entry = data.toMap();
        const QIcon icon = ZemIcon::fromTheme(entry.value(QStringLiteral("Icon")).toString(),
                                              ZemIcon::Applications, blank);

        // Filled completely before it joins the list: every change to an item
        // that is already in an icon view costs a pass over the view.
        const QString package = packageOfEntry(entry);
        QListWidgetItem *item = new QListWidgetItem(
            icon, package.isNull() ? EntryRules::nameSkippingEmpty(entry, locale) : packageCaption(package));
        item->setData(Qt::ToolTipRole, EntryRules::description(entry, locale));
        item->setData(EntryRole, entry);

        addItem(item);
        if (shown.size() < onScreen)
            shown.append(icon);
    }
    ZemIcon::preload(shown, iconSize());
}

void ApplicationListWidget::setFilter(const QString &filter)
{
    m_filter = filter;
    if (count() == 0)
        viewport()->update();
}

QString ApplicationListWidget::emptyText() const
{
    return m_filter.isEmpty() ? tr("No tools in this category") : tr("No tools match \"%1\"").arg(m_filter);
}

void ApplicationListWidget::paintEvent(QPaintEvent *event)
{
    QListWidget::paintEvent(event);
    if (count() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const int margin = fontMetrics().height();
    painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin),
                     Qt::AlignCenter | Qt::TextWordWrap, emptyText());
}

bool ApplicationListWidget::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QListWidget::viewportEvent(event);
    const QHelpEvent *help = static_cast<QHelpEvent *>(event);
    QListWidgetItem *item = itemAt(help->pos());
    if (!showPlainToolTip(help, item ? toolTip(item) : QString(), viewport(), item ? visualItemRect(item) : QRect()))
        event->ignore();
    return true;
}

QString ApplicationListWidget::toolTip(QListWidgetItem *item) const
{
    QStringList parts;
    if (captionCutShort(item))
        parts.append(item->text());
    const QString about = description(item);
    if (!about.isEmpty())
        parts.append(about);
    return parts.join(QLatin1Char('\n'));
}

QString ApplicationListWidget::description(QListWidgetItem *item) const
{
    const QString about = item->data(Qt::ToolTipRole).toString();
    if (!about.isEmpty())
        return about;
    // Read when asked for, so that the start reads nothing more.
    const QString package = packageOfEntry(item->data(EntryRole).toMap());
    return package.isNull() ? about : packageDescription(package);
}

// Whether the caption is drawn elided: laid out in the item's text area as
// the style lays it out, its lines are wider or higher than the area.
bool ApplicationListWidget::captionCutShort(QListWidgetItem *item) const
{
    // The list's own delegate, made alike, fills in the item as it paints it.
    struct Delegate : QStyledItemDelegate
    {
        using QStyledItemDelegate::initStyleOption;
    } delegate;
    QStyleOptionViewItem option = viewOptions();
    option.rect = visualItemRect(item);
    delegate.initStyleOption(&option, indexFromItem(item));
    if (option.text.isEmpty())
        return false;
    const QRect textRect = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const qreal width = textRect.width() - 2 * margin;

    QTextOption textOption;
    textOption.setWrapMode(option.features & QStyleOptionViewItem::WrapText ? QTextOption::WordWrap
                                                                             : QTextOption::ManualWrap);
    QTextLayout layout(option.text, option.font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    qreal height = 0;
    bool cut = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
        if (line.naturalTextWidth() > width || height > textRect.height())
            cut = true;
    }
    layout.endLayout();
    return cut;
}

void ApplicationListWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (itemAt(event->pos()))
        setCursor(Qt::PointingHandCursor);
    else
        setCursor(Qt::ArrowCursor);
    // The list's own handling of moves (dragging, selecting) stays off.
}

void ApplicationListWidget::slotItemActivated(QListWidgetItem *item)
{
    if (!item)
        return;
    runCommand(item->data(EntryRole).toMap().value(QStringLiteral("Exec")).toString());
}

void ApplicationListWidget::runCommand(QString command)
{
    command = Launcher::commandLine(command, QDir::homePath());
    QString reason;
    if (!Launcher::startDetached(command, &reason)) {
        QMessageBox box(QMessageBox::Critical, tr("Error"), tr("Unable to start program"), QMessageBox::Ok, this);
        box.setInformativeText(reason);
        box.exec();
    }
}
