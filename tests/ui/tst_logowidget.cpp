#include "logowidget.h"
#include "uitest.h"

#include <QPainter>
#include <QSettings>

#include <cmath>

// Checks the painted banner against a model of its layers: the vertical, the
// horizontal and the reflected gradient, then the banner images, all blended
// source-over on a known background.

namespace {

const int H = 110;
const QColor background(10, 20, 30);

struct Premultiplied {
    double a, r, g, b;   // 0..255, colour premultiplied by alpha
};

Premultiplied premultiply(const QColor &c)
{
    // An invalid colour paints as opaque black.
    const QColor v = c.isValid() ? c : QColor(0, 0, 0, 255);
    const double a = v.alpha();
    return {a, v.red() * a / 255.0, v.green() * a / 255.0, v.blue() * a / 255.0};
}

Premultiplied mix(const Premultiplied &p, const Premultiplied &q, double t)
{
    return {p.a + (q.a - p.a) * t, p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t};
}

Premultiplied over(const Premultiplied &top, const Premultiplied &under)
{
    const double k = 1.0 - top.a / 255.0;
    return {top.a + under.a * k, top.r + under.r * k, top.g + under.g * k, top.b + under.b * k};
}

struct Colours {
    QColor vStart{70, 45, 36, 255}, vEnd{199, 188, 184, 195};
    QColor hStart{141, 179, 179, 0}, hEnd{141, 179, 179, 195};
    QColor bStart{255, 255, 255, 195}, bEnd{127, 127, 127, 0};
};

// The expected colour at pixel (x, y) of a banner `width` wide, away from the title.
QColor expected(const Colours &c, const QImage &left, const QImage &right, int width, int x, int y)
{
    Premultiplied p = premultiply(background);
    if (y < H) {
        const double cx = x + 0.5, cy = y + 0.5;
        p = over(mix(premultiply(c.vStart), premultiply(c.vEnd), qBound(0.0, cy / H, 1.0)), p);
        p = over(mix(premultiply(c.hStart), premultiply(c.hEnd), qBound(0.0, cx / width, 1.0)), p);
        if (x >= 2 && x < width - 2 && y < H / 4) {
            // Reflected between the lines y = h / 8 and y = h / 4.
            const double t = std::fabs(cy - H / 8) / (H / 4 - H / 8);
            p = over(mix(premultiply(c.bStart), premultiply(c.bEnd), qBound(0.0, t, 1.0)), p);
        }
        const QImage &image = x < left.width() ? left : right;
        const QColor px = image.pixelColor(x < left.width() ? x : 0, y);
        p = over(premultiply(px), p);
    }
    return QColor(qRound(p.r * 255 / p.a), qRound(p.g * 255 / p.a), qRound(p.b * 255 / p.a), qRound(p.a));
}

QImage render(LogoWidget &logo, int width, int height)
{
    logo.resize(width, height);
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(background);
    logo.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The pixels that the pen colour changes in a banner 800 wide, moved `dx`
// to the right, column by column.
QVector<QPoint> titlePixels(Qt::LayoutDirection direction, int dx = 0)
{
    QSettings settings;
    const QVariant pen = settings.value("Logo/Pen");
    LogoWidget logo(nullptr);
    logo.setLayoutDirection(direction);
    settings.setValue("Logo/Pen", QColor(Qt::white));
    const QImage white = render(logo, 800, 110);
    settings.setValue("Logo/Pen", QColor(255, 0, 0));
    const QImage red = render(logo, 800, 110);
    settings.setValue("Logo/Pen", pen);
    QVector<QPoint> pixels;
    for (int x = 0; x < 800; ++x) {
        for (int y = 0; y < 110; ++y) {
            if (white.pixel(x, y) != red.pixel(x, y))
                pixels << QPoint(x + dx, y);
        }
    }
    return pixels;
}

QString describe(const QColor &c)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

} // namespace

class TestLogoWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void images();
    void pixels_data();
    void pixels();
    void title_data();
    void title();
};

void TestLogoWidget::init()
{
    QSettings().clear();
}

void TestLogoWidget::images()
{
    const QImage left(":/images/header_left.png");
    const QImage right(":/images/header_right.png");
    QCOMPARE(left.size(), QSize(322, 110));
    QCOMPARE(right.size(), QSize(1, 110));
    QVERIFY(left.hasAlphaChannel() && right.hasAlphaChannel());

    // White only, with the line pattern alone right of the artwork and in
    // the right image.
    int artwork = 0;
    for (int y = 0; y < 110; ++y) {
        const int line = y % 4 < 2 ? 64 : 0;
        QCOMPARE(right.pixelColor(0, y).alpha(), line);
        for (int x = 0; x < 322; ++x) {
            const QColor c = left.pixelColor(x, y);
            if (c.alpha() != 0)
                QCOMPARE(c.rgb(), QColor(Qt::white).rgb());
            if (x >= 298)
                QCOMPARE(c.alpha(), line);
            else if (c.alpha() != line)
                ++artwork;
        }
    }
    QVERIFY2(artwork > 2000, "the left image carries artwork");

    LogoWidget logo(nullptr);
    QCOMPARE(logo.sizeHint(), QSize(322, 110));
    QCOMPARE(logo.minimumSize(), QSize(322, 110));
}

