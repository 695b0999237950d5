// The icon disk cache: what it keeps and finds, and that nothing in its
// folder is trusted (a damaged entry, a folder or entry that is not the
// user's own, a FIFO or a link in place of an entry), and its pruning.

#include "zemicondiskcache.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <chrono>
#include <ctime>
#include <future>

namespace {

// The square asked for. The 48x24 images kept for it fill its width and half its height.
const QSize Asked(48, 48);
// An owner other than the user running the test; files are given to it only when that user is
// root.
const uid_t Nobody = 65534;

// Creates or empties the file, but not its folder, which must exist. A short write counts as
// failure.
bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// Sets the access time too, both in whole seconds. Tests use it to age a file without waiting.
bool setMTime(const QString &path, time_t when)
{
    const utimbuf times{when, when};
    return ::utime(QFile::encodeName(path).constData(), &times) == 0;
}

// Describes a link itself, not what it points to. -1, which equals no mode, means that nothing
// could be read there.
int modeOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// A group of -1 leaves the group as it is, and a link is changed itself rather than its target.
bool chownTo(const QString &path, uid_t uid)
{
    return ::lchown(QFile::encodeName(path).constData(), uid, gid_t(-1)) == 0;
}

QImage pattern(int width, int height, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        // At 48x24 the alpha runs from 20 to 20 + 47 + 23 = 90, so every pixel is translucent and
        // differs in kind from an opaque image. setPixel() stores the value as given, hence the
        // premultiplying first.
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qPremultiply(qRgba(x * 5, y * 9, 77, 20 + x + y)));
    }
    return image.convertToFormat(format);
}

// A folder with an image file and a cache below it, "cache/icons".
struct Place
{
    // Must stay the first member: source and icons are built from its path, in order of
    // declaration. The folder and all in it go when the Place does.
    QTemporaryDir dir;
    QString source = dir.path() + QLatin1String("/source.png");
    QString icons = dir.path() + QLatin1String("/cache/icons");

    Place() { writeFile(source, "an image file"); }
    // QDir::System lists FIFOs and dangling links too, which QDir::Files alone would leave out.
    QStringList entries() const { return QDir(icons).entryList(QDir::Files | QDir::System | QDir::Hidden); }
    QString entry() const
    {
        const QStringList names = entries();
        // None or several entries give an empty path, so this is of use only while exactly one
        // entry is kept.
        return names.size() == 1 ? icons + QLatin1Char('/') + names.first() : QString();
    }
};

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name with "_data" adds.
class TestIconDiskCache : public QObject
{
    Q_OBJECT

private slots:
    void entries();
    void damaged_data();
    void damaged();
    void folders_data();
    void folders();
    void entryKinds_data();
    void entryKinds();
    void prune();
    void pruneToBound();
};

