#include "categorylistwidget.h"

#include "accessiblelist.h"
#include "installedtools.h"
#include "listbackground.h"
#include "zemdpi.h"
#include "zemicon.h"

#include <QHash>
#include <QLocale>
#include <QScrollBar>
#include <QVector>

namespace {

const QLatin1String yastMark("X-SuSE-YaST");

// Whether `value`, split at ";" with empty parts kept, has the part `part`.
bool hasPart(const QString &value, QLatin1String part)
{
    int start = 0;
    for (;;) {
        int end = value.indexOf(QLatin1Char(';'), start);
        if (end < 0)
            end = value.size();
        if (QStringRef(&value, start, end - start) == part)
            return true;
        if (end == value.size())
            return false;
        start = end + 1;
    }
}

// A category entry lists the desktop's own mark both under OnlyShowIn and
// under Categories; every other entry is a tool.
bool isCategoryEntry(const AppEntry &entry)
{
    return hasPart(entry.value(QStringLiteral("OnlyShowIn")).toString(), yastMark)
        && hasPart(entry.value(QStringLiteral("Categories")).toString(), yastMark);
}

// The localized name when the entry has one, even an empty one.
QString entryName(const AppEntry &entry, const QString &nameKey)
{
    const QVariant localized = entry.value(nameKey);
    if (!localized.isNull())
        return localized.toString();
    return entry.value(QStringLiteral("Name")).toString();
}

} // namespace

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

void CategoryListWidget::setEntries(const AppEntryList &entries)
{
    m_entries = entries;
    m_facts.clear();
    m_factsLang.clear();
    applyFilter(QString());
    // The width asked for follows the whole catalogue's rows; a filter does
    // not move the splitter.
    updateGeometry();
}

void CategoryListWidget::readFacts(const QString &lang)
{
    const QString nameKey = QStringLiteral("Name[%1]").arg(lang);
    const QString commentKey = QStringLiteral("Comment[%1]").arg(lang);
    const QString groupKey = QStringLiteral("X-SuSE-YaST-Group");

    InstalledTools installed;
    m_facts.clear();
    m_facts.reserve(m_entries.size());
    for (const AppEntry &entry : qAsConst(m_entries)) {
        Facts facts;
        facts.category = isCategoryEntry(entry);
        facts.name = entryName(entry, nameKey);
        facts.entry = QVariant(entry);
        if (facts.category) {
            facts.icon = entry.value(QStringLiteral("Icon")).toString();
            facts.group = entry.value(groupKey).toString();
            facts.comment = entry.value(commentKey).toString();
            if (facts.comment.isEmpty())
                facts.comment = entry.value(QStringLiteral("Comment")).toString();
        } else {
            // This program's own entry is never listed.
            facts.own = entry.value(QStringLiteral("Exec")).toString().startsWith(QLatin1String("zempanel"));
            // A deleted entry, or one whose program is not installed, would
            // only fail when started.
            facts.installed = installed.isInstalled(entry);
            facts.groups = entry.value(groupKey).toString().split(QLatin1Char(';'), Qt::KeepEmptyParts);
        }
        m_facts.append(facts);
    }
    m_factsLang = lang;
}

void CategoryListWidget::applyFilter(const QString &filter)
{
    // Clearing a current row announces "no category" by itself.
    clear();

    // What a rebuild needs of each entry is read once for the catalogue and
    // the language code: the catalogue only changes with setEntries().
    const QString lang = QLocale::system().name().left(2);
    if (m_facts.size() != m_entries.size() || lang != m_factsLang)
        readFacts(lang);

    // The rows are filled completely, members included, before they join the
    // list: a change to an item that is already in a view costs a pass over it.
    QVector<QListWidgetItem *> rows;
    QList<QIcon> icons;
    QVector<QVariantList> members;
    QHash<QString, int> groups;
    const QIcon blank = blankIcon(iconSize());

    for (const Facts &facts : qAsConst(m_facts)) {
        if (!facts.category)
            continue;
        const QIcon icon = ZemIcon::fromTheme(facts.icon, ZemIcon::Applications, blank);
        QListWidgetItem *row = new QListWidgetItem(icon, facts.name);
        // A later category of the same group takes the members.
        groups.insert(facts.group, rows.size());
        row->setData(Qt::UserRole, facts.entry);
        if (!facts.comment.isEmpty())
            row->setData(Qt::ToolTipRole, facts.comment);
        rows.append(row);
        members.append(QVariantList());
    }

    for (const Facts &facts : qAsConst(m_facts)) {
        if (facts.category || facts.own || !facts.installed)
            continue;
        if (!filter.isEmpty() && !facts.name.contains(filter, Qt::CaseInsensitive))
            continue;
        for (const QString &group : facts.groups) {
            const auto found = groups.constFind(group);
            if (found != groups.constEnd())
                members[found.value()].append(facts.entry);
        }
    }

    for (int i = 0; i < rows.size(); ++i) {
        QListWidgetItem *row = rows.at(i);
        if (!members.at(i).isEmpty())
            row->setData(Qt::UserRole + 1, members.at(i));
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
        emit currentCategoryChanged(item->data(Qt::UserRole + 1).toList());
    else
        emit currentCategoryChanged(QVariantList());
}
