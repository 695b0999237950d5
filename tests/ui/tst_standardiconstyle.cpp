// The standard icons the window shows at start-up come from the program's
// own icon lookup, looked up when first drawn; the rest is the base style's.

#include "mainwindow.h"
#include "standardiconstyle.h"
#include "zemicon.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

namespace {

// Themes "zemred" and "zemblue" holding the three icons in one colour each.
class Themes
{
public:
    // Writes both themes to disk at once. The `&&` chain in m_ok stops further saving after the
    // first failure, so tests check isValid() before relying on the icons.
    Themes()
    {
        for (const auto &theme : {qMakePair(QStringLiteral("zemred"), QColor(Qt::red)),
                                  qMakePair(QStringLiteral("zemblue"), QColor(Qt::blue))}) {
            const QString dir = m_dir.path() + QLatin1Char('/') + theme.first;
            QDir().mkpath(dir + QLatin1String("/16x16/actions"));
            QFile index(dir + QLatin1String("/index.theme"));
            m_ok = m_ok && index.open(QIODevice::WriteOnly)
                   && index.write("[Icon Theme]\nName=Z\nDirectories=16x16/actions\n\n"
                                  "[16x16/actions]\nSize=16\nType=Fixed\n") > 0;
            // Closing flushes the index, so that a later icon lookup reads it whole.
            index.close();
            QImage image(16, 16, QImage::Format_ARGB32);
            // One solid colour per theme lets a single pixel tell which theme an icon came from.
            image.fill(theme.second);
            for (const char *name : {"edit-clear", "window-close", "help-contents"})
                m_ok = m_ok && image.save(dir + QLatin1String("/16x16/actions/") + QLatin1String(name) + ".png");
        }
    }
    bool isValid() const { return m_dir.isValid() && m_ok; }
    QString path() const { return m_dir.path(); }

private:
    // Removes the folder when destroyed, so a Themes object has to outlive every first drawing of
    // an icon from it.
    QTemporaryDir m_dir;
    bool m_ok = true;
};

// These settings hold for the whole process and carry over from one test to the next, so each test
// sets its own theme before it looks up icons.
void useTheme(const QString &searchPath, const QString &theme)
{
    QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
    QIcon::setThemeSearchPaths({searchPath});
    QIcon::setThemeName(theme);
}

// Gives 0, transparent black, for an icon that draws nothing; this can't be mistaken for the
// opaque red or blue of the themes.
QRgb middle(const QIcon &icon)
{
    const QImage image = icon.pixmap(16, 16).toImage();
    return image.isNull() ? 0 : image.pixel(8, 8);
}

} // namespace

class TestStandardIconStyle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this with fromTheTheme() by the `_data` suffix and runs that test once per
    // row.
    void fromTheTheme_data();
    void fromTheTheme();
    void sameAsTheLookup();
    void theWindowUsesIt();
};

void TestStandardIconStyle::fromTheTheme_data()
{
    QTest::addColumn<int>("pixmap");
    QTest::addColumn<QString>("name");
    QTest::newRow("clear button") << int(QStyle::SP_LineEditClearButton) << "edit-clear";
    QTest::newRow("Close") << int(QStyle::SP_DialogCloseButton) << "window-close";
    QTest::newRow("Help") << int(QStyle::SP_DialogHelpButton) << "help-contents";
    // The missing name marks the row where the theme must have no influence.
    QTest::newRow("any other") << int(QStyle::SP_DialogOkButton) << QString();
}

void TestStandardIconStyle::fromTheTheme()
{
    QFETCH(int, pixmap);
    QFETCH(QString, name);
    const Themes themes;
    QVERIFY(themes.isValid());
    const auto standard = QStyle::StandardPixmap(pixmap);
    StandardIconStyle style;

    useTheme(themes.path(), QStringLiteral("zemred"));
    // Fetched under zemred but not drawn yet. A lookup made here would yield red and fail the
    // comparison with blue below.
    const QIcon icon = style.standardIcon(standard);
    if (name.isEmpty()) {
        // The base style's own.
        QCOMPARE(middle(icon), middle(style.baseStyle()->standardIcon(standard)));
        return;
    }
    // Looked up when first drawn: in the theme current by then.
    useTheme(themes.path(), QStringLiteral("zemblue"));
    // middle() asks for a pixmap, and this first drawing is what settles the icon on zemblue.
    QCOMPARE(middle(icon), QColor(Qt::blue).rgb());
    QCOMPARE(icon.name(), name);
    QVERIFY(!icon.isNull());
    // Drawn once, it stays what it was.
    useTheme(themes.path(), QStringLiteral("zemred"));
    QCOMPARE(middle(icon), QColor(Qt::blue).rgb());

    // A theme without it: the base style's.
    useTheme(themes.path(), QStringLiteral("zem-nosuch"));
    // A new icon is needed, as the earlier one has already settled on blue. The fallback theme
    // hicolor has no folder in the search path either.
    const QIcon missing = style.standardIcon(standard);
    // Compared separately because middle() returns 0 both for a null icon and for a fully
    // transparent pixel.
    QCOMPARE(missing.isNull(), style.baseStyle()->standardIcon(standard).isNull());
    QCOMPARE(middle(missing), middle(style.baseStyle()->standardIcon(standard)));
}

