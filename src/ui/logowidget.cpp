#include "logowidget.h"
LogoWidget::LogoWidget(QWidget *parent) : QWidget(parent) {}
LogoWidget::~LogoWidget() = default;
QSize LogoWidget::sizeHint() const { return m_left.size(); }
void LogoWidget::paintEvent(QPaintEvent *) {}
