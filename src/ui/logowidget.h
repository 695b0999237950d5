#pragma once

#include <QImage>
#include <QWidget>

// The painted banner across the top of the window.  Its colours come from the
// "Logo/..." settings on every paint.
class LogoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LogoWidget(QWidget *parent);
    ~LogoWidget() override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The images for a device pixel ratio of 1, and those for 2, read when
    // first painted on such a screen.
    QImage m_left;
    QImage m_right;
    QImage m_left2x;
    QImage m_right2x;
};