// The pixels of the lookup's own icon, at the screen's scale too (the
// test runs at scale 2 as well).
void TestStandardIconStyle::sameAsTheLookup()
{
    const Themes themes;
    QVERIFY(themes.isValid());
    // An image with a pattern, so that scaling shows.
    QImage pattern(32, 32, QImage::Format_ARGB32);
    // A one-pixel chequerboard: (0, 0) is white, (1, 0) black. Any resampling blends neighbours
    // and changes the pixels.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            pattern.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    QDir().mkpath(themes.path() + QLatin1String("/zemred/32x32/actions"));
    QVERIFY(pattern.save(themes.path() + QLatin1String("/zemred/32x32/actions/window-close.png")));
    // Opening with WriteOnly truncates, so this index replaces the one from Themes and adds the
    // 32x32 folder. It is written before useTheme(), because Qt may keep an index it has once
    // read.
    QFile index(themes.path() + QLatin1String("/zemred/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Z\nDirectories=16x16/actions,32x32/actions\n\n"
                "[16x16/actions]\nSize=16\nType=Fixed\n\n[32x32/actions]\nSize=32\nType=Fixed\n");
    index.close();
    useTheme(themes.path(), QStringLiteral("zemred"));

    StandardIconStyle style;
    const QIcon deferred = style.standardIcon(QStyle::SP_DialogCloseButton);
    const QIcon direct = ZemIcon::fromTheme(QStringLiteral("window-close"), ZemIcon::Actions);
    QWindow window; // drawn for a window, as widgets draw icons
    // 16 and 32 have folders of their own size; 24 lies between them, so the choice of file and
    // the scaling must agree too.
    for (int size : {16, 24, 32}) {
        for (QWindow *target : {static_cast<QWindow *>(nullptr), &window}) {
            const QPixmap ours = target ? deferred.pixmap(target, QSize(size, size)) : deferred.pixmap(size);
            const QPixmap expected = target ? direct.pixmap(target, QSize(size, size)) : direct.pixmap(size);
            QCOMPARE(ours.size(), expected.size());
            // Equal pixels with another ratio would still be drawn at another size.
            QCOMPARE(ours.devicePixelRatio(), expected.devicePixelRatio());
            // QImage equality also depends on the format, so both sides are brought to the same
            // one.
            QCOMPARE(ours.toImage().convertToFormat(QImage::Format_ARGB32),
                     expected.toImage().convertToFormat(QImage::Format_ARGB32));
        }
    }
}

void TestStandardIconStyle::theWindowUsesIt()
{
    // Declared before the window and so destroyed after it: the icon files exist as long as the
    // window might draw them.
    const Themes themes;
    QVERIFY(themes.isValid());
    useTheme(themes.path(), QStringLiteral("zemred"));
    MainWindow window;
    // findChild() without a name takes the first match among all descendants, or null, which the
    // check below catches.
    auto *filter = window.findChild<QLineEdit *>();
    auto *buttons = window.findChild<QDialogButtonBox *>();
    QVERIFY(filter && buttons);
    QVERIFY(dynamic_cast<StandardIconStyle *>(filter->style()));
    QVERIFY(dynamic_cast<StandardIconStyle *>(buttons->style()));
    const QRgb red = QColor(Qt::red).rgb();
    // Where the platform gives dialog buttons icons (X11, Wayland).
    if (buttons->style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons, nullptr, buttons)) {
        QCOMPARE(middle(buttons->button(QDialogButtonBox::Close)->icon()), red);
        QCOMPARE(middle(buttons->button(QDialogButtonBox::Help)->icon()), red);
    }
    // QLineEdit backs its built-in clear button with a child QAction, which carries the icon.
    auto *clear = filter->findChild<QAction *>();
    QVERIFY(clear);
    QCOMPARE(middle(clear->icon()), red);
}

// Creates the QApplication that pixmaps, styles and widgets need before the tests run.
QTEST_MAIN(TestStandardIconStyle)
#include "tst_standardiconstyle.moc"
