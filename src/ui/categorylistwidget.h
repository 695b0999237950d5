#pragma once

#include "appentry.h"

#include <QListWidget>
#include <QStringList>
#include <QVariantList>
#include <QVector>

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

    // Wide enough for the widest row beside a vertical scroll bar, so that
    // no name is cut off at first, whatever the font's size.
    QSize sizeHint() const override;

Q_SIGNALS:
    void currentCategoryChanged(QVariantList categoryData);

private Q_SLOTS:
    void slotCurrentItemChanged(QListWidgetItem *item, QListWidgetItem *);

private:
    // What a rebuild needs of one catalogue entry, read from it once.  The
    // names depend on the language code, which the facts were read for.
    struct Facts
    {
        bool category = false;
        bool own = false;          // a tool that is this program
        bool installed = true;     // a tool that is not deleted and whose program is there
        QString name;              // by the name rule
        QString icon;              // category: the "Icon" value
        QString group;             // category: the whole group string
        QString comment;           // category: the tooltip text
        QStringList groups;        // tool: the group names
        QVariant entry;            // the entry as the rows hold it
    };

    void readFacts(const QString &lang);

    AppEntryList m_entries;
    QVector<Facts> m_facts;
    QString m_factsLang;
};
