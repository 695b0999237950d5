#include "categorylistwidget.h"

#include "zemdpi.h"
#include "zemicon.h"

#include <QHash>
#include <QLocale>
#include <QVector>

namespace {

const QString yastMark = QStringLiteral("X-SuSE-YaST");

// A category entry lists the desktop's own mark both under OnlyShowIn and
// under Categories; every other entry is a tool.
bool isCategoryEntry(const AppEntry &entry)
{
    return entry.value(QStringLiteral("OnlyShowIn")).toString().split(QLatin1Char(';'), Qt::KeepEmptyParts).contains(yastMark)
        && entry.value(QStringLiteral("Categories")).toString().split(QLatin1Char(';'), Qt::KeepEmptyParts).contains(yastMark);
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

    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window,
                 QBrush(pal.brush(QPalette::Current, QPalette::Midlight).color(), Qt::SolidPattern));
    pal.setBrush(QPalette::All, QPalette::Base,
                 QBrush(pal.brush(QPalette::Current, QPalette::Midlight).color(), Qt::SolidPattern));
    setPalette(pal);

    setFrameStyle(QFrame::NoFrame);

    connect(this, SIGNAL(currentItemChanged(QListWidgetItem*,QListWidgetItem*)),
            this, SLOT(slotCurrentItemChanged(QListWidgetItem*,QListWidgetItem*)));
}

CategoryListWidget::~CategoryListWidget() = default;

void CategoryListWidget::setEntries(const AppEntryList &entries)
{
    m_entries = entries;
    applyFilter(QString());
}

void CategoryListWidget::applyFilter(const QString &filter)
{
    // Clearing a current row announces "no category" by itself.
    clear();

    const QString lang = QLocale::system().name().left(2);
    const QString nameKey = QStringLiteral("Name[%1]").arg(lang);
    const QString commentKey = QStringLiteral("Comment[%1]").arg(lang);

    // The rows are filled completely, members included, before they join the
    // list: a change to an item that is already in a view costs a pass over it.
    QVector<QListWidgetItem *> rows;
    QVector<QVariantList> members;
    QHash<QString, int> groups;

    for (const AppEntry &entry : qAsConst(m_entries)) {
        if (!isCategoryEntry(entry))
            continue;
        const QIcon icon = ZemIcon::fromTheme(entry.value(QStringLiteral("Icon")).toString(),
                                              ZemIcon::Applications, QIcon());
        QListWidgetItem *row = new QListWidgetItem(icon, entryName(entry, nameKey));
        // A later category of the same group takes the members.
        groups.insert(entry.value(QStringLiteral("X-SuSE-YaST-Group")).toString(), rows.size());
        row->setData(Qt::UserRole, entry);
        QString comment = entry.value(commentKey).toString();
        if (comment.isEmpty())
            comment = entry.value(QStringLiteral("Comment")).toString();
        if (!comment.isEmpty())
            row->setData(Qt::ToolTipRole, comment);
        rows.append(row);
        members.append(QVariantList());
    }

    for (const AppEntry &entry : qAsConst(m_entries)) {
        if (isCategoryEntry(entry))
            continue;
        // This program's own entry is never listed.
        if (entry.value(QStringLiteral("Exec")).toString().startsWith(QLatin1String("zempanel")))
            continue;
        if (!filter.isEmpty() && !entryName(entry, nameKey).contains(filter, Qt::CaseInsensitive))
            continue;
        const QStringList groupNames =
            entry.value(QStringLiteral("X-SuSE-YaST-Group")).toString().split(QLatin1Char(';'), Qt::KeepEmptyParts);
        for (const QString &group : groupNames) {
            const auto found = groups.constFind(group);
            if (found != groups.constEnd())
                members[found.value()].append(QVariant(entry));
        }
    }

    for (int i = 0; i < rows.size(); ++i) {
        QListWidgetItem *row = rows.at(i);
        if (!members.at(i).isEmpty())
            row->setData(Qt::UserRole + 1, members.at(i));
        // With a filter, a row stays for its own name or for a matching member.
        if (filter.isEmpty() || !members.at(i).isEmpty() || row->text().contains(filter, Qt::CaseInsensitive))
            addItem(row);
        else
            delete row;
    }

    if (count() > 0) {
        setCurrentItem(nullptr);
        slotCurrentItemChanged(item(0), nullptr);
    } else {
        slotCurrentItemChanged(nullptr, nullptr);
    }
}

void CategoryListWidget::slotCurrentItemChanged(QListWidgetItem *item, QListWidgetItem *)
{
    if (item)
        emit currentCategoryChanged(item->data(Qt::UserRole + 1).toList());
    else
        emit currentCategoryChanged(QVariantList());
}
