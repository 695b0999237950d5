// Theme icons drawn by ZemIcon must look like the toolkit's own theme icons
// (QIcon::fromTheme): the same files found, the same file chosen for each
// size, the same pixels; but always as large as asked, where the toolkit
// draws an image smaller than the size asked as it is.

#include "zemicon.h"
#include "zemicondiskcache.h"
#include "zemthemeicons.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <utime.h>

#include <ctime>

namespace {

// 34 and 35: at the edge of the 32-pixel threshold folder and just past it.
const QList<int> FixtureSizes{16, 22, 24, 32, 34, 35, 48, 64, 96, 256};

bool writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

bool setMTime(const QString &path, time_t when)
{
    const utimbuf times{when, when};
    return ::utime(QFile::encodeName(path).constData(), &times) == 0;
}

// Two icon search paths holding the themes "zemtest" (in both), "zemparent"
// and "hicolor".  "zemtest" has a folder of every kind; its 32-pixel
// threshold folder keeps the default threshold.  Every image has a colour of
// its own, so that the file an icon drew is known from its pixels.
class Fixture
{
public:
    Fixture()
    {
        one = m_dir.path() + QLatin1String("/one");
        two = m_dir.path() + QLatin1String("/two");

        text(one + QLatin1String("/zemtest/index.theme"),
             "[Icon Theme]\nName=Zem test\nInherits=zemparent\n"
             "Directories=16x16/apps,48x48/apps,32x32/apps,32x32-loose/apps,scalable/apps,"
             "16x16@2/apps,scalable-svg/apps,nosize/apps\n\n"
             "[16x16/apps]\nSize=16\nType=Fixed\n\n"
             "[48x48/apps]\nSize=48\nType=Fixed\n\n"
             "[32x32/apps]\nSize=32\nType=Threshold\n\n"
             "[32x32-loose/apps]\nSize=32\nThreshold=12\n\n"
             "[scalable/apps]\nSize=256\nType=Scalable\nMinSize=64\nMaxSize=512\n\n"
             "[16x16@2/apps]\nSize=16\nScale=2\nType=Fixed\n\n"
             "[scalable-svg/apps]\nSize=48\nType=Scalable\nMinSize=8\nMaxSize=512\n\n"
             "[nosize/apps]\nType=Fixed\n\n"
             // Two folders alike: the first in the toolkit's sorted keys
             // ("40x40/apps-x/Size" before "40x40/apps/Size") is neither the
             // first in the file nor the first by folder name.
             "[40x40/apps]\nSize=40\nType=Fixed\n\n"
             // Read as QSettings reads it: blanks around "=", a comment, a
             // repeated key keeping its last value.
             "[40x40/apps-x]\n# a comment\nSize = 40\nType=Scalable\nType = Fixed\n");
        text(two + QLatin1String("/zemparent/index.theme"),
             "[Icon Theme]\nName=Zem parent\nDirectories=22x22/apps,64x64/apps\n\n"
             "[22x22/apps]\nSize=22\nType=Fixed\n\n[64x64/apps]\nSize=64\nType=Fixed\n");
        text(one + QLatin1String("/hicolor/index.theme"),
             "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps,scalable/apps\n\n"
             "[48x48/apps]\nSize=48\nType=Threshold\n\n"
             "[scalable/apps]\nSize=128\nType=Scalable\nMinSize=1\nMaxSize=256\n");

        const QString t = one + QLatin1String("/zemtest/");
        // In every kind of folder.
        png(t + QLatin1String("16x16/apps/zem-app.png"), 16);
        png(t + QLatin1String("48x48/apps/zem-app.png"), 48);
        png(t + QLatin1String("32x32/apps/zem-app.png"), 32);
        png(t + QLatin1String("scalable/apps/zem-app.png"), 512, 512, true);
        png(t + QLatin1String("16x16@2/apps/zem-app.png"), 32);
        svg(t + QLatin1String("scalable-svg/apps/zem-app.svg"), 48);
        // A bitmap and an SVG image in one folder.
        png(t + QLatin1String("48x48/apps/zem-both.png"), 48);
        svg(t + QLatin1String("48x48/apps/zem-both.svg"), 48);
        svg(t + QLatin1String("scalable-svg/apps/zem-both.svg"), 48);
        png(t + QLatin1String("32x32-loose/apps/zem-both.png"), 32);
        // Only large images, drawn smaller.
        png(t + QLatin1String("scalable/apps/zem-big.png"), 512, 512, true);
        png(t + QLatin1String("scalable/apps/zem-oblong.png"), 512, 256, true);
        png(t + QLatin1String("32x32-loose/apps/zem-loose.png"), 32);
        png(t + QLatin1String("16x16/apps/zem-loose.png"), 16);
        png(t + QLatin1String("16x16@2/apps/zem-hidpi.png"), 32);
        svg(t + QLatin1String("scalable-svg/apps/zem-vector.svg"), 48);
        png(t + QLatin1String("16x16/apps/zem-vector.png"), 16);
        // In both search paths.
        png(t + QLatin1String("16x16/apps/zem-second.png"), 16);
        png(two + QLatin1String("/zemtest/48x48/apps/zem-second.png"), 48);
        // Not the size its folder says; not an image at all.
        png(t + QLatin1String("48x48/apps/zem-odd.png"), 40);
        text(t + QLatin1String("16x16/apps/zem-broken.png"), "no image");
        png(t + QLatin1String("48x48/apps/zem-broken.png"), 48);
        png(t + QLatin1String("40x40/apps/zem-order.png"), 40);
        png(t + QLatin1String("40x40/apps-x/zem-order.png"), 40);
        // In a group without a size, which is no folder of the theme.
        png(t + QLatin1String("nosize/apps/zem-nosize.png"), 16);
        // The theme's shorter name wins over the parent's full one.
        png(t + QLatin1String("48x48/apps/zemshort.png"), 48);
        png(two + QLatin1String("/zemparent/22x22/apps/zemshort-child.png"), 22);
        png(two + QLatin1String("/zemparent/22x22/apps/zem-parent.png"), 22);
        png(two + QLatin1String("/zemparent/64x64/apps/zem-parent.png"), 64);
        png(one + QLatin1String("/hicolor/48x48/apps/zem-hicolor.png"), 48);
        svg(one + QLatin1String("/hicolor/scalable/apps/zem-hicolor.svg"), 128);
    }

