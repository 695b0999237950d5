// Keeping a window's geometry in the settings.

#include "zemgeometry.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// A record laid out as QWidget::saveGeometry() writes it (version 3) on the
// primary screen.
QByteArray geometryRecord(const QRect &frame, const QRect &normal, quint8 maximized, const QRect &widget)
{
    // With this stream format a QRect takes 16 bytes, so the frame fills bytes 8 to 23, the normal
    // geometry 24 to 39, and the whole record is 66 bytes long.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_0);
    // The width is that of the screen the test runs on, so that the record agrees with it and only
    // the rectangles passed in can make it unacceptable.
    stream << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << frame << normal << qint32(0) << maximized
           << quint8(0) << qint32(QGuiApplication::primaryScreen()->geometry().width()) << widget;
    return bytes;
}

} // namespace

class TestGeometry : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, but after the _data functions, which
    // therefore must not use m_dir.
    void init();
    void nothingStoredGivesDefault();
    void savedGeometryComesBack_data();
    void savedGeometryComesBack();
    void offScreenGivesDefault_data();
    void offScreenGivesDefault();
    void unreadableValueGivesDefault_data();
    void unreadableValueGivesDefault();
    void perScreenLayoutIsKeptApart();

private:
    // Each call opens the same file anew; the tests save through one object and restore through
    // another.
    std::unique_ptr<QSettings> settings();
    // Saves a window with `geometry` and returns the one key it was stored under.
    QString saveWindowAt(const QRect &geometry, bool perScreenLayout = false);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Differs in size from every geometry the tests save, so a fallback cannot be mistaken for a
    // restore.
    const QRect m_default{0, 0, 640, 480};
};

void TestGeometry::init()
{
    // Replacing the pointer deletes the previous directory with its file, so each row starts with
    // empty settings. saveWindowAt() depends on that.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QGuiApplication::primaryScreen());
}

std::unique_ptr<QSettings> TestGeometry::settings()
{
    return std::make_unique<QSettings>(m_dir->filePath(QStringLiteral("test.conf")), QSettings::IniFormat);
}

QString TestGeometry::saveWindowAt(const QRect &geometry, bool perScreenLayout)
{
    QWidget window;
    window.setGeometry(geometry);
    auto s = settings();
    zemSaveGeometry(&window, s.get(), perScreenLayout);
    const QStringList keys = s->allKeys();
    // Empty unless exactly one key exists. It thus reports a save that stored nothing, but also
    // any second key, so it suits only the first save of a test.
    return keys.size() == 1 ? keys.first() : QString();
}

void TestGeometry::nothingStoredGivesDefault()
{
    QWidget window;
    // Differs from the default in position and size, so the checks below fail if the window is
    // left untouched.
    window.setGeometry(10, 20, 100, 100);
    auto s = settings();
    QVERIFY(!zemRestoreGeometry(&window, s.get(), m_default, false));
    QCOMPARE(window.size(), m_default.size());
    QCOMPARE(window.pos(), m_default.topLeft());
    // A failed restore must not write the default back.
    QVERIFY(s->allKeys().isEmpty());
}

void TestGeometry::savedGeometryComesBack_data()
{
    QTest::addColumn<QRect>("geometry");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::newRow("inside") << QRect(screen.left() + 40, screen.top() + 30, 320, 240);
    // right() is the last column inside the screen, so 101 of the 400 columns are visible, enough
    // for the position to be kept.
    QTest::newRow("partly beyond the right edge")
        << QRect(screen.right() - 100, screen.top() + 100, 400, 300);
    QTest::newRow("partly below the bottom")
        << QRect(screen.left() + 100, screen.bottom() - 100, 300, 300);
}

void TestGeometry::savedGeometryComesBack()
{
    QFETCH(QRect, geometry);
    QVERIFY(!saveWindowAt(geometry).isEmpty());

    QWidget window;
    auto s = settings();
    QVERIFY(zemRestoreGeometry(&window, s.get(), m_default, false));
    QCOMPARE(window.geometry(), geometry);
}

void TestGeometry::offScreenGivesDefault_data()
{
    QTest::addColumn<QRect>("geometry");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The limit lies between these rows and the ones above: a sliver of 21 columns or a strip of
    // 10 rows is too little to keep a window reachable.
    QTest::newRow("far away") << QRect(20000, 20000, 300, 200);
    QTest::newRow("left of every screen") << QRect(screen.left() - 400, 100, 300, 200);
    QTest::newRow("only a sliver visible")
        << QRect(screen.right() - 20, screen.top() + 100, 300, 200);
    QTest::newRow("only the bottom strip visible")
        << QRect(screen.left() + 100, screen.top() - 190, 300, 200);
}

