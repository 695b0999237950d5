#include "categorylistwidget.h"
CategoryListWidget::CategoryListWidget(QWidget *parent) : QListWidget(parent) {}
CategoryListWidget::~CategoryListWidget() = default;
void CategoryListWidget::setEntries(const AppEntryList &entries) { m_entries = entries; applyFilter(QString()); }
void CategoryListWidget::applyFilter(const QString &) {}
void CategoryListWidget::slotCurrentItemChanged(QListWidgetItem *, QListWidgetItem *) {}
