#pragma once

#include <QListWidget>
#include <QVariantList>

// The grid of tools of the current category; one click on an icon starts it.
class ApplicationListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit ApplicationListWidget(QWidget *parent);
    ~ApplicationListWidget() override;

    // Replaces every icon by one icon per entry of `categoryData`.
    void setEntries(const QVariantList &categoryData);

protected:
    void changeEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private Q_SLOTS:
    void slotItemActivated(QListWidgetItem *item);

private:
    void runCommand(QString command);
};
