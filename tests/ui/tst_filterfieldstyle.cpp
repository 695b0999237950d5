// The filter field's clear button shows the very icon that the application's
// own style gives it, whichever names the icon theme has.

#include "filterfieldstyle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A theme `name` under `root` with a 16 and a 32 pixel folder holding one
// image, each of its own colour, for every name in `icons`.
void writeTheme(const QString &root, const QString &name, const QStringList &icons)
{
    // QVERIFY returns without a value when it fails, so this helper has to be void and reports its
    // own failures.
    const QString dir = root + QLatin1Char('/') + name;
    QFile index(dir + QStringLiteral("/index.theme"));
    // The folder must exist before the index can be opened, because QFile creates the file but no
    // missing folders.
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=" + name.toUtf8() + "\nDirectories=16x16/actions,32x32/actions\n\n"
                "[16x16/actions]\nSize=16\nType=Fixed\n\n[32x32/actions]\nSize=32\nType=Fixed\n");
    index.close();
    int hue = 0;
    for (const QString &icon : icons) {
        // The hue grows by 70 for each icon, giving 70, 140 and 210 for three names. A wrongly
        // chosen icon therefore differs in colour.
        hue += 70;
        for (const int size : {16, 32}) {
            const QString folder = dir + QStringLiteral("/%1x%1/actions").arg(size);
            QVERIFY(QDir().mkpath(folder));
            QImage image(size, size, QImage::Format_ARGB32);
            image.fill(QColor::fromHsv(hue % 360, 200, 200));
            QVERIFY(image.save(folder + QLatin1Char('/') + icon + QStringLiteral(".png")));
        }
    }
}

QImage drawn(const QIcon &icon, int size)
{
    // Comparing QImages takes the format into account, so both sides are brought to the same one
    // and the pixels decide.
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestFilterFieldStyle : public QObject
{
    Q_OBJECT

private slots:
    void clearIcon_data();
    void clearIcon();
};

// The table holds no expected icon: clearIcon asks the application's own style under the same
// theme.
void TestFilterFieldStyle::clearIcon_data()
{
    QTest::addColumn<QStringList>("icons");
    QTest::addColumn<bool>("rtl");

    const QStringList both{QStringLiteral("edit-clear-locationbar-rtl"), QStringLiteral("edit-clear-locationbar-ltr"),
                           QStringLiteral("edit-clear")};
    QTest::newRow("arrow, left to right") << both << false;
    QTest::newRow("arrow, right to left") << both << true;
    QTest::newRow("only one arrow, right to left")
        << QStringList{QStringLiteral("edit-clear-locationbar-rtl"), QStringLiteral("edit-clear")} << true;
    // Found under the shorter name only: the toolkit does not count that.
    QTest::newRow("arrow by a shorter name")
        << QStringList{QStringLiteral("edit-clear-locationbar"), QStringLiteral("edit-clear")} << false;
    QTest::newRow("plain icon only") << QStringList{QStringLiteral("edit-clear")} << false;
    // The theme has no clear icon under any of the names used above, so this covers what the style
    // supplies without one.
    QTest::newRow("none") << QStringList{QStringLiteral("document-open")} << false;
}

void TestFilterFieldStyle::clearIcon()
{
    QFETCH(QStringList, icons);
    QFETCH(bool, rtl);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The theme name comes from the length of the case's tag: "none" gives filter-4 and "plain
    // icon only" filter-15. The two cases with both arrows share filter-20 and use the same icons.
    const QString theme = QStringLiteral("filter-%1").arg(QString::fromLatin1(QTest::currentDataTag()).length());
    writeTheme(root.path(), theme, icons);
    QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
    QIcon::setThemeSearchPaths({root.path()});
    // The theme is selected after its files are written and the search path is set, so the lookup
    // can find it.
    QIcon::setThemeName(theme);

    QStyleOption option;
    // The style takes the direction from the option, so both calls must get the same one.
    option.direction = rtl ? Qt::RightToLeft : Qt::LeftToRight;
    const QIcon expected = QApplication::style()->standardIcon(QStyle::SP_LineEditClearButton, &option);
    FilterFieldStyle style;
    const QIcon actual = style.standardIcon(QStyle::SP_LineEditClearButton, &option);
    // Two null icons would also compare equal, so the reference must be shown to hold an icon.
    QVERIFY(!expected.isNull());
    QCOMPARE(actual.availableSizes(), expected.availableSizes());
    // The theme has folders for 16 and 32 pixels only. At 24 no folder fits exactly, and both
    // icons must still be drawn alike.
    for (const int size : {16, 24, 32})
        QCOMPARE(drawn(actual, size), drawn(expected, size));
}

QTEST_MAIN(TestFilterFieldStyle)
#include "tst_filterfieldstyle.moc"