    QString one;
    QString two;

    bool isValid() const { return m_dir.isValid() && m_ok; }

    // The file whose colour `image` shows at the middle of its top edge.
    QString fileOf(const QImage &image) const
    {
        if (image.isNull())
            return QStringLiteral("nothing");
        const QRgb pixel = image.pixel(image.width() / 2, 0);
        return m_files.value(pixel, QStringLiteral("#%1").arg(pixel, 8, 16, QLatin1Char('0')));
    }

    // A theme folder of "one/zemtest", by its path in the theme.
    QString folder(const QString &path) const { return one + QLatin1String("/zemtest/") + path; }

private:
    QRgb nextColour()
    {
        const int i = m_count++;
        return qRgb(20 + 6 * i, 230 - 5 * i, (80 + 97 * i) % 256);
    }

    void text(const QString &path, const QByteArray &contents) { m_ok = writeFile(path, contents) && m_ok; }

    // A solid image, stored with an alpha channel or without; or one whose
    // lower half is a pattern with translucent parts, to see how it is
    // scaled down.
    void png(const QString &path, int width, int height = 0, bool pattern = false)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QRgb colour = nextColour();
        QImage image(width, height ? height : width,
                     pattern || m_count % 2 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        image.fill(colour);
        if (pattern) {
            for (int y = image.height() / 2; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, qRgba(x / 2, (x ^ y) & 0xff, qBlue(colour), 64 + (x * 3 + y) % 192));
            }
        }
        m_files.insert(colour, QFileInfo(path).fileName() + QLatin1String(" in ")
                                   + QDir(m_dir.path()).relativeFilePath(QFileInfo(path).path()));
        m_ok = image.save(path, "PNG") && m_ok;
    }