// A scaled image is kept per file, file version and size asked for.
void TestIconDiskCache::entries()
{
    Place place;
    QVERIFY(place.dir.isValid());
    const QImage small = pattern(48, 24);
    const ZemIconDiskCache cache(place.dir.path(), QStringLiteral("cache/icons"));
    // Nothing has been inserted yet, so a missing cache folder has to count as a plain miss.
    QVERIFY(cache.find(place.source, Asked).isNull());
    QVERIFY(cache.insert(place.source, Asked, small));
    QCOMPARE(cache.find(place.source, Asked), small);
    QCOMPARE(cache.find(place.source, Asked).format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(modeOf(place.icons), 0700);
    QCOMPARE(modeOf(place.dir.path() + QLatin1String("/cache")), 0700);
    // Checked before the second insert: with two entries, entry() would give an empty path and
    // modeOf() -1.
    QCOMPARE(modeOf(place.entry()), 0600);
    const QImage opaque = small.convertToFormat(QImage::Format_RGB32);
    // The image may be smaller than the size asked for. Being RGB32, it also shows that the format
    // is kept with the entry, and the size asked for keeps it apart from the first one.
    QVERIFY(cache.insert(place.source, QSize(64, 64), opaque));
    QCOMPARE(cache.find(place.source, QSize(64, 64)), opaque);
    QCOMPARE(cache.find(place.source, Asked), small);
    // Another file, a changed file, a file that has gone: nothing kept.
    QVERIFY(cache.find(place.dir.path() + QLatin1String("/other.png"), Asked).isNull());
    // An hour back, so that the change shows however coarse the file system's times are.
    QVERIFY(setMTime(place.source, std::time(nullptr) - 3600));
    QVERIFY(cache.find(place.source, Asked).isNull());
    QVERIFY(QFile::remove(place.source));
    QVERIFY(cache.find(place.source, Asked).isNull());
    // Without the file there is no version to keep the image under.
    QVERIFY(!cache.insert(place.source, Asked, small));
    // Only what an icon of that size can be is kept.
    QVERIFY(writeFile(place.source, "an image file"));
    // 48 pixels are too wide for 32. The next two are refused for their format, ARGB32 without
    // premultiplying, and for having no pixels at all.
    QVERIFY(!cache.insert(place.source, QSize(32, 32), small));
    QVERIFY(!cache.insert(place.source, Asked, small.convertToFormat(QImage::Format_ARGB32)));
    QVERIFY(!cache.insert(place.source, Asked, QImage()));
    // Nowhere to keep anything: no folder, or one given relative.
    QVERIFY(!ZemIconDiskCache(QString(), QStringLiteral("icons")).insert(place.source, Asked, small));
    QVERIFY(ZemIconDiskCache(QString(), QStringLiteral("icons")).find(place.source, Asked).isNull());
    QVERIFY(!ZemIconDiskCache(QStringLiteral("relative"), QStringLiteral("icons")).insert(place.source, Asked, small));
    // A relative folder would have been made in the current directory.
    QVERIFY(!QFileInfo::exists(QStringLiteral("relative")));
}

// A damaged entry is ignored, whatever part of it is damaged.
void TestIconDiskCache::damaged_data()
{
    QTest::addColumn<bool>("inRows"); // `at` counts from the first row
    QTest::addColumn<int>("at");
    QTest::addColumn<QByteArray>("bytes"); // written over the entry at `at`; empty: cut there
    // Gives the number's four bytes in the machine's own order: 49 becomes 31 00 00 00 on a
    // little-endian one.
    const auto number = [](quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), sizeof v); };
    // The offsets follow the header: magic at 0, version at 4, width at 8, height at 12, format at
    // 16, the size asked for from 20, the path's length at 28. The path itself starts at 32 and
    // the rows come right after it. A change of that layout has to be followed here.
    QTest::newRow("empty") << false << 0 << QByteArray();
    QTest::newRow("cut in the header") << false << 10 << QByteArray();
    // Two bytes into the path, which starts at 32.
    QTest::newRow("cut in the path") << false << 34 << QByteArray();
    // 576 bytes: three whole rows of the 24 are left, so the cut falls between rows and only the
    // length gives it away.
    QTest::newRow("cut in the rows") << true << 48 * 4 * 3 << QByteArray();
    QTest::newRow("magic") << false << 0 << QByteArray("ZEMX");
    // Holds only as long as 1 is not the version that insert() writes.
    QTest::newRow("version") << false << 4 << number(1);
    QTest::newRow("wider than asked") << false << 8 << number(49);
    QTest::newRow("no width") << false << 8 << number(0);
    // At four bytes a pixel, one row is 0x40000000 * 4 = 2^32 bytes, which is 0 in 32 bits; a
    // length check done in that width would be misled.
    QTest::newRow("huge") << false << 8 << number(0x40000000);
    // damaged() knows this row by its name and adds the missing rows, so that the length agrees
    // with the height and only the comparison with the size asked for can refuse it.
    QTest::newRow("taller than asked, rows to match") << false << 12 << number(49);
    // A real format with four bytes a pixel as well, so the length still fits.
    QTest::newRow("other format") << false << 16 << number(QImage::Format_ARGB32);
    QTest::newRow("unknown format") << false << 16 << number(999);
    QTest::newRow("asked for another size") << false << 20 << number(64);
    // Changes the second byte of the path and leaves its length alone, as if the entry had been
    // written for another file.
    QTest::newRow("another file's") << false << 33 << QByteArray("X");
    // The largest int: adding the header's 32 bytes to it overflows an int.
    QTest::newRow("path past the end") << false << 28 << number(0x7fffffff);
    QTest::newRow("no path") << false << 28 << number(0);
}

