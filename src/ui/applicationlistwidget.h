#pragma once

#include <QListWidget>
#include <QVariantList>

// The grid of tools of the current category; one click on an icon starts it.
class ApplicationListWidget : public QListWidget
{
    Q_OBJECT

public:
    // An icon's entry.
    static constexpr int EntryRole = Qt::UserRole;

    explicit ApplicationListWidget(QWidget *parent);
    ~ApplicationListWidget() override;

    // Replaces every icon by one icon per entry of `categoryData`.
    void setEntries(const QVariantList &categoryData);

    // The filter text the entries were chosen by, which the list names when
    // it has none to show.
    void setFilter(const QString &filter);
    // What the list says while it has no icons: why it is empty.
    QString emptyText() const;
    // What the item says about its tool: the entry's comment, or for a
    // package the one-line description dpkg has for it now.
    QString description(QListWidgetItem *item) const;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool viewportEvent(QEvent *event) override;

public Q_SLOTS:
    // Starts the item's tool, as a click on it does.
    void slotItemActivated(QListWidgetItem *item);

private:
    void runCommand(QString command);
    // The item's tool tip: its caption when the grid cuts it short, then
    // what the item says about its tool.
    QString toolTip(QListWidgetItem *item) const;
    bool captionCutShort(QListWidgetItem *item) const;

    QString m_filter;
};