    void svg(const QString &path, int size)
    {
        const QRgb colour = nextColour();
        const QByteArray side = QByteArray::number(size);
        text(path, "<svg xmlns='http://www.w3.org/2000/svg' width='" + side + "' height='" + side
                       + "'><rect width='" + side + "' height='" + side + "' fill='"
                       + QColor(colour).name().toLatin1() + "'/></svg>\n");
        m_files.insert(colour, QFileInfo(path).fileName() + QLatin1String(" in ")
                                   + QDir(m_dir.path()).relativeFilePath(QFileInfo(path).path()));
    }

    QTemporaryDir m_dir;
    QHash<QRgb, QString> m_files;
    int m_count = 0;
    bool m_ok = true;
};

// An icon-theme.cache as the cache tool writes it: a hash table from icon
// names to the indices of the folders that hold them.  All numbers are big
// endian.  `shift` moves everything after the header by that many bytes.
QByteArray iconCache(const QStringList &dirs, const QMap<QString, QStringList> &icons, int shift = 0)
{
    QByteArray data(12 + shift, '\0');
    auto put16 = [&data](quint16 v) {
        data.append(char(v >> 8));
        data.append(char(v));
    };
    auto put32 = [&data](quint32 v) {
        for (int bits = 24; bits >= 0; bits -= 8)
            data.append(char(v >> bits));
    };
    auto set32 = [&data](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            data[at + i] = char(v >> (24 - 8 * i));
    };
    auto string = [&](const QString &s) {
        const quint32 at = quint32(data.size());
        data.append(s.toUtf8());
        do
            data.append('\0');
        while ((data.size() - shift) % 4);
        return at;
    };
    auto hash = [](const QByteArray &name) {
        quint32 h = quint32(static_cast<signed char>(name.at(0)));
        for (int i = 1; i < name.size(); ++i)
            h = (h << 5) - h + quint32(static_cast<signed char>(name.at(i)));
        return h;
    };

    QVector<quint32> dirNames;
    for (const QString &dir : dirs)
        dirNames.append(string(dir));

    const quint32 buckets = 5; // few, so that chains hold several names
    QVector<quint32> heads(int(buckets), 0xffffffffu);
    for (auto it = icons.cbegin(); it != icons.cend(); ++it) {
        const quint32 name = string(it.key());
        const quint32 images = quint32(data.size());
        put32(quint32(it->size()));
        for (const QString &dir : *it) {
            put16(quint16(dirs.indexOf(dir)));
            put16(dir.contains(QLatin1String("svg")) ? 2 : 4); // the folder has name.svg, name.png
            put32(0);
        }
        const int bucket = int(hash(it.key().toUtf8()) % buckets);
        const quint32 node = quint32(data.size());
        put32(heads[bucket]);
        put32(name);
        put32(images);
        heads[bucket] = node;
    }
    const quint32 hashTable = quint32(data.size());
    put32(buckets);
    for (quint32 head : qAsConst(heads))
        put32(head);
    const quint32 dirList = quint32(data.size());
    put32(quint32(dirs.size()));
    for (quint32 name : qAsConst(dirNames))
        put32(name);

    data[0] = 0;
    data[1] = 1; // major version
    set32(4, hashTable);
    set32(8, dirList);
    return data;
}

// `drawn` made as large as fits in `asked`, keeping its proportions; an
// empty size stays empty.
QSize asLargeAsAsked(const QSize &drawn, const QSize &asked)
{
    if (drawn.isEmpty() || drawn.width() > asked.width() || drawn.height() > asked.height())
        return drawn;
    return drawn.scaled(asked, Qt::KeepAspectRatio);
}

