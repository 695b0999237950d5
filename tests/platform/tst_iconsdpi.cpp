// Theme icons by name and display scaling.

#include "zemdpi.h"
#include "zemicon.h"
#include "zemchooseicontheme.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool writePng(const QString &path, const QColor &colour, int size = 48)
{
    // Makes the folders above the file first, as QImage::save() does not create them.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

bool writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// A minimal icon theme with one 48-pixel folder of application icons.
bool writeTheme(const QString &root, const QString &name, const QStringList &icons, const QColor &colour)
{
    // The folder named under Directories needs a section of the same name, or the theme loader
    // does not know the size of its icons.
    const QByteArray index = "[Icon Theme]\nName=" + name.toUtf8()
                             + "\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nContext=Applications\n"
                               "Type=Fixed\n";
    if (!writeFile(root + QLatin1Char('/') + name + QLatin1String("/index.theme"), index))
        return false;
    for (const QString &icon : icons) {
        if (!writePng(root + QLatin1Char('/') + name + QLatin1String("/48x48/apps/") + icon
                          + QLatin1String(".png"),
                      colour))
            return false;
    }
    return true;
}

// Reads the middle pixel, away from edges that scaling might blend. A null pixmap gives an invalid
// colour, which equals none of the colours the tests expect.
QColor centreColour(const QIcon &icon)
{
    const QImage image = icon.pixmap(32, 32).toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// Each call makes a new icon with its own cacheKey(), so a test that compares keys must hold on to
// one marker; magenta is used by none of the test themes.
QIcon marker()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::magenta);
    return QIcon(pixmap);
}

} // namespace

class TestIconsDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fallbackCases_data();
    void fallbackCases();
    void absoluteFile();
    void themeIcons_data();
    void themeIcons();
    void followsThemeChange();
    void pixmapsFolder();
    void mimeTypeGenericIcon();
    void chooseIconTheme_data();
    void chooseIconTheme();
    void dpiNeverBelowLength_data();
    void dpiNeverBelowLength();

private:
    // Lives as long as the test object, so the themes written in initTestCase() stay in place for
    // all tests.
    QTemporaryDir m_dir;
    QString m_themes;
};

void TestIconsDpi::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_themes = m_dir.filePath(QStringLiteral("icons"));
    // The themes overlap only in "zem-tool": "zem-other" is missing from zemblue and
    // "zem-blue-only" from zemred, which followsThemeChange() relies on. "package-x-generic" is
    // there for mimeTypeGenericIcon().
    QVERIFY(writeTheme(m_themes, QStringLiteral("zemred"), {"zem-tool", "zem-other", "package-x-generic"},
                       Qt::red));
    QVERIFY(writeTheme(m_themes, QStringLiteral("zemblue"), {"zem-tool", "zem-blue-only"}, Qt::blue));
    // Replaces the search path, so that themes installed on the machine do not affect the results.
    QIcon::setThemeSearchPaths({m_themes});
    QIcon::setThemeName(QStringLiteral("zemred"));
    // Images outside the theme are looked for in <data dir>/pixmaps.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
    QVERIFY(writePng(m_dir.filePath(QStringLiteral("data/pixmaps/zem-legacy.png")), Qt::green));
}

// Runs after initTestCase(), so m_dir can be used for the rows.
void TestIconsDpi::fallbackCases_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("  ");
    QTest::newRow("unknown name") << QStringLiteral("zem-no-such-icon");
    QTest::newRow("unknown name with suffix") << QStringLiteral("zem-no-such-icon.png");
    QTest::newRow("missing file") << m_dir.filePath(QStringLiteral("missing.png"));
    QTest::newRow("folder as file") << m_dir.path();
    // The last part is an icon the theme has, but a name containing a slash must not be cut down
    // to it.
    QTest::newRow("relative path") << QStringLiteral("apps/zem-tool");
}

