/*
 * Builds interfaces for list rows on demand and keeps their ids by item, so that repeated queries
 * for a row give the same object. Lookups by index, by position and by focus all end in child(),
 * which fills that table. The model's signals for removal and reset empty it again while the items
 * still exist.
 */
#include "accessiblelist.h"

#include "accessiblelistitem.h"

#include <QListWidget>

namespace {

QAccessibleInterface *listFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("CategoryListWidget") || className == QLatin1String("ApplicationListWidget")) {
        if (auto *list = qobject_cast<QListWidget *>(object))
            return new AccessibleList(list);
    }
    // Null leaves the object to the framework's other factories.
    return nullptr;
}

} // namespace

AccessibleList::AccessibleList(QListWidget *list)
    : QAccessibleWidget(list, QAccessible::List)
{
    QAbstractItemModel *model = list->model();
    m_removing = QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, list,
                                  [this](const QModelIndex &, int first, int last) {
                                      for (int row = first; row <= last; ++row)
                                          forget(this->list()->item(row));
                                  });
    m_resetting = QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, list, [this] { forgetAll(); });
}

AccessibleList::~AccessibleList()
{
    // The lambdas capture this but live as long as the list, so without disconnecting they could
    // run on a destroyed object.
    QObject::disconnect(m_removing);
    QObject::disconnect(m_resetting);
    forgetAll();
}

void AccessibleList::install()
{
    static const bool installed = (QAccessible::installFactory(listFactory), true);
    Q_UNUSED(installed)
}

QListWidget *AccessibleList::list() const
{
    return static_cast<QListWidget *>(widget());
}

int AccessibleList::childCount() const
{
    return list()->count();
}

QAccessibleInterface *AccessibleList::child(int index) const
{
    QListWidgetItem *item = list()->item(index);
    if (!item)
        return nullptr;
    const auto known = m_items.constFind(item);
    if (known != m_items.constEnd())
        return QAccessible::accessibleInterface(*known);
    auto *row = new AccessibleListItem(list(), item);
    // Registering hands the interface to the framework, so it is later removed through its id, not
    // with a plain delete.
    m_items.insert(item, QAccessible::registerAccessibleInterface(row));
    return row;
}

int AccessibleList::indexOfChild(const QAccessibleInterface *child) const
{
    // The role and parent checks come first because the cast below is unchecked.
    if (!child || child->role() != QAccessible::ListItem || child->parent() != this)
        return -1;
    return list()->row(static_cast<const AccessibleListItem *>(child)->item());
}

QAccessibleInterface *AccessibleList::childAt(int x, int y) const
{
    const QPoint local = list()->viewport()->mapFromGlobal(QPoint(x, y));
    QListWidgetItem *item = list()->itemAt(local);
    return item ? child(list()->row(item)) : nullptr;
}

QAccessibleInterface *AccessibleList::focusChild() const
{
    if (!list()->hasFocus() || !list()->currentItem())
        return nullptr;
    return child(list()->currentRow());
}

void AccessibleList::forget(QListWidgetItem *item)
{
    // A row that was never asked for has no id here, and take() then gives 0.
    const QAccessible::Id id = m_items.take(item);
    if (id)
        QAccessible::deleteAccessibleInterface(id);
}

void AccessibleList::forgetAll()
{
    const QList<QAccessible::Id> ids = m_items.values();
    m_items.clear();
    for (QAccessible::Id id : ids)
        QAccessible::deleteAccessibleInterface(id);
}
