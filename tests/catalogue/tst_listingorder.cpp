// The catalogue read takes short cuts past QDir and QTextStream, and reads
// desktop files on several threads; here each is held against the plain way
// (QDir listing, QTextStream decoding, one file after the other) on trees
// with the names and contents where the two could part.

#include "cataloguereader.h"
#include "desktopentries.h"
#include "fixtures.h"
#include "packageentries.h"
#include "settingstools.h"

#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

namespace {

QStringList namesOf(const AppEntryList &entries)
{
    QStringList names;
    for (const AppEntry &entry : entries)
        names.append(entry.value(QStringLiteral("Name")).toString());
    return names;
}

bool writeRaw(const QByteArray &dir, const QByteArray &name, const QByteArray &data)
{
    const QByteArray path = dir + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, data.constData(), size_t(data.size())) == data.size();
    return ::close(fd) == 0 && ok;
}

QByteArray utf16(const char *text, bool bigEndian)
{
    QByteArray out = bigEndian ? QByteArray("\xfe\xff") : QByteArray("\xff\xfe");
    for (const char *c = text; *c; ++c) {
        if (bigEndian)
            out += QByteArray(1, '\0') + *c;
        else
            out += QByteArray(1, *c) + '\0';
    }
    return out;
}

QByteArray utf32le(const char *text)
{
    QByteArray out("\xff\xfe\x00\x00", 4);
    for (const char *c = text; *c; ++c)
        out += QByteArray(1, *c) + QByteArray(3, '\0');
    return out;
}

// What the package scan gives, read the plain way.
AppEntryList packagesThroughQDir(const QString &dir)
{
    AppEntryList entries;
    const QFileInfoList scripts = QDir(dir).entryInfoList(QStringList(QStringLiteral("*.config")));
    for (const QFileInfo &script : scripts) {
        const AppEntry entry = packageEntryFromConfig(script);
        if (!entry.isEmpty())
            entries.append(entry);
    }
    entries.append(loadPackageEntries(dir + QStringLiteral("/no-such-folder")).last());
    return entries;
}

// What the desktop-file read gives, one file after the other.
AppEntryList desktopOneByOne(const QString &root)
{
    QStringList files;
    collectDesktopFiles(files, QDir(root));
    AppEntryList entries;
    for (const QString &file : qAsConst(files)) {
        const AppEntry entry = readDesktopFile(file);
        if (!entry.isEmpty())
            entries.append(entry);
    }
    return entries;
}

} // namespace

class ListingOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void packageScan_data();
    void packageScan();
    void cleanup();
    void desktopFilesOnThreads();
    void catalogueReader();
    void dataFoldersByDefault();
};

// The locale's encoding, which QDir decodes file names with and QTextStream
// the scripts: UTF-8, and others the system has locales in.
void ListingOrderTest::packageScan_data()
{
    QTest::addColumn<QByteArray>("codec");
    for (const char *codec : {"UTF-8", "ISO-8859-1", "ISO-8859-9", "KOI8-R", "Shift_JIS", "GB18030", "Big5"})
        QTest::newRow(codec) << QByteArray(codec);
}

void ListingOrderTest::cleanup()
{
    QTextCodec::setCodecForLocale(nullptr);
}