void TestIconDiskCache::damaged()
{
    QFETCH(bool, inRows);
    QFETCH(int, at);
    QFETCH(QByteArray, bytes);

    Place place;
    QVERIFY(place.dir.isValid());
    const QImage small = pattern(48, 24, QImage::Format_RGB32);
    const ZemIconDiskCache cache(place.dir.path(), QStringLiteral("cache/icons"));
    QVERIFY(cache.insert(place.source, Asked, small));
    QFile entry(place.entry());
    // ReadWrite keeps the contents, where WriteOnly would empty the file before it is read.
    QVERIFY(entry.open(QIODevice::ReadWrite));
    QByteArray data = entry.readAll();
    // The path's length changes with the temporary folder, so the start of the rows is only known
    // here; this is why the table has inRows.
    const int rows = 32 + QFile::encodeName(place.source).size();
    // Guards the offsets in the table: 48 * 24 * 4 = 4608 bytes of pixels, with no padding and
    // nothing after them.
    QCOMPARE(data.size(), rows + 48 * 24 * 4);
    if (inRows)
        at += rows;
    // 24 rows and these 25 make the 49 that the header will claim.
    if (QTest::currentDataTag() == QLatin1String("taller than asked, rows to match"))
        data.append(QByteArray(25 * 48 * 4, '\x40'));
    if (bytes.isEmpty())
        data.truncate(at);
    else
        data.replace(at, bytes.size(), bytes);
    // Rewritten in place, the file keeps its owner and mode, so only its contents can be the
    // reason for the miss.
    QVERIFY(entry.resize(0) && entry.seek(0) && entry.write(data) == data.size());
    entry.close();
    QVERIFY(cache.find(place.source, Asked).isNull());
    // Written again, it is found again.
    QVERIFY(cache.insert(place.source, Asked, small));
    QCOMPARE(cache.find(place.source, Asked), small);
}

// A cache folder that is not the user's own, or that others may write to,
// is neither read nor written; one that others may only read (as earlier
// versions made it) is closed to them, and short owner bits are mended.
void TestIconDiskCache::folders_data()
{
    // Each change is a small command that folders() carries out: "chmod" or "chmod-parent" with an
    // octal mode, "link", "chown" or "chown-parent". An empty one changes nothing.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("used");
    QTest::newRow("as made") << "" << true;
    QTest::newRow("readable by others") << "chmod 0755" << true;
    QTest::newRow("owner bits narrowed") << "chmod 0500" << true;
    QTest::newRow("writable by others") << "chmod 0777" << false;
    QTest::newRow("writable by the group") << "chmod 0770" << false;
    QTest::newRow("folder above writable by others") << "chmod-parent 0777" << false;
    QTest::newRow("a link to a folder of the user's") << "link" << false;
    QTest::newRow("another user's") << "chown" << false;
    QTest::newRow("folder above another user's") << "chown-parent" << false;
}

