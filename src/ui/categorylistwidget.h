#pragma once

#include "appentry.h"

#include <QListWidget>
#include <QVariantList>

// The categories on the left: one row per category entry of the catalogue,
// holding the application entries filed under it, narrowed by the filter.
class CategoryListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit CategoryListWidget(QWidget *parent);
    ~CategoryListWidget() override;

    // Keeps a copy of `entries` and rebuilds with an empty filter.
    void setEntries(const AppEntryList &entries);

    // Rebuilds every row for `filter` and announces the first row's members.
    void applyFilter(const QString &filter);

Q_SIGNALS:
    void currentCategoryChanged(QVariantList categoryData);

private Q_SLOTS:
    void slotCurrentItemChanged(QListWidgetItem *item, QListWidgetItem *);

private:
    AppEntryList m_entries;
};