void ListingOrderTest::packageScan()
{
    QFETCH(QByteArray, codec);
    QTextCodec *locale = QTextCodec::codecForName(codec);
    QVERIFY(locale);
    QTextCodec::setCodecForLocale(locale);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString info = tmp.path() + "/info";
    QVERIFY(QDir().mkpath(info));
    const QByteArray dir = QFile::encodeName(info);
    const QByteArray ask = "#!/bin/sh\ndb_input high x/y || true\n";

    // Names: valid package names in several spellings of ".config", names
    // whose order differs between the bytes and their lower case, and names
    // QDir's pattern or the package rule turns away.
    const QList<QByteArray> asking = {
        "tzdata.config", "a0.config", "g++.config", "libc6:amd64.config", "lib.x-1+2.config",
        "foo.config", "foo.CONFIG", "ab.CONFIG", "ab.bar.config", "ab-c.config", "ab+c.config",
        "ab0.config", "abc.config", "ab:i386.config", "zz.Config", "Upper.config",
        "caf\xc3\xa9.config", "\xff\xfe.config", "x.CONF\xc4\xb0G", "x.\xef\xbc\xa3ONFIG", ".hidden.config",
        "notes.txt", "x.config.bak", "config", ".config", "-dash.config", "a.config"};
    for (const QByteArray &name : asking)
        QVERIFY2(writeRaw(dir, name, ask), name.constData());
    QVERIFY(writeRaw(dir, "foo.Config", "exit 0\n"));

    // Contents: the question in other encodings, next to broken UTF-8, or
    // across the stream's 16 KiB reading blocks.
    QVERIFY(writeRaw(dir, "utf16le.config", utf16("db_input a/b\n", false)));
    QVERIFY(writeRaw(dir, "utf16be.config", utf16("db_input a/b\n", true)));
    QVERIFY(writeRaw(dir, "utf32le.config", utf32le("db_input a/b\n")));
    QVERIFY(writeRaw(dir, "utf16-no.config", utf16("echo nothing\n", false)));
    QVERIFY(writeRaw(dir, "bom8.config", "\xef\xbb\xbf" "db_input a/b\n"));
    QVERIFY(writeRaw(dir, "badlead.config", "x \xc3" "db_input a/b\n"));
    QVERIFY(writeRaw(dir, "split.config", "db_\xc3\xa4input\n"));
    // The question's "d" as the second byte of a two-byte character in the
    // East Asian encodings; UTF-8 takes the lead byte for a broken one.
    QVERIFY(writeRaw(dir, "trail.config", "x\x81" "db_input a/b\n"));
    QVERIFY(writeRaw(dir, "overlong.config", "\xc1\xa4" "b_input\n"));
    QVERIFY(writeRaw(dir, "upper-q.config", "DB_INPUT a/b\n"));
    QVERIFY(writeRaw(dir, "empty.config", QByteArray()));
    QVERIFY(writeRaw(dir, "nul.config", QByteArray("\0\0db_input\0", 11)));
    QByteArray big(16383, 'x');
    big += "\xc3\xa4" "db_input a/b\n";
    QVERIFY(writeRaw(dir, "big.config", big));
    QByteArray bigNo(40000, 'y');
    bigNo[16383] = '\xc3';
    QVERIFY(writeRaw(dir, "big-no.config", bigNo));

    // Kinds of files.
    QVERIFY(writeFile(tmp.path() + "/elsewhere/script", ask));
    QVERIFY(QDir().mkpath(info + "/folder.config"));
    QVERIFY(QDir().mkpath(tmp.path() + "/adir"));
    QVERIFY(makeLink(tmp.path() + "/elsewhere/script", info + "/linked.config"));
    QVERIFY(makeLink(tmp.path() + "/adir", info + "/dirlink.config"));
    QVERIFY(makeLink(tmp.path() + "/missing", info + "/broken.config"));
    QVERIFY(makeLink(info + "/loop.config", info + "/loop.config"));
    QVERIFY(makeFifo(info + "/fifo.config"));
    QVERIFY(makeFifo(tmp.path() + "/fifo"));
    QVERIFY(makeLink(tmp.path() + "/fifo", info + "/fifolink.config"));

    AppEntryList entries;
    QStringList packages;
    const QStringList fifos = {info + "/fifo.config", tmp.path() + "/fifo"};
    QVERIFY(!blockedOnFifo(fifos, [&] {
        entries = loadPackageEntries(info);
        packages = reconfigurablePackages(info);
    }));
    const AppEntryList expected = packagesThroughQDir(info);

    QCOMPARE(namesOf(entries), namesOf(expected));
    QCOMPARE(entries, expected);
    QCOMPARE(packages, namesOf(expected).mid(0, expected.size() - 1));
    // The cases above do reach the scan.
    QVERIFY(packages.contains("utf16le") && packages.contains("utf32le") && packages.contains("big"));
    QVERIFY(!packages.contains("utf16-no") && !packages.contains("big-no"));
    QCOMPARE(packages.count("foo"), 2);
    QVERIFY(packages.indexOf("ab.bar") < packages.indexOf("ab"));
}

