#include "applicationlistwidget.h"
#include "categorylistwidget.h"
#include "logowidget.h"
#include "mainwindow.h"
#include "uitest.h"

#include <QDir>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtMath>
#include <QSettings>

using namespace uitest;

// The window on a scaled screen (QT_SCALE_FACTOR=2, and 1.5 and 1 for the
// icons; and at 192 DPI): what is drawn must use the screen's pixels, not
// images made for fewer scaled up, the icons of a list must line up
// whatever sizes the theme has them in, and no name is cut off.

namespace {

const QRgb stripeA = qRgb(0, 0, 255);
const QRgb stripeB = qRgb(255, 255, 0);
const QRgb small = qRgb(255, 0, 0);

// A theme with "zem-stripes" in every size the lists ask for at ratios 1,
// 1.5 and 2, each image in columns one pixel wide of two colours, and
// "zem-small" at 22 pixels only.
bool writeTheme(const QString &root)
{
    const QList<int> sizes{16, 24, 32, 48, 64, 96, 128};
    QByteArray index = "[Icon Theme]\nName=zemstripes\nDirectories=";
    QByteArray groups;
    for (int size : sizes + QList<int>{22}) {
        const QByteArray dir = QByteArray::number(size) + 'x' + QByteArray::number(size) + "/apps";
        index += dir + ',';
        groups += "\n[" + dir + "]\nSize=" + QByteArray::number(size) + "\nContext=Applications\nType=Fixed\n";
        if (!QDir().mkpath(root + QLatin1Char('/') + QString::fromLatin1(dir)))
            return false;
        QImage image(size, size, QImage::Format_RGB32);
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y)
                image.setPixel(x, y, size == 22 ? small : x % 2 ? stripeB : stripeA);
        const QString name = size == 22 ? QStringLiteral("zem-small") : QStringLiteral("zem-stripes");
        if (!image.save(root + QLatin1Char('/') + QString::fromLatin1(dir) + QLatin1Char('/') + name + ".png"))
            return false;
    }
    QFile file(root + QLatin1String("/index.theme"));
    return file.open(QIODevice::WriteOnly) && file.write(index + groups) > 0;
}

// The box of the pixels of `area` in the colours `colours`.
QRect boxOf(const QImage &image, const QRect &area, const QList<QRgb> &colours)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (colours.contains(image.pixel(x, y) | 0xff000000u))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The box of the text in `area`: pixels much darker than the background.
QRect textBox(const QImage &image, const QRect &area)
{
    const QColor background = image.pixelColor(area.bottomRight());
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).lightness() + 80 < background.lightness())
                box |= QRect(x, y, 1, 1);
    return box;
}

QRect devicePixels(const QRect &logical, qreal ratio)
{
    return QRect(QPoint(qCeil(logical.left() * ratio), qCeil(logical.top() * ratio)),
                 QPoint(qFloor((logical.right() + 1) * ratio) - 1, qFloor((logical.bottom() + 1) * ratio) - 1));
}

} // namespace

class TestScaledScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void banner();
    void icons_data();
    void icons();
    void nothingClipped();

private:
    QTemporaryDir m_themes;
};

void TestScaledScreen::initTestCase()
{
    // As the program itself has it.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QVERIFY(writeTheme(m_themes.path() + QLatin1String("/zemstripes")));
    QIcon::setThemeSearchPaths({m_themes.path()});
    QIcon::setThemeName(QStringLiteral("zemstripes"));
}

void TestScaledScreen::banner()
{
    if (qApp->devicePixelRatio() != 2.0)
        QSKIP("drawn for a ratio of 2");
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

void TestScaledScreen::icons_data()
{
    QTest::addColumn<bool>("grid");
    QTest::newRow("category list") << false;
    QTest::newRow("tool grid") << true;
}

void TestScaledScreen::icons()
{
    QFETCH(bool, grid);
    const qreal ratio = qApp->devicePixelRatio();

    // An icon the theme has at every size, one it has small only, none.
    CategoryListWidget categories(nullptr);
    categories.setEntries({category("Striped", "A", {{"Icon", "zem-stripes"}}),
                           category("Small", "B", {{"Icon", "zem-small"}}), category("Simple", "C")});
    ApplicationListWidget tools(nullptr);
    tools.setEntries({QVariant(tool("Striped", "A", {{"Icon", "zem-stripes"}})),
                      QVariant(tool("Small", "A", {{"Icon", "zem-small"}})), QVariant(tool("Simple", "A"))});
    QListWidget &list = grid ? static_cast<QListWidget &>(tools) : categories;
    // Room for the three rows, side by side in the grid.
    list.resize(qMax(500, list.gridSize().width() * 4), qMax(400, list.gridSize().height() * 2));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QImage image = list.viewport()->grab().toImage();
    QCOMPARE(image.devicePixelRatio(), ratio);
    const int side = qRound(list.iconSize().width() * ratio);

    QList<QRect> texts;
    for (int row = 0; row < 3; ++row) {
        const QRect cell = devicePixels(list.visualItemRect(list.item(row)), ratio);
        QVERIFY(image.rect().contains(cell));
        const QRect icon = boxOf(image, cell, row == 1 ? QList<QRgb>{small} : QList<QRgb>{stripeA, stripeB});
        if (row == 2) {
            QVERIFY(icon.isNull());
        } else {
            QCOMPARE(icon.size(), QSize(side, side));
        }
        if (row == 0) {
            // One column of the screen per column of an image of that size.
            const int y = icon.center().y();
            for (int x = icon.left(); x <= icon.right(); ++x) {
                const QRgb want = (x - icon.left()) % 2 ? stripeB : stripeA;
                if ((image.pixel(x, y) | 0xff000000u) != want)
                    QFAIL(qPrintable(QStringLiteral("column %1 of the icon is not of its own colour: #%2")
                                         .arg(x - icon.left()).arg(image.pixel(x, y), 8, 16, QLatin1Char('0'))));
            }
        }
        texts << textBox(image, cell.adjusted(0, 0, -1, -1)).translated(-cell.topLeft());
        QVERIFY(!texts.last().isNull());
    }
    // The captions stand where those of the rows with icons do (all three
    // begin with the same letter).
    if (grid)
        QCOMPARE(texts.at(2).top(), texts.at(0).top());
    else
        QCOMPARE(texts.at(2).left(), texts.at(0).left());
}

void TestScaledScreen::nothingClipped()
{
    // Long category names, in the window a first start gives on a screen
    // of 1920 x 1080 pixels.
    MainWindow window;
    window.setEntries({category("Accessibility", "A"), category("Miscellaneous Settings", "B"),
                       category("Network Services and Sharing", "C"), category("Power Management", "D"),
                       tool("Screen Reader Preferences", "A")});
    window.resize(QSize(1600, 900) / qApp->devicePixelRatio());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *categories = window.findChild<CategoryListWidget *>();
    QVERIFY(!categories->horizontalScrollBar()->isVisible());
    for (int row = 0; row < categories->count(); ++row) {
        const QRect rect = categories->visualItemRect(categories->item(row));
        QVERIFY2(rect.right() < categories->viewport()->width(),
                 qPrintable(categories->item(row)->text() + QStringLiteral(" ends at %1 of %2")
                                                              .arg(rect.right())
                                                              .arg(categories->viewport()->width())));
    }
}

ZEM_UI_TEST_MAIN(TestScaledScreen)
#include "tst_scaledscreen.moc"