void TestIconsDpi::fallbackCases()
{
    QFETCH(QString, name);
    const QIcon fallback = marker();
    for (int round = 0; round < 2; ++round) { // the second time from the cache
        // Equal keys mean that the very icon passed in came back, not just one that looks like it.
        QCOMPARE(ZemIcon::fromTheme(name, ZemIcon::Applications, fallback).cacheKey(), fallback.cacheKey());
        // The same name with an empty fallback must give a null icon, so the cache may remember
        // the miss but not the fallback of an earlier caller.
        QVERIFY(ZemIcon::fromTheme(name, ZemIcon::Applications, QIcon()).isNull());
    }
}

void TestIconsDpi::absoluteFile()
{
    const QString path = m_dir.filePath(QStringLiteral("own/picture.png"));
    QVERIFY(writePng(path, Qt::yellow));
    const QIcon icon = ZemIcon::fromTheme(path, ZemIcon::Applications, marker());
    QCOMPARE(centreColour(icon), QColor(Qt::yellow));
}

void TestIconsDpi::themeIcons_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("name") << QStringLiteral("zem-tool");
    QTest::newRow("with .png") << QStringLiteral("zem-tool.png");
    // The theme only holds a PNG; the suffix is dropped from the name and does not choose the file
    // type.
    QTest::newRow("with .svg") << QStringLiteral("zem-tool.svg");
    QTest::newRow("with blanks around") << QStringLiteral(" zem-tool ");
}

void TestIconsDpi::themeIcons()
{
    QFETCH(QString, name);
    const QIcon icon = ZemIcon::fromTheme(name, ZemIcon::Applications, marker());
    QCOMPARE(centreColour(icon), QColor(Qt::red));
}

void TestIconsDpi::followsThemeChange()
{
    const QIcon fallback = marker();
    auto lookUp = [&](const char *name) {
        return ZemIcon::fromTheme(QLatin1String(name), ZemIcon::Applications, fallback);
    };
    QCOMPARE(centreColour(lookUp("zem-tool")), QColor(Qt::red));
    QVERIFY(lookUp("zem-other").cacheKey() != fallback.cacheKey());
    QCOMPARE(lookUp("zem-blue-only").cacheKey(), fallback.cacheKey());

    // Both hits and misses found under zemred are now out of date: "zem-tool" changes colour,
    // "zem-other" disappears and "zem-blue-only" turns up.
    QIcon::setThemeName(QStringLiteral("zemblue"));
    QCOMPARE(centreColour(lookUp("zem-tool")), QColor(Qt::blue));
    QCOMPARE(lookUp("zem-other").cacheKey(), fallback.cacheKey());
    QCOMPARE(centreColour(lookUp("zem-blue-only")), QColor(Qt::blue));

    // Going back must not bring up zemblue's results, and it leaves zemred set for the tests that
    // follow.
    QIcon::setThemeName(QStringLiteral("zemred"));
    QCOMPARE(centreColour(lookUp("zem-tool")), QColor(Qt::red));
    QCOMPARE(lookUp("zem-blue-only").cacheKey(), fallback.cacheKey());
}

void TestIconsDpi::pixmapsFolder()
{
    // No theme holds this name, so green can only come from the pixmaps folder, with or without
    // the suffix.
    for (const QString &name : {QStringLiteral("zem-legacy"), QStringLiteral("zem-legacy.png")}) {
        const QIcon icon = ZemIcon::fromTheme(name, ZemIcon::Applications, marker());
        QCOMPARE(centreColour(icon), QColor(Qt::green));
    }
}

void TestIconsDpi::mimeTypeGenericIcon()
{
    // The theme has no "application-x-deb": the type's generic icon stands in.
    const QIcon icon = ZemIcon::fromTheme(QStringLiteral("application-x-deb"), ZemIcon::Applications, marker());
    // Red shows that "package-x-generic" was used, the generic icon the MIME database gives for
    // Debian packages; the marker would be magenta.
    QCOMPARE(centreColour(icon), QColor(Qt::red));
    // An unknown type still gets the fallback.
    const QIcon fallback = marker();
    QCOMPARE(ZemIcon::fromTheme(QStringLiteral("application-x-zem-unknown"), ZemIcon::Applications, fallback)
                 .cacheKey(),
             fallback.cacheKey());
}