void TestIconDiskCache::folders()
{
    QFETCH(QString, change);
    QFETCH(bool, used);

    Place place;
    QVERIFY(place.dir.isValid());
    const QImage small = pattern(48, 24);
    {
        // Fills the folder while it is still in order, so that a later miss comes from the change
        // and not from an empty cache.
        const ZemIconDiskCache cache(place.dir.path(), QStringLiteral("cache/icons"));
        QVERIFY(cache.insert(place.source, Asked, small));
    }
    const QString parent = place.dir.path() + QLatin1String("/cache");
    const QByteArray icons = QFile::encodeName(place.icons);
    if (change.startsWith(QLatin1String("chmod"))) {
        // Both commands start with "chmod", so the longer one is told apart here.
        const QString target = change.startsWith(QLatin1String("chmod-parent")) ? parent : place.icons;
        // The part after the blank, read in base 8: "0755" gives 493, which is mode 0755.
        QVERIFY(::chmod(QFile::encodeName(target).constData(), mode_t(change.section(QLatin1Char(' '), 1).toInt(nullptr, 8))) == 0);
    } else if (change == QLatin1String("link")) {
        // The real folder stays whole behind the link, so the entry could be reached through it;
        // only the link stands in the way.
        QVERIFY(QFile::rename(place.icons, parent + QLatin1String("/real")));
        QVERIFY(QFile::link(parent + QLatin1String("/real"), place.icons));
    } else if (change.startsWith(QLatin1String("chown"))) {
        if (::geteuid() != 0)
            QSKIP("giving a folder to another user needs root");
        QVERIFY(chownTo(change == QLatin1String("chown") ? place.icons : parent, Nobody));
    }

    // A new object, which meets the folder as it is after the change.
    const ZemIconDiskCache cache(place.dir.path(), QStringLiteral("cache/icons"));
    QCOMPARE(cache.find(place.source, Asked).isNull(), !used);
    // Another size than before, so a successful insert makes a second entry instead of replacing
    // the first.
    QCOMPARE(cache.insert(place.source, QSize(64, 64), small), used);
    if (used)
        QCOMPARE(modeOf(place.icons), 0700);
    else if (change != QLatin1String("link"))
        QCOMPARE(QDir(place.icons).entryList(QDir::Files).size(), 1);
}

// What stands in an entry's place must be a regular file of the user's: a
// FIFO is refused without waiting for a writer, a link is not followed.
void TestIconDiskCache::entryKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to an entry") << "link";
    QTest::newRow("folder") << "folder";
    QTest::newRow("another user's entry") << "chown";
}

void TestIconDiskCache::entryKinds()
{
    QFETCH(QString, kind);

    Place place;
    QVERIFY(place.dir.isValid());
    const ZemIconDiskCache cache(place.dir.path(), QStringLiteral("cache/icons"));
    const QImage small = pattern(48, 24);
    QVERIFY(cache.insert(place.source, Asked, small));
    const QString entry = place.entry();
    const QByteArray native = QFile::encodeName(entry);
    if (kind == QLatin1String("chown")) {
        if (::geteuid() != 0)
            QSKIP("giving a file to another user needs root");
        // The contents stay intact, so the owner alone is the reason to refuse it.
        QVERIFY(chownTo(entry, Nobody));
    } else {
        const QString elsewhere = place.dir.path() + QLatin1String("/kept-entry");
        // Moved away instead of removed, so that in the link case the link leads to a good entry.
        QVERIFY(QFile::rename(entry, elsewhere));
        if (kind == QLatin1String("fifo"))
            QVERIFY(::mkfifo(native.constData(), 0600) == 0);
        else if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(elsewhere, entry));
        else
            QVERIFY(QDir().mkdir(entry));
    }

    // Run on another thread because opening a FIFO for reading normally blocks until a writer
    // opens it, which would hang the whole test.
    auto found = std::async(std::launch::async, [&] { return cache.find(place.source, Asked); });
    if (found.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Let the reader go: a writer comes and goes.
        const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        // The task uses this function's locals by reference, so it has to end before QFAIL
        // returns.
        found.wait();
        QFAIL("the entry's reader waited on it");
    }
    QVERIFY(found.get().isNull());
}