// Enough files for several threads, in folders, with names whose order
// ignores case; each entry must come in the order of the walk.
void ListingOrderTest::desktopFilesOnThreads()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString root = tmp.path() + "/applications";
    for (int i = 0; i < 300; ++i) {
        const QString folder = i % 3 == 0 ? QString() : QStringLiteral("/sub%1").arg(i % 3);
        const QString name = (i % 2 ? QStringLiteral("Tool-%1") : QStringLiteral("tool-%1")).arg(299 - i);
        QByteArray data = "[Desktop Entry]\nName=" + name.toUtf8() + "\nExec=tool " + QByteArray::number(i) + '\n';
        for (int k = 0; k < i % 7; ++k)
            data += "Name[l" + QByteArray::number(k) + "]=x" + QByteArray::number(k) + '\n';
        QVERIFY(writeFile(root + folder + '/' + name + ".desktop", data));
    }
    QVERIFY(writeFile(root + "/empty.desktop", QByteArray()));
    QVERIFY(writeFile(root + "/other.desktop", "[Other]\nName=x\n"));
    QVERIFY(makeFifo(root + "/sub1/fifo.desktop"));

    AppEntryList entries;
    AppEntryList expected;
    QVERIFY(!blockedOnFifo({root + "/sub1/fifo.desktop"}, [&] {
        entries = loadDesktopEntries(root);
        expected = desktopOneByOne(root);
    }));
    QCOMPARE(expected.size(), 300);
    QCOMPARE(namesOf(entries), namesOf(expected));
    QCOMPARE(entries, expected);
}

void ListingOrderTest::catalogueReader()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString applications = tmp.path() + "/applications";
    const QString info = tmp.path() + "/info";
    for (int i = 0; i < 100; ++i)
        QVERIFY(writeFile(applications + QStringLiteral("/t%1.desktop").arg(i), "[Desktop Entry]\nName=t\n"));
    // Settings tools of two categories: the desktop-file entries, then the
    // settings tools' rows in their order, then the packages.
    QVERIFY(writeFile(applications + "/s1.desktop",
                      "[Desktop Entry]\nType=Application\nName=Look\nCategories=Settings;DesktopSettings;\n"));
    QVERIFY(writeFile(applications + "/s2.desktop",
                      "[Desktop Entry]\nType=Application\nName=Printers\nCategories=Settings;Printing;\n"));
    QVERIFY(writeFile(info + "/tzdata.config", "db_input\n"));
    QVERIFY(writeFile(info + "/quiet.config", "exit 0\n"));

    AppEntryList expected = loadDesktopEntries(applications);
    SettingsTools tools;
    tools.collect(expected);
    const AppEntryList settings = tools.entries();
    QCOMPARE(settings.size(), 4);
    expected += settings;
    expected += loadPackageEntries(info);

    CatalogueReader started(QStringList(applications), info);
    started.start();
    QCOMPARE(started.catalogue(), expected);
    CatalogueReader notStarted(QStringList(applications), info);
    QCOMPARE(notStarted.catalogue(), expected);
    CatalogueReader missing(QStringList(tmp.path() + "/none"), tmp.path() + "/none");
    QCOMPARE(namesOf(missing.catalogue()), QStringList("Packages"));
}

// By default the folders of the XDG data folders are read: a user's copy
// that is "Hidden" takes a tool away, a user's own tool and one of another
// data folder are listed.
void ListingOrderTest::dataFoldersByDefault()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString tool = "[Desktop Entry]\nType=Application\nCategories=Settings;HardwareSettings;\nName=";
    QVERIFY(writeFile(tmp.filePath("home/applications/display.desktop"), (tool + "Zem display\nHidden=true\n").toUtf8()));
    QVERIFY(writeFile(tmp.filePath("home/applications/own.desktop"), (tool + "Own\n").toUtf8()));
    QVERIFY(writeFile(tmp.filePath("other/applications/exported.desktop"), (tool + "Exported\n").toUtf8()));
    QVERIFY(writeFile(tmp.filePath("other/applications/display.desktop"), (tool + "Zem display\n").toUtf8()));

    const QByteArray savedHome = qgetenv("XDG_DATA_HOME");
    const QByteArray savedDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", QFile::encodeName(tmp.filePath("home")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(tmp.filePath("other")));
    CatalogueReader reader;
    qputenv("XDG_DATA_HOME", savedHome);
    qputenv("XDG_DATA_DIRS", savedDirs);
    // Each tool is there as read and as a settings tool's copy.
    const AppEntryList catalogue = reader.catalogue();
    const QStringList names = namesOf(catalogue);
    QCOMPARE(names.count("Own"), 2);
    QCOMPARE(names.count("Exported"), 2);
    QCOMPARE(names.count("Zem display"), 1);
    QCOMPARE(catalogue.at(names.indexOf("Zem display")).value("Hidden").toString(), QString("true"));
}

QTEST_GUILESS_MAIN(ListingOrderTest)
#include "tst_listingorder.moc"
