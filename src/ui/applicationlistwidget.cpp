#include "applicationlistwidget.h"
ApplicationListWidget::ApplicationListWidget(QWidget *parent) : QListWidget(parent) {}
ApplicationListWidget::~ApplicationListWidget() = default;
void ApplicationListWidget::setEntries(const QVariantList &) {}
void ApplicationListWidget::mouseMoveEvent(QMouseEvent *) {}
void ApplicationListWidget::slotItemActivated(QListWidgetItem *) {}
void ApplicationListWidget::runCommand(QString) {}
