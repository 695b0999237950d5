#include "categorylistwidget.h"

#include "accessiblelist.h"
#include "listbackground.h"
#include "plaintooltip.h"
#include "zemdpi.h"
#include "zemicon.h"

#include <QHash>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVector>

#include <array>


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
    m_textsAside = false;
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
    }

    // Each tool is matched once; a row takes its members by rank: those
    // found by name, then those found by what they say about themselves,
    // then, in a row kept for its own label, the others.
    const SearchRules::Query query(filter);
    const QVector<CatalogueView::Tool> &tools = m_view.tools();
    const QVector<SearchRules::SearchText> *texts = query.isEmpty() ? nullptr : &m_view.toolTexts();
    constexpr int Ranks = int(SearchRules::Match::None) + 1;
    QVector<std::array<QVector<int>, Ranks>> ranked(rows.size());
    for (int t = 0; t < tools.size(); ++t) {
        const int rank = texts ? int(query.match(texts->at(t))) : 0;
        for (const QString &group : tools.at(t).groups) {
            const auto found = groups.constFind(group);
            if (found != groups.constEnd())
                ranked[found.value()][rank].append(t);
        }
    }

    QVector<bool> shown(texts ? tools.size() : 0);
    m_shownTools = 0;
    for (int i = 0; i < rows.size(); ++i) {
        QListWidgetItem *row = rows.at(i);
        const bool byLabel = texts && query.match(m_view.categoryTexts().at(i)) != SearchRules::Match::None;
        QVariantList members;
        for (int rank = 0; rank < (byLabel ? Ranks : Ranks - 1); ++rank) {
            for (const int t : ranked.at(i).at(rank)) {
                members.append(tools.at(t).entry);
                if (texts && !shown.at(t)) {
                    shown[t] = true;
                    ++m_shownTools;
                }
            }
        }
        if (!members.isEmpty())
            row->setData(MembersRole, members);
        // With a filter, a row stays for its own label or for a matching member.
        if (!texts || byLabel || !members.isEmpty()) {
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

void CategoryListWidget::paintEvent(QPaintEvent *event)
{
    QListWidget::paintEvent(event);
    // What the filter searches is made on a thread once the first frame is
    // out, so that it holds up neither that frame nor the first keystroke.
    if (!m_textsAside) {
        m_textsAside = true;
        QTimer::singleShot(0, this, [this] { m_view.makeTextsAside(); });
    }
}

void CategoryListWidget::slotCurrentItemChanged(QListWidgetItem *item, QListWidgetItem *)
{
    if (item)
        emit currentCategoryChanged(item->data(MembersRole).toList());
    else
        emit currentCategoryChanged(QVariantList());
}