void TestLogoWidget::pixels_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<bool>("mirrored"); // laid out right to left

    QTest::newRow("defaults, 322 wide") << 322 << QVariantMap() << false;
    QTest::newRow("defaults, 1600 wide") << 1600 << QVariantMap() << false;
    QTest::newRow("stored colours")
        << 800 << QVariantMap{{"Logo/HGradient/End", QColor(255, 0, 0, 255)},
                              {"Logo/VGradient/Start", QColor(0, 0, 255, 128)},
                              {"Logo/BGradient/Start", QStringLiteral("#00ff00")}} << false;
    QTest::newRow("values that are no colour")
        << 800 << QVariantMap{{"Logo/VGradient/End", QStringLiteral("no colour here")},
                              {"Logo/HGradient/Start", 42},
                              {"Logo/BGradient/End", QStringLiteral("")}} << false;
    QTest::newRow("right to left, 322 wide") << 322 << QVariantMap() << true;
    QTest::newRow("right to left, stored colours")
        << 800 << QVariantMap{{"Logo/HGradient/End", QColor(255, 0, 0, 255)}} << true;
}

void TestLogoWidget::pixels()
{
    QFETCH(int, width);
    QFETCH(QVariantMap, stored);
    QFETCH(bool, mirrored);

    Colours colours;
    {
        QSettings settings;
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }
    // What the stored values mean: a colour, a colour name, or else opaque black.
    const QMap<QString, QColor *> targets{{"Logo/VGradient/Start", &colours.vStart}, {"Logo/VGradient/End", &colours.vEnd},
                                        {"Logo/HGradient/Start", &colours.hStart}, {"Logo/HGradient/End", &colours.hEnd},
                                        {"Logo/BGradient/Start", &colours.bStart}, {"Logo/BGradient/End", &colours.bEnd}};
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        const QColor named(it.value().toString());
        *targets.value(it.key()) = it.value().userType() == QMetaType::QColor ? it.value().value<QColor>()
                               : named.isValid()                            ? named
                                                                            : QColor(0, 0, 0, 255);
    }

    LogoWidget logo(nullptr);
    logo.setLayoutDirection(mirrored ? Qt::RightToLeft : Qt::LeftToRight);
    const QImage rendered = render(logo, width, 130);
    const QImage image = mirrored ? rendered.mirrored(true, false) : rendered;
    const QImage left(":/images/header_left.png");
    const QImage right(":/images/header_right.png");

    // Rows clear of the title (which stands on the middle line from x = 150).
    const QList<int> ys{0, 1, 2, 3, 12, 13, 14, 26, 27, 28, 84, 86, 87, 108, 109, 110, 129};
    const QList<int> xs{0, 1, 2, 40, 160, 297, 300, 319, 320, 321, 322, 323, width / 2, width - 3, width - 2, width - 1};
    for (int y : ys) {
        for (int x : xs) {
            if (x >= width)
                continue;
            const QColor want = expected(colours, left, right, width, x, y);
            const QColor got = image.pixelColor(x, y);
            const int diff = qMax(qMax(qAbs(want.red() - got.red()) * want.alpha() / 255,
                                       qAbs(want.green() - got.green()) * want.alpha() / 255),
                                  qMax(qAbs(want.blue() - got.blue()) * want.alpha() / 255,
                                       qAbs(want.alpha() - got.alpha())));
            QVERIFY2(diff <= 2, qPrintable(QStringLiteral("pixel (%1, %2): want %3, got %4")
                                               .arg(x).arg(y).arg(describe(want), describe(got))));
        }
    }
}

void TestLogoWidget::title_data()
{
    QTest::addColumn<bool>("mirrored"); // laid out right to left

    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void TestLogoWidget::title()
{
    QFETCH(bool, mirrored);
    LogoWidget logo(nullptr);
    logo.setLayoutDirection(mirrored ? Qt::RightToLeft : Qt::LeftToRight);
    const QImage white = render(logo, 800, 110);
    QSettings().setValue("Logo/Pen", QColor(255, 0, 0));
    const QImage red = render(logo, 800, 110);
    QSettings().setValue("Logo/Pen", "not a colour");
    const QImage black = render(logo, 800, 110);

    // The title is where the pen makes a difference: from x = 150, around the
    // middle line.
    QRect changed;
    int redder = 0, darker = 0;
    for (int y = 0; y < 110; ++y) {
        for (int x = 0; x < 800; ++x) {
            const QColor w = white.pixelColor(x, y), r = red.pixelColor(x, y), b = black.pixelColor(x, y);
            if (w == r)
                continue;
            changed |= QRect(x, y, 1, 1);
            redder += r.red() > r.green() + 100;
            darker += b.lightness() + 100 < w.lightness();
        }
    }
    QVERIFY(!changed.isEmpty());
    // Right to left, it ends as far from the right edge and is written as
    // always: its pixels are those of the left-to-right title, moved.
    if (mirrored) {
        QCOMPARE(titlePixels(Qt::RightToLeft),
                 titlePixels(Qt::LeftToRight, changed.left() - titlePixels(Qt::LeftToRight).first().x()));
        changed = QRect(QPoint(800 - 1 - changed.right(), changed.top()),
                        QPoint(800 - 1 - changed.left(), changed.bottom()));
    }
    QVERIFY2(changed.left() >= 148 && changed.left() <= 156, qPrintable(QString::number(changed.left())));
    QVERIFY(changed.top() > 27 && changed.top() < H / 2);
    QVERIFY(changed.bottom() > H / 2 && changed.bottom() < 84);
    // 24 points: well over 200 pixels wide, so it runs on past the left image.
    QVERIFY(changed.right() > 330);
    QVERIFY(redder > 100);
    QVERIFY(darker > 100);
}

ZEM_UI_TEST_MAIN(TestLogoWidget)
#include "tst_logowidget.moc"
