/*
 * Answers assistive technology's questions about one list row by reading the list and its item
 * afresh at each call, so no answer can go stale. Text, geometry, state and actions depend on
 * isValid() first and give an empty or invalid answer without it. Actions go back through the list
 * itself, so its signals reach the same slots as for a user's input.
 */
#include "accessiblelistitem.h"
#include "applicationlistwidget.h"

#include <QListWidget>

AccessibleListItem::AccessibleListItem(QListWidget *list, QListWidgetItem *item)
    : m_list(list)
    , m_item(item)
{
}

// The QPointer turns null when the list is destroyed, but m_item is a plain pointer: a deleted row
// goes unnoticed here.
bool AccessibleListItem::isValid() const
{
    return m_list && m_item;
}

// A QListWidgetItem is no QObject, so there is none to give.
QObject *AccessibleListItem::object() const
{
    return nullptr;
}

QAccessibleInterface *AccessibleListItem::parent() const
{
    return QAccessible::queryAccessibleInterface(m_list);
}

QAccessibleInterface *AccessibleListItem::child(int) const
{
    return nullptr;
}

int AccessibleListItem::childCount() const
{
    return 0;
}

int AccessibleListItem::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *AccessibleListItem::childAt(int, int) const
{
    return nullptr;
}

QString AccessibleListItem::text(QAccessible::Text t) const
{
    if (!isValid())
        return QString();
    switch (t) {
    case QAccessible::Name:
        return m_item->text();
    case QAccessible::Description:
        // The entry's comment; the tool list has more to say of packages.
        if (const auto *tools = qobject_cast<const ApplicationListWidget *>(m_list.data()))
            return tools->description(m_item);
        return m_item->toolTip();
    default:
        return QString();
    }
}

void AccessibleListItem::setText(QAccessible::Text, const QString &)
{
}

QRect AccessibleListItem::rect() const
{
    if (!isValid())
        return QRect();
    // The rectangle is in viewport coordinates, so the viewport maps it, not the list.
    const QRect local = m_list->visualItemRect(m_item);
    return QRect(m_list->viewport()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role AccessibleListItem::role() const
{
    return QAccessible::ListItem;
}

QAccessible::State AccessibleListItem::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.focusable = true;
    state.selected = m_item->isSelected();
    // The keyboard focus belongs to the list; its current row stands for it.
    state.focused = m_list->hasFocus() && m_list->currentItem() == m_item;
    // A row scrolled only partly out of the viewport still counts as visible.
    if (!m_list->isVisible() || !m_list->viewport()->rect().intersects(m_list->visualItemRect(m_item))) {
        state.invisible = true;
        state.offscreen = true;
    }
    return state;
}

void *AccessibleListItem::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: the action interface is the second base, and a void pointer made from
    // plain `this` would not point to it.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList AccessibleListItem::actionNames() const
{
    // The first is the one a screen reader offers by default.
    return {pressAction(), setFocusAction()};
}

// A name other than the two offered does nothing.
void AccessibleListItem::doAction(const QString &actionName)
{
    if (!isValid())
        return;
    if (actionName == pressAction()) {
        // What a click does: the row becomes current, and the list is told
        // the row was activated, as by a click or Return.
        m_list->setCurrentItem(m_item);
        // row() is -1 for an item the list does not hold, and then nothing is activated.
        if (m_list->row(m_item) >= 0)
            emit m_list->itemActivated(m_item);
    } else if (actionName == setFocusAction()) {
        m_list->setCurrentItem(m_item);
        m_list->setFocus(Qt::OtherFocusReason);
    }
}

QStringList AccessibleListItem::keyBindingsForAction(const QString &) const
{
    return QStringList();
}