// The first way in which `ours` and `qt` differ at `sizes`, or nothing.
QString difference(const QIcon &ours, const QIcon &qt, const QList<int> &sizes, const Fixture *fixture = nullptr)
{
    auto show = [](const QSize &size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); };
    auto showAll = [&show](const QList<QSize> &sizes) {
        QStringList shown;
        for (const QSize &size : sizes)
            shown << show(size);
        return QLatin1Char('(') + shown.join(QLatin1Char(' ')) + QLatin1Char(')');
    };
    if (ours.isNull() != qt.isNull())
        return QStringLiteral("isNull: ours %1, Qt %2").arg(ours.isNull()).arg(qt.isNull());
    if (ours.name() != qt.name())
        return QStringLiteral("name: ours %1, Qt %2").arg(ours.name(), qt.name());
    if (ours.availableSizes() != qt.availableSizes())
        return QStringLiteral("availableSizes: ours %1, Qt %2").arg(showAll(ours.availableSizes()), showAll(qt.availableSizes()));

    for (int side : sizes) {
        const QSize size(side, side);
        // A null QIcon() has no size, a toolkit theme icon that found
        // nothing says 0x0: both draw nothing.
        const QSize expectedSize = asLargeAsAsked(qt.actualSize(size), size);
        if (!qt.isNull() && ours.actualSize(size) != expectedSize) {
            return QStringLiteral("actualSize(%1): ours %2, Qt %3 drawn at %4")
                .arg(side)
                .arg(show(ours.actualSize(size)), show(qt.actualSize(size)), show(expectedSize));
        }
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected}) {
            const QImage a = ours.pixmap(size, mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QImage b = qt.pixmap(size, mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QString where = QStringLiteral("pixmap(%1, mode %2)").arg(side).arg(int(mode));
            const QSize fitted = asLargeAsAsked(b.size(), size);
            if (fitted != b.size()) {
                // The toolkit's image is smaller than asked: ours is that
                // image scaled up, in Normal mode; in the others, where the
                // style's effect comes after the scaling, its size is all
                // that is compared.
                if (a.size() != fitted)
                    return where + QStringLiteral(": size ours %1, the toolkit's %2 scaled up to %3")
                                       .arg(show(a.size()), show(b.size()), show(fitted));
                if (mode != QIcon::Normal)
                    continue;
                b = b.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            }
            if (a.size() != b.size())
                return where + QStringLiteral(": size ours %1, Qt %2").arg(show(a.size()), show(b.size()));
            if (a != b) {
                QString drawn;
                if (fixture && mode == QIcon::Normal)
                    drawn = QStringLiteral(" (ours drew %1, Qt drew %2)").arg(fixture->fileOf(a), fixture->fileOf(b));
                return where + QStringLiteral(": other pixels") + drawn;
            }
        }
    }
    return QString();
}

// How old an icon-theme.cache is: newer than its theme folder and the
// folders it lists, older than the theme folder, or older than one folder.
enum CacheAge { Newer, OlderThanTheme, OlderThanFolder };

void useThemes(const QStringList &searchPaths, const QString &theme, const QString &fallback = QStringLiteral("hicolor"))
{
    // The toolkit reads a theme's fallback when it first reads the theme:
    // set it before the search paths, which make it read the themes anew.
    QIcon::setFallbackThemeName(fallback);
    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setThemeName(theme);
}

} // namespace

class TestThemeIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameAsToolkit_data();
    void sameAsToolkit();
    void iconThemeCache_data();
    void iconThemeCache();
    void preload();
    void diskCacheDrawn();
    void themeLimits_data();
    void themeLimits();
    void adwaita_data();
    void adwaita();
};

void TestThemeIcons::initTestCase()
{
    QVERIFY(qobject_cast<QApplication *>(QCoreApplication::instance()));
}

