#pragma once

#include "appentry.h"
#include "catalogueview.h"

#include <QListWidget>
#include <QStringList>
#include <QVariantList>

// The categories on the left: one row per category entry of the catalogue,
// holding the application entries filed under it, narrowed by the filter.
class CategoryListWidget : public QListWidget
{
    Q_OBJECT

public:
    // A row's entry, and the entries filed under it (a QVariantList).
    static constexpr int EntryRole = Qt::UserRole;
    static constexpr int MembersRole = Qt::UserRole + 1;

    explicit CategoryListWidget(QWidget *parent);
    ~CategoryListWidget() override;

    // Keeps a copy of `entries` and rebuilds with an empty filter.
    void setEntries(const AppEntryList &entries);

    // Rebuilds every row for `filter` and announces the first row's members.
    // A row found by its own label holds all its members; one kept for a
    // member holds those that match.  Members found by name come first.
    void applyFilter(const QString &filter);

    // How many tools the rows hold after a non-empty filter, each counted
    // once however many rows hold it; 0 after an empty one.
    int shownTools() const { return m_shownTools; }

    // Wide enough for the widest row beside a vertical scroll bar, so that
    // no name is cut off at first, whatever the font's size.
    QSize sizeHint() const override;

protected:
    // The rows' comments shown as plain text.
    bool viewportEvent(QEvent *event) override;

Q_SIGNALS:
    void currentCategoryChanged(QVariantList categoryData);

protected:
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    void slotCurrentItemChanged(QListWidgetItem *item, QListWidgetItem *);

private:
    AppEntryList m_entries;
    CatalogueView m_view;
    int m_shownTools = 0;
    bool m_textsAside = false;
};