void TestIconsDpi::chooseIconTheme_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("installed"); // folders made; "name!" has no index.theme
    QTest::addColumn<QString>("expected");

    // "Custom" is in none of the search paths, so a theme set by the session is kept without
    // checking that it is installed.
    QTest::newRow("session's theme kept") << "Custom" << QStringList{"Adwaita"} << "Custom";
    // Tango is made first, yet breeze is expected: a fixed order of preference decides, not the
    // order of the folders.
    QTest::newRow("no theme: first known") << "" << QStringList{"Tango", "breeze"} << "breeze";
    QTest::newRow("hicolor counts as none") << "hicolor" << QStringList{"oxygen", "Tango"} << "oxygen";
    QTest::newRow("Adwaita first") << "" << QStringList{"breeze", "Adwaita"} << "Adwaita";
    QTest::newRow("folder without index.theme") << "" << QStringList{"Adwaita!", "Tango"} << "Tango";
    QTest::newRow("in the second search path") << "" << QStringList{"2/breeze"} << "breeze";
    // A theme that is installed but not among the known ones is not picked.
    QTest::newRow("nothing installed") << "" << QStringList{"unknown"} << "hicolor";
    QTest::newRow("nothing at all") << "" << QStringList() << "hicolor";
}

void TestIconsDpi::chooseIconTheme()
{
    QFETCH(QString, current);
    QFETCH(QStringList, installed);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("1"));
    const QString second = dir.filePath(QStringLiteral("2"));
    for (QString theme : installed) {
        const bool withIndex = !theme.endsWith(QLatin1Char('!'));
        theme.remove(QLatin1Char('!'));
        // A name with a slash carries its own search path, so "2/breeze" goes below the second
        // one; a plain name goes below the first.
        const QString folder = theme.contains(QLatin1Char('/')) ? dir.filePath(theme)
                                                                : first + QLatin1Char('/') + theme;
        QVERIFY(QDir().mkpath(folder));
        if (withIndex)
            QVERIFY(writeFile(folder + QLatin1String("/index.theme"), "[Icon Theme]\nName=x\n"));
    }
    // The third path never exists, and with nothing installed neither do the first two; missing
    // folders must simply be passed over.
    QCOMPARE(zemChooseIconTheme(current, {first, second, dir.filePath(QStringLiteral("none"))}), expected);
}

void TestIconsDpi::dpiNeverBelowLength_data()
{
    QTest::addColumn<double>("length");
    QTest::newRow("0") << 0.0;
    QTest::newRow("0.5") << 0.5;
    QTest::newRow("32") << 32.0;
    QTest::newRow("64") << 64.0;
    QTest::newRow("128") << 128.0;
}

// ctest runs this program once at the offscreen platform's 96 DPI and once
// with QT_FONT_DPI raised; ZEM_EXPECTED_DPI_FACTOR says what to expect.
void TestIconsDpi::dpiNeverBelowLength()
{
    QFETCH(double, length);
    bool ok = false;
    double factor = qEnvironmentVariable("ZEM_EXPECTED_DPI_FACTOR").toDouble(&ok);
    // An unset or unreadable variable leaves ok false, and the factor is then 1, that is, no
    // scaling.
    if (!ok)
        factor = 1.0;
    const double scaled = zemDpiScaled(length);
    QVERIFY(scaled >= length);
    // qFuzzyCompare() compares relative to the values and is no use near zero, so 1 is added to
    // both sides: a length of 0 compares 1.0 with 1.0. With a factor of 1.5, a length of 32 must
    // give 48.
    QVERIFY2(qFuzzyCompare(1.0 + scaled, 1.0 + length * factor),
             qPrintable(QStringLiteral("%1 -> %2").arg(length).arg(scaled)));
}

QTEST_MAIN(TestIconsDpi)
#include "tst_iconsdpi.moc"