// Pruning removes what no image stands behind any more, damaged entries and
// stale temporary files, and leaves the rest alone.
void TestIconDiskCache::prune()
{
    Place place;
    QVERIFY(place.dir.isValid());
    const ZemIconDiskCache cache(place.dir.path(), QStringLiteral("cache/icons"));
    const QImage small = pattern(48, 24);
    const QString gone = place.dir.path() + QLatin1String("/gone.png");
    const QString changed = place.dir.path() + QLatin1String("/changed.png");
    for (const QString &file : {gone, changed})
        QVERIFY(writeFile(file, "an image file"));
    for (const QString &file : {place.source, gone, changed})
        QVERIFY(cache.insert(file, Asked, small));
    QCOMPARE(place.entries().size(), 3);
    QVERIFY(QFile::remove(gone));
    // The file is still there, but its entry was kept for the earlier time and no longer matches.
    QVERIFY(setMTime(changed, std::time(nullptr) - 3600));

    // A name of the form prune() takes for an entry's, and with a dot and a suffix for a temporary
    // file's. notes.txt has neither form.
    const QString hex64 = QString(64, QLatin1Char('a'));
    const QString damaged = place.icons + QLatin1Char('/') + hex64;
    const QString stale = place.icons + QLatin1Char('/') + hex64 + QLatin1String(".1f2e");
    const QString fresh = place.icons + QLatin1Char('/') + hex64 + QLatin1String(".3d4c");
    const QString other = place.icons + QLatin1String("/notes.txt");
    for (const QString &file : {damaged, stale, fresh, other})
        QVERIFY(writeFile(file, "not an entry"));
    // Two hours old, where fresh was written just now; a temporary file that new may still be in
    // the middle of being written.
    QVERIFY(setMTime(stale, std::time(nullptr) - 7200));

    cache.prune();
    QStringList left = place.entries();
    left.sort();
    // Of seven files four go: the entries of gone.png and changed.png, the damaged one and the
    // stale one. The entry of source.png, the fresh temporary file and notes.txt stay.
    QCOMPARE(left.size(), 3);
    QVERIFY(left.contains(QFileInfo(fresh).fileName()));
    QVERIFY(left.contains(QStringLiteral("notes.txt")));
    QCOMPARE(cache.find(place.source, Asked), small);
    QVERIFY(writeFile(gone, "an image file"));
    QVERIFY(cache.find(gone, Asked).isNull());
}

// Beyond its bound, the entries written longest ago go first.
void TestIconDiskCache::pruneToBound()
{
    Place place;
    QVERIFY(place.dir.isValid());
    const QImage small = pattern(48, 24);
    // The same for all four entries, as they share path and image and differ only in the size
    // asked for.
    const qint64 entryBytes = 32 + QFile::encodeName(place.source).size() + 48 * 24 * 4;
    // The last argument is the bound in bytes, here room for exactly two entries.
    const ZemIconDiskCache cache(place.dir.path(), QStringLiteral("cache/icons"), 2 * entryBytes);
    const QList<QSize> sizes{QSize(48, 48), QSize(50, 50), QSize(52, 52), QSize(54, 54)};
    const time_t now = std::time(nullptr);
    for (int i = 0; i < sizes.size(); ++i) {
        QVERIFY(cache.insert(place.source, sizes[i], small));
        for (const QString &name : place.entries()) {
            const QString path = place.icons + QLatin1Char('/') + name;
            // Picks out the entry just written, as those of earlier rounds are at least 700
            // seconds old by now. The four end up 1000, 900, 800 and 700 seconds old, in the order
            // of sizes, without the test having to wait between inserts.
            if (QFileInfo(path).lastModified().toSecsSinceEpoch() >= now - 10)
                QVERIFY(setMTime(path, now - 1000 + i * 100));
        }
    }
    QCOMPARE(place.entries().size(), 4);
    cache.prune();
    QCOMPARE(place.entries().size(), 2);
    // The source file is unchanged, so age against the bound is the only ground for removal: the
    // entries 1000 and 900 seconds old go.
    QVERIFY(cache.find(place.source, sizes[0]).isNull());
    QVERIFY(cache.find(place.source, sizes[1]).isNull());
    QCOMPARE(cache.find(place.source, sizes[2]), small);
    QCOMPARE(cache.find(place.source, sizes[3]), small);
}

// Makes a QCoreApplication only: QImage works without a display, so the test needs none.
QTEST_GUILESS_MAIN(TestIconDiskCache)
#include "tst_icondiskcache.moc"