void TestThemeIcons::sameAsToolkit_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("name");

    const QString test = QStringLiteral("zemtest");
    const QString hicolor = QStringLiteral("hicolor");
    QTest::newRow("every kind of folder") << test << hicolor << "zem-app";
    QTest::newRow("dashes dropped") << test << hicolor << "zem-app-extra-more";
    QTest::newRow("bitmap before SVG image") << test << hicolor << "zem-both";
    QTest::newRow("large image only") << test << hicolor << "zem-big";
    QTest::newRow("large oblong image") << test << hicolor << "zem-oblong";
    QTest::newRow("threshold 12") << test << hicolor << "zem-loose";
    QTest::newRow("scale 2 only") << test << hicolor << "zem-hidpi";
    QTest::newRow("SVG image and bitmap") << test << hicolor << "zem-vector";
    QTest::newRow("second search path") << test << hicolor << "zem-second";
    QTest::newRow("image of another size") << test << hicolor << "zem-odd";
    QTest::newRow("broken image") << test << hicolor << "zem-broken";
    QTest::newRow("group without size") << test << hicolor << "zem-nosize";
    QTest::newRow("folders alike, in key order") << test << hicolor << "zem-order";
    QTest::newRow("shorter name before parent") << test << hicolor << "zemshort-child";
    QTest::newRow("parent theme") << test << hicolor << "zem-parent";
    QTest::newRow("parent theme, dashes dropped") << test << hicolor << "zem-parent-more";
    QTest::newRow("hicolor") << test << hicolor << "zem-hicolor";
    QTest::newRow("unknown") << test << hicolor << "zem-unknown";
    QTest::newRow("parent theme itself") << "zemparent" << hicolor << "zem-parent";
    QTest::newRow("hicolor without fallback theme") << test << QString() << "zem-hicolor";
    QTest::newRow("fallback theme as parent") << "zemparent" << test << "zem-app";
    QTest::newRow("unknown theme") << "zem-nosuch" << hicolor << "zem-hicolor";
    QTest::newRow("unknown theme, fallback theme") << "zem-nosuch" << "zemparent" << "zem-parent";
    QTest::newRow("unknown theme, no fallback") << "zem-nosuch" << QString() << "zem-hicolor";
    QTest::newRow("no theme") << QString() << hicolor << "zem-hicolor";
}

