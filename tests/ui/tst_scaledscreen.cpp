#include "logowidget.h"
#include "uitest.h"

#include <QPainter>
#include <QSettings>

// The window on a screen with a device pixel ratio of 2 (QT_SCALE_FACTOR=2):
// what is drawn must use the screen's pixels, not images made for half as
// many scaled up.

class TestScaledScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void banner();
};

void TestScaledScreen::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestScaledScreen::banner()
{
    // With every colour of the banner transparent, only its images are left.
    QSettings settings;
    for (const char *key : {"Logo/VGradient/Start", "Logo/VGradient/End", "Logo/HGradient/Start",
                            "Logo/HGradient/End", "Logo/BGradient/Start", "Logo/BGradient/End", "Logo/Pen"})
        settings.setValue(QLatin1String(key), QColor(Qt::transparent));

    LogoWidget logo(nullptr);
    QCOMPARE(logo.sizeHint(), QSize(322, 110));
    logo.resize(400, 110);
    QImage painted(800, 220, QImage::Format_ARGB32_Premultiplied);
    painted.setDevicePixelRatio(2.0);
    painted.fill(Qt::transparent);
    logo.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);

    QImage expected(800, 220, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        // Drawn pixel for pixel, whatever ratio the file names give them.
        QPainter painter(&expected);
        QImage left(":/images/header_left@2x.png");
        QImage right(":/images/header_right@2x.png");
        left.setDevicePixelRatio(1.0);
        right.setDevicePixelRatio(1.0);
        painter.drawImage(0, 0, left);
        for (int x = 644; x < 800; x += right.width())
            painter.drawImage(x, 0, right);
    }
    painted.setDevicePixelRatio(1.0);
    int differing = 0;
    for (int y = 0; y < 220; ++y)
        for (int x = 0; x < 800; ++x)
            differing += qAbs(qAlpha(painted.pixel(x, y)) - qAlpha(expected.pixel(x, y))) > 1;
    QCOMPARE(differing, 0);
}

ZEM_UI_TEST_MAIN(TestScaledScreen)
#include "tst_scaledscreen.moc"
