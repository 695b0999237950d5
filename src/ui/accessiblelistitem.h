#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class QListWidget;
class QListWidgetItem;

// One row of a list for assistive technology: its caption as name, its
// tooltip (the entry's comment) as description, and two actions: Press
// does what a click does (makes a category current, starts a tool), and
// SetFocus makes the row current and gives its list the keyboard focus.
class AccessibleListItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    AccessibleListItem(QListWidget *list, QListWidgetItem *item);

    QListWidgetItem *item() const { return m_item; }

    bool isValid() const override;
    QObject *object() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QPointer<QListWidget> m_list;
    QListWidgetItem *m_item; // dropped by the list's interface before the item goes
};
