#include "categorylistwidget.h"

#include "accessiblelist.h"
#include "listbackground.h"
#include "plaintooltip.h"
#include "zemdpi.h"
#include "zemicon.h"

#include <QHash>
#include <QHelpEvent>
#include <QScrollBar>
#include <QVector>


CategoryListWidget::CategoryListWidget(QWidget *parent)
    : QListWidget(parent)
{
    const int icon = int(zemDpiScaled(32.0));
    setIconSize(QSize(icon, icon));

    setListBackground(this);
    AccessibleList::install();

    connect(this, SIGNAL(currentItemChanged(QListWidgetItem*,QListWidgetItem*)),
            this, SLOT(slotCurrentItemChanged(QListWidgetItem*,QListWidgetItem*)));
}

QSize CategoryListWidget::sizeHint() const
{
    QSize hint = QListWidget::sizeHint();
    const int rows = sizeHintForColumn(0) + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    hint.setWidth(qMax(hint.width(), rows));
    return hint;
}

CategoryListWidget::~CategoryListWidget() = default;

bool CategoryListWidget::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QListWidget::viewportEvent(event);
    const QHelpEvent *help = static_cast<QHelpEvent *>(event);
    const QListWidgetItem *row = itemAt(help->pos());
    if (!showPlainToolTip(help, row ? row->toolTip() : QString(), viewport(), row ? visualItemRect(row) : QRect()))
        event->ignore();
    return true;
}

void CategoryListWidget::setEntries(const AppEntryList &entries)
{
    m_entries = entries;
    m_view = CatalogueView(entries, LocaleKeys::system());
    applyFilter(QString());
    // The width asked for follows the whole catalogue's rows; a filter does
    // not move the splitter.
    updateGeometry();
}

void CategoryListWidget::applyFilter(const QString &filter)
{
    // Clearing a current row announces "no category" by itself.
    clear();

    // The view only changes with the catalogue or the locale.
    const LocaleKeys locale = LocaleKeys::system();
    if (locale != m_view.locale())
        m_view = CatalogueView(m_entries, locale);

    // The rows are filled completely, members included, before they join the
    // list: a change to an item that is already in a view costs a pass over it.
    QVector<QListWidgetItem *> rows;
    QList<QIcon> icons;
    QVector<QVariantList> members;
    QHash<QString, int> groups;
    const QIcon blank = blankIcon(iconSize());

    for (const CatalogueView::Category &category : m_view.categories()) {
        const QIcon icon = ZemIcon::fromTheme(category.icon, ZemIcon::Applications, blank);
        QListWidgetItem *row = new QListWidgetItem(icon, category.label);
        // A later category of the same group takes the members.
        groups.insert(category.group, rows.size());
        row->setData(EntryRole, category.entry);
        if (!category.comment.isEmpty())
            row->setData(Qt::ToolTipRole, category.comment);
        rows.append(row);
        members.append(QVariantList());
    }

    for (const CatalogueView::Tool &tool : m_view.tools()) {
        if (!filter.isEmpty() && !tool.name.contains(filter, Qt::CaseInsensitive))
            continue;
        for (const QString &group : tool.groups) {
            const auto found = groups.constFind(group);
            if (found != groups.constEnd())
                members[found.value()].append(tool.entry);
        }
    }

    for (int i = 0; i < rows.size(); ++i) {
        QListWidgetItem *row = rows.at(i);
        if (!members.at(i).isEmpty())
            row->setData(MembersRole, members.at(i));
        // With a filter, a row stays for its own name or for a matching member.
        if (filter.isEmpty() || !members.at(i).isEmpty() || row->text().contains(filter, Qt::CaseInsensitive)) {
            addItem(row);
            icons.append(row->icon());
        } else {
            delete row;
        }
    }

    if (count() > 0) {
        setCurrentItem(nullptr);
        slotCurrentItemChanged(item(0), nullptr);
    } else {
        slotCurrentItemChanged(nullptr, nullptr);
    }

    // The rows' icons are read ahead side by side, after the entry list's:
    // those are larger.
    ZemIcon::preload(icons, iconSize());
}

void CategoryListWidget::slotCurrentItemChanged(QListWidgetItem *item, QListWidgetItem *)
{
    if (item)
        emit currentCategoryChanged(item->data(MembersRole).toList());
    else
        emit currentCategoryChanged(QVariantList());
}
