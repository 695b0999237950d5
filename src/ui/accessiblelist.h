#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QMetaObject>

class QListWidget;
class QListWidgetItem;

// What assistive technology sees of one of the window's lists: the list and
// its rows, each row with its entry's name and comment and the actions a
// user has with the mouse and keyboard (AccessibleListItem).  It stands in
// for the toolkit's own item view interface, whose rows can only be
// selected.
class AccessibleList : public QAccessibleWidget
{
public:
    explicit AccessibleList(QListWidget *list);
    ~AccessibleList() override;

    // Makes the two lists of the window known to the accessibility
    // framework; any later call does nothing.
    static void install();

    QListWidget *list() const;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    void forget(QListWidgetItem *item);
    void forgetAll();

    // The rows' interfaces, made when first asked for and dropped before
    // their rows go.
    mutable QHash<QListWidgetItem *, QAccessible::Id> m_items;
    QMetaObject::Connection m_removing;
    QMetaObject::Connection m_resetting;
};