void TestThemeIcons::sameAsToolkit()
{
    QFETCH(QString, theme);
    QFETCH(QString, fallback);
    QFETCH(QString, name);

    const Fixture fixture;
    QVERIFY(fixture.isValid());
    useThemes({fixture.one, fixture.two}, theme, fallback);
    const QString diff = difference(ZemIcon::fromTheme(name, ZemIcon::Applications), QIcon::fromTheme(name),
                                    FixtureSizes, &fixture);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// "zem-app" is in every folder of "one/zemtest"; the cache written there
// leaves its 48-pixel folder out, and keeps "zem-second" to the other
// search path.
void TestThemeIcons::iconThemeCache_data()
{
    QTest::addColumn<QByteArray>("cache");
    QTest::addColumn<int>("age"); // a CacheAge
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("used"); // 1 the cache must be used, 0 not, -1 either

    const QStringList dirs{QStringLiteral("16x16/apps"), QStringLiteral("48x48/apps"), QStringLiteral("32x32/apps"),
                           QStringLiteral("32x32-loose/apps"), QStringLiteral("scalable/apps"),
                           QStringLiteral("16x16@2/apps"), QStringLiteral("scalable-svg/apps"),
                           QStringLiteral("nosize/apps")};
    const QMap<QString, QStringList> icons{
        {QStringLiteral("zem-app"),
         {QStringLiteral("16x16/apps"), QStringLiteral("32x32/apps"), QStringLiteral("scalable/apps"),
          QStringLiteral("16x16@2/apps"), QStringLiteral("scalable-svg/apps")}},
        {QStringLiteral("zem-both"), {QStringLiteral("48x48/apps"), QStringLiteral("32x32-loose/apps")}},
        {QStringLiteral("zem-big"), {QStringLiteral("scalable/apps")}},
        {QStringLiteral("zem-loose"), {QStringLiteral("32x32-loose/apps"), QStringLiteral("16x16/apps")}},
        {QStringLiteral("zem-vector"), {QStringLiteral("scalable-svg/apps"), QStringLiteral("16x16/apps")}},
        {QStringLiteral("zemshort"), {QStringLiteral("48x48/apps")}},
        {QStringLiteral("zem-hidpi"), {QStringLiteral("16x16@2/apps")}},
    };
    const QByteArray cache = iconCache(dirs, icons);

    QTest::newRow("used") << cache << int(Newer) << "zem-app" << 1;
    QTest::newRow("used, dashes dropped") << cache << int(Newer) << "zem-app-extra-more" << 1;
    QTest::newRow("used, name not listed") << cache << int(Newer) << "zem-second" << 1;
    QTest::newRow("older than the theme") << cache << int(OlderThanTheme) << "zem-app" << 0;
    QTest::newRow("older than a folder") << cache << int(OlderThanFolder) << "zem-app" << 0;
    QTest::newRow("empty") << QByteArray() << int(Newer) << "zem-app" << 0;
    QTest::newRow("truncated") << cache.left(cache.size() / 2) << int(Newer) << "zem-app" << -1;
    QTest::newRow("header only") << cache.left(12) << int(Newer) << "zem-app" << -1;
    QByteArray newer = cache;
    newer[1] = 2;
    QTest::newRow("other major version") << newer << int(Newer) << "zem-app" << 0;
    QTest::newRow("odd offsets") << iconCache(dirs, icons, 1) << int(Newer) << "zem-app" << -1;
    // Every bucket of the table (five, after its length) made to point past
    // the end of the file.
    QByteArray pastEnd = cache;
    const int bucketList = (uchar(cache[4]) << 24 | uchar(cache[5]) << 16 | uchar(cache[6]) << 8 | uchar(cache[7])) + 4;
    for (int i = 0; i < 5 * 4; ++i)
        pastEnd[bucketList + i] = char(0x7f);
    QTest::newRow("chain past the end") << pastEnd << int(Newer) << "zem-app" << -1;
    QByteArray garbage("\0\1", 2);
    quint32 seed = 12345;
    while (garbage.size() < 512) {
        seed = seed * 1103515245u + 12345u;
        garbage.append(char(seed >> 16));
    }
    QTest::newRow("garbage") << garbage << int(Newer) << "zem-app" << -1;
}

void TestThemeIcons::iconThemeCache()
{
    QFETCH(QByteArray, cache);
    QFETCH(int, age);
    QFETCH(QString, name);
    QFETCH(int, used);

    const Fixture fixture;
    QVERIFY(fixture.isValid());
    const QString themeDir = fixture.folder(QString());
    QVERIFY(writeFile(themeDir + QLatin1String("icon-theme.cache"), cache));
    const time_t now = std::time(nullptr);
    for (const QString &dir : QDir(themeDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QVERIFY(setMTime(themeDir + dir + QLatin1String("/apps"), now - 1000));
        QVERIFY(setMTime(themeDir + dir, now - 1000));
    }
    QVERIFY(setMTime(themeDir, now - 1000));
    QVERIFY(setMTime(themeDir + QLatin1String("icon-theme.cache"), age == OlderThanTheme ? now - 2000 : now - 500));
    if (age == OlderThanFolder)
        QVERIFY(setMTime(themeDir + QLatin1String("32x32/apps"), now));

    useThemes({fixture.one, fixture.two}, QStringLiteral("zemtest"));
    // As the program does at its start: the themes and their caches are
    // read on another thread.
    ZemIcon::prepare();
    const QIcon qt = QIcon::fromTheme(name);
    if (used >= 0) {
        // The fixture itself: with the cache "zem-second" is only in the
        // other search path, and "zem-app" is not drawn from its 48-pixel
        // folder.
        const bool cacheUsed = name == QLatin1String("zem-second")
                                   ? qt.availableSizes() == QList<QSize>{QSize(48, 48)}
                                   : !fixture.fileOf(qt.pixmap(48, 48).toImage()).endsWith(QLatin1String("48x48/apps"));
        QCOMPARE(cacheUsed, bool(used));
    }
    const QString diff = difference(ZemIcon::fromTheme(name, ZemIcon::Applications), qt, FixtureSizes, &fixture);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TestThemeIcons::preload()
{
    Fixture fixture;
    QVERIFY(fixture.isValid());
    useThemes({fixture.one, fixture.two}, QStringLiteral("zemtest"));

    const QSize size(64, 64);
    const QImage expected = QIcon::fromTheme(QStringLiteral("zem-big")).pixmap(size).toImage();
    QCOMPARE(expected.size(), size);

    const QIcon icon = ZemIcon::fromTheme(QStringLiteral("zem-big"), ZemIcon::Applications);
    QPixmap plain(16, 16);
    plain.fill(Qt::darkCyan);
    const QIcon other(plain);
    ZemIcon::preload({icon, other}, size);
    ZemIcon::preload({icon, other}, size);
    // What was read ahead is drawn even when the file has gone since.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QFile::remove(fixture.folder(QStringLiteral("scalable/apps/zem-big.png"))));

    QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    ZemIcon::preload({icon}, size);
    QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QCOMPARE(other.pixmap(16, 16).toImage(), plain.toImage());
}

// A theme icon drawn much smaller than its image is read from the cache the
// next time, with the same pixels as the toolkit draws; one drawn near its
// image's size is not kept.
void TestThemeIcons::diskCacheDrawn()
{
    Fixture fixture;
    QVERIFY(fixture.isValid());
    useThemes({fixture.one, fixture.two}, QStringLiteral("zemtest"));
    const QSize size(64, 64);
    const QString big = fixture.folder(QStringLiteral("scalable/apps/zem-big.png"));
    const ZemIconDiskCache &cache = ZemIconDiskCache::user();
    QVERIFY(cache.find(big, size).isNull());

    const QImage expected = QIcon::fromTheme(QStringLiteral("zem-big"))
                                .pixmap(size)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QIcon first = ZemIcon::fromTheme(QStringLiteral("zem-big"), ZemIcon::Applications);
    QCOMPARE(first.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    QCOMPARE(cache.find(big, size), expected);
    // Drawn anew (the theme read again), it comes from the cache: an entry
    // changed behind its back shows.
    QImage marked = expected;
    marked.setPixel(3, 3, qRgba(1, 2, 3, 255));
    QVERIFY(cache.insert(big, size, marked));
    useThemes({fixture.one, fixture.two}, QStringLiteral("hicolor"));
    QVERIFY(!ZemIcon::fromTheme(QStringLiteral("zem-hicolor"), ZemIcon::Applications).isNull());
    useThemes({fixture.one, fixture.two}, QStringLiteral("zemtest"));
    const QIcon second = ZemIcon::fromTheme(QStringLiteral("zem-big"), ZemIcon::Applications);
    ZemIcon::preload({second}, size);
    QCOMPARE(second.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), marked);

    // 32 pixels from a 32-pixel folder, 16 from 16: drawn at their size.
    const QIcon app = ZemIcon::fromTheme(QStringLiteral("zem-app"), ZemIcon::Applications);
    QVERIFY(!app.pixmap(32, 32).isNull() && !app.pixmap(16, 16).isNull());
    QVERIFY(cache.find(fixture.folder(QStringLiteral("32x32/apps/zem-app.png")), QSize(32, 32)).isNull());
    QVERIFY(cache.find(fixture.folder(QStringLiteral("16x16/apps/zem-app.png")), QSize(16, 16)).isNull());
}

using Files = QMap<QString, QByteArray>; // path: contents

// Themes whose index names places outside the icon folders, or sizes that
// do not fit in a pixel count: the files below a temporary folder, the
// search path its "icons"; the file drawn at 48 pixels, relative to the
// temporary folder, or nothing.
void TestThemeIcons::themeLimits_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("expected");

    const QByteArray folder48 = "[48x48/apps]\nSize=48\nType=Fixed\n";
    const Files outside{
        {"outside/index.theme", "[Icon Theme]\nName=Outside\nDirectories=48x48/apps\n\n" + folder48},
        {"outside/48x48/apps/zem-x.png", ""},
        {"index.theme", "[Icon Theme]\nName=Above\nDirectories=48x48/apps\n\n" + folder48},
        {"48x48/apps/zem-x.png", ""},
        {"icons/sub/theme/index.theme", "[Icon Theme]\nName=Below\nDirectories=48x48/apps\n\n" + folder48},
        {"icons/sub/theme/48x48/apps/zem-x.png", ""},
        {"icons/zemok/index.theme", "[Icon Theme]\nName=Ok\nDirectories=48x48/apps\n\n" + folder48},
        {"icons/zemok/48x48/apps/zem-x.png", ""},
    };
    const auto with = [&outside](const QByteArray &index) {
        Files files = outside;
        files.insert(QStringLiteral("icons/zemdl/index.theme"), "[Icon Theme]\nName=Downloaded\n" + index);
        return files;
    };
    QTest::newRow("parent of ours") << with("Inherits=zemok\n") << "zemdl" << "icons/zemok/48x48/apps/zem-x.png";
    QTest::newRow("parent named with ../ steps") << with("Inherits=../outside\n") << "zemdl" << "";
    QTest::newRow("parent named with ..") << with("Inherits=..\n") << "zemdl" << "";
    QTest::newRow("parent named with a slash") << with("Inherits=sub/theme\n") << "zemdl" << "";
    QTest::newRow("parent named with a slash, then ours") << with("Inherits=sub/theme, zemok\n") << "zemdl"
                                                         << "icons/zemok/48x48/apps/zem-x.png";
    QTest::newRow("theme named with ../ steps") << outside << "../outside" << "";
    QTest::newRow("theme folder without index") << Files{{"icons/zemnoindex/48x48/apps/zem-x.png", ""}}
                                                << "zemnoindex" << "";
    QTest::newRow("folder with ../ steps")
        << with("Directories=../../outside/48x48/apps\n\n[../../outside/48x48/apps]\nSize=48\nType=Fixed\n")
        << "zemdl" << "";

    // 2147483647 * 2 is no int: a folder whose size cannot be scaled is
    // farther from any size than one of 100 pixels.
    const Files huge{
        {"icons/zemtest/index.theme", "[Icon Theme]\nName=Huge\nDirectories=huge/apps,100x100/apps\n\n"
                                      "[huge/apps]\nSize=2147483647\nScale=2\nType=Fixed\n\n"
                                      "[100x100/apps]\nSize=100\nType=Fixed\n"},
        {"icons/zemtest/huge/apps/zem-x.png", ""},
        {"icons/zemtest/100x100/apps/zem-x.png", ""},
    };
    QTest::newRow("size too large to scale") << huge << "zemtest" << "icons/zemtest/100x100/apps/zem-x.png";
}

void TestThemeIcons::themeLimits()
{
    QFETCH(Files, files);
    QFETCH(QString, theme);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY(writeFile(dir.filePath(it.key()), it.value()));
    ZemThemeIcons lookup(theme, {dir.filePath(QStringLiteral("icons"))});
    const ZemIconFiles found = lookup.find(QStringLiteral("zem-x"));
    const ZemIconFile *file = found.fileForSize(48);
    QCOMPARE(file ? QDir(dir.path()).relativeFilePath(file->path) : QString(), expected);
}

void TestThemeIcons::adwaita_data()
{
    QTest::addColumn<QString>("name");
    const char *const names[] = {
        "battery", "computer", "drive-harddisk", "help-browser", "multimedia-volume-control",
        "preferences-desktop", "preferences-desktop-accessibility", "preferences-desktop-peripherals",
        "preferences-desktop-personal", "preferences-other", "preferences-system", "preferences-system-network",
        "printer", "security-high", "system-software-install", "phone", "media-floppy", "network-workgroup",
        "x-office-address-book", "printer-network", "media-optical", "drive-removable-media", "camera-web",
        "utilities-terminal", "package-x-generic", "edit-clear", "window-close",
    };
    for (const char *name : names)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestThemeIcons::adwaita()
{
    QFETCH(QString, name);
    if (!QFileInfo::exists(QStringLiteral("/usr/share/icons/Adwaita/index.theme")))
        QSKIP("no Adwaita icon theme on this machine");

    // The search paths of a desktop session: ~/.icons, the data folders'
    // "icons", and the toolkit's own resources.
    QStringList paths;
    if (QFileInfo(QDir::homePath() + QLatin1String("/.icons")).isDir())
        paths << QDir::homePath() + QLatin1String("/.icons");
    paths << QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                       QStandardPaths::LocateDirectory)
          << QStringLiteral(":/icons");
    useThemes(paths, QStringLiteral("Adwaita"));

    const QIcon qt = QIcon::fromTheme(name);
    QVERIFY2(!qt.isNull(), "Adwaita has every icon of this list");
    const QString diff = difference(ZemIcon::fromTheme(name, ZemIcon::Applications), qt, {16, 24, 32, 48, 64});
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

QTEST_MAIN(TestThemeIcons)
#include "tst_themeicons.moc"