void TestGeometry::offScreenGivesDefault()
{
    QFETCH(QRect, geometry);
    // Such a geometry is still stored; it is refused only on restoring.
    QVERIFY(!saveWindowAt(geometry).isEmpty());

    QWidget window;
    auto s = settings();
    QVERIFY(!zemRestoreGeometry(&window, s.get(), m_default, false));
    QCOMPARE(window.size(), m_default.size());
    QCOMPARE(window.pos(), m_default.topLeft());
}

void TestGeometry::unreadableValueGivesDefault_data()
{
    QTest::addColumn<QVariant>("value");
    // > 0: the value is the first that many bytes of a real record instead.
    QTest::addColumn<int>("truncateTo");
    QTest::newRow("text") << QVariant(QStringLiteral("garbage")) << 0;
    QTest::newRow("number") << QVariant(42) << 0;
    QTest::newRow("list") << QVariant(QVariantList{1, QStringLiteral("x")}) << 0;
    // The length is given because the bytes contain zeros, at which a plain string would end.
    QTest::newRow("random bytes")
        << QVariant(QByteArray("\x01\xd9\xd0\xcb\xff\xff\x00\x00garbage", 16)) << 0;
    // The zeros make this longer than a real record, so it cannot be refused merely for being
    // short.
    QTest::newRow("wrong version")
        << QVariant(QByteArray("\x01\xd9\xd0\xcb\x00\x09\x00\x00", 8) + QByteArray(80, '\0')) << 0;
    QTest::newRow("empty bytes") << QVariant(QByteArray()) << 0;
    // 14 bytes end 6 bytes into the frame; 30 bytes leave the frame whole but end 6 bytes into the
    // normal geometry.
    QTest::newRow("record cut inside the frame") << QVariant() << 14;
    QTest::newRow("record cut after the frame") << QVariant() << 30;
    // Whole records with a frame on screen: the toolkit applies the normal
    // geometry of a maximised window and the widget geometry of any other
    // as it finds them.
    const QRect frame(40, 30, 320, 240);
    // Only one rectangle is bad in each of these two rows, the one that applies to its window
    // state. Checking just the frame would let both through.
    QTest::newRow("maximised, normal geometry 16777215 pixels wide")
        << QVariant(geometryRecord(frame, QRect(40, 30, 16777215, 240), 1, frame)) << 0;
    QTest::newRow("widget geometry a million pixels square")
        << QVariant(geometryRecord(frame, frame, 0, QRect(40, 30, 1000000, 1000000))) << 0;
}

void TestGeometry::unreadableValueGivesDefault()
{
    QFETCH(QVariant, value);
    QFETCH(int, truncateTo);
    // A real save comes first, to learn the key that restoring reads and to have a genuine record
    // to cut.
    const QString key = saveWindowAt(QRect(40, 30, 320, 240));
    QVERIFY(!key.isEmpty());
    if (truncateTo > 0)
        value = settings()->value(key).toByteArray().left(truncateTo);
    settings()->setValue(key, value);

    QWidget window;
    auto s = settings();
    QVERIFY(!zemRestoreGeometry(&window, s.get(), m_default, false));
    QCOMPARE(window.size(), m_default.size());
    QCOMPARE(window.pos(), m_default.topLeft());
}

void TestGeometry::perScreenLayoutIsKeptApart()
{
    const QRect plain(40, 30, 320, 240);
    const QRect perScreen(60, 50, 200, 150);
    const QString plainKey = saveWindowAt(plain, false);
    {
        // Saved by hand, since saveWindowAt() would return an empty key with two keys present. A
        // count of 2 shows the second save did not overwrite the first.
        QWidget window;
        window.setGeometry(perScreen);
        auto s = settings();
        zemSaveGeometry(&window, s.get(), true);
        QCOMPARE(s->allKeys().size(), 2);
    }

    QWidget window;
    auto s = settings();
    QVERIFY(zemRestoreGeometry(&window, s.get(), m_default, true));
    QCOMPARE(window.geometry(), perScreen);
    // The same window is restored again, so the plain geometry has to replace the other one
    // completely.
    QVERIFY(zemRestoreGeometry(&window, s.get(), m_default, false));
    QCOMPARE(window.geometry(), plain);
}

// Widgets and screens need an application object, and the _data functions already ask for the
// primary screen.
QTEST_MAIN(TestGeometry)
#include "tst_geometry.moc"
