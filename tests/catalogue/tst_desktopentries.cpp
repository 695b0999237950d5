/*
 * Holds the desktop-file reading against small fixture trees: which files a walk finds and in what
 * order, what the parser makes of their bytes, and which data folders are read. The tests that
 * touch the disk build a tree in a temporary folder of their own, so no state passes between them.
 * The walk tests compare collectDesktopFiles() first and loadDesktopEntries() after it, which
 * tells a wrong listing from a wrong parse. The list of data folders is worked out from plain
 * values, without a tree.
 */
#include "datafolders.h"
#include "desktopentries.h"
#include "fixtures.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file whose "Desktop Entry" names it, so the result shows which files were read.
bool writeEntry(const QString &path, const QString &name)
{
    // writeFile() makes the parent folders, so callers can name a path in a subfolder that is not
    // there yet. The name goes in as it is, so a line break in it would end the Name line early.
    return writeFile(path, "[Desktop Entry]\nName=" + name.toUtf8() + '\n');
}

QStringList namesOf(const AppEntryList &entries)
{
    QStringList names;
    for (const AppEntry &entry : entries)
        names.append(entry.value(QStringLiteral("Name")).toString());
    return names;
}

QStringList collected(const QString &root)
{
    QStringList files;
    collectDesktopFiles(files, QDir(root));
    return files;
}

} // namespace

// Qt Test runs the private slots as tests. A _data slot must carry the name of its test plus that
// suffix, or QFETCH finds no columns. QVERIFY and QCOMPARE end a test by returning from the
// function they stand in, so the helpers above return values for the slots to check.
class DesktopEntriesTest : public QObject
{
    Q_OBJECT

private slots:
    void walkOrder();
    void filtersAndLinks();
    void unreadableIsSkipped();
    void parserRules_data();
    void parserRules();
    void badInputIsSkipped();
    void keysOfTheLocale();
    void largeFile_data();
    void largeFile();
    void dataFolders_data();
    void dataFolders();
    void firstFolderDecides();
};

// Files of a folder come first, in name order with letter case ignored, then
// its subfolders, depth-first in the same order; only *.desktop, in any case.
void DesktopEntriesTest::walkOrder()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString root = tmp.path();
    // "_c" comes before "A" since "_" (0x5F) sorts below "a" (0x61) once letters are lowered; by
    // raw bytes "A" (0x41) would be first. Each tag is both path and Name, so one list checks the
    // files and the entries.
    const QStringList tags = {"_c.desktop", "A.desktop", "b.desktop", "Tool.DESKTOP", "z.desktop",
                              "a/a.desktop", "a/y.desktop", "a/sub/s.desktop", "B/b.desktop"};
    for (const QString &tag : tags)
        QVERIFY(writeEntry(root + '/' + tag, tag));
    QVERIFY(writeEntry(root + "/readme.txt", "readme"));
    QVERIFY(writeEntry(root + "/a/desktop", "no suffix"));

    QStringList expectedFiles;
    for (const QString &tag : tags)
        expectedFiles.append(root + '/' + tag);
    QCOMPARE(collected(root), expectedFiles);
    QCOMPARE(namesOf(loadDesktopEntries(root)), tags);
}

// Hidden names and broken links are left out; links to files are read and
// links to folders walked, even twice, but a link back up the walk's own way
// is not followed.  A folder named *.desktop is a folder.
void DesktopEntriesTest::filtersAndLinks()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString root = tmp.path() + "/root";
    const QString elsewhere = tmp.path() + "/elsewhere";
    QVERIFY(writeEntry(elsewhere + "/target.desktop", "linked"));
    QVERIFY(writeEntry(elsewhere + "/dir/d.desktop", "d"));
    QVERIFY(writeEntry(root + "/.hidden.desktop", "hidden"));
    QVERIFY(writeEntry(root + "/.hid/in.desktop", "in hidden folder"));
    QVERIFY(writeEntry(root + "/dir.desktop/inner.desktop", "inner"));
    QVERIFY(writeEntry(root + "/loop/l.desktop", "l"));
    QVERIFY(makeLink(tmp.path() + "/missing", root + "/broken.desktop"));
    QVERIFY(makeLink(tmp.path() + "/missing", root + "/brokendir"));
    QVERIFY(makeLink(elsewhere + "/target.desktop", root + "/link.desktop"));
    QVERIFY(makeLink(elsewhere + "/dir", root + "/linkdir"));
    QVERIFY(makeLink(elsewhere + "/dir", root + "/loop/again"));
    // "back" leads to the root and "self" to the folder it lies in, both on the way down to here,
    // so following them would go round in circles. "again" points aside and is walked, although
    // linkdir has shown that folder before.
    QVERIFY(makeLink(root, root + "/loop/back"));
    QVERIFY(makeLink(root + "/loop", root + "/loop/self"));

    // Paths keep the name of the link, not of its target. link.desktop comes first as a file of
    // the root, then the folders dir.desktop, linkdir and loop in name order, with "again" after
    // loop's own file.
    const QStringList expected = {root + "/link.desktop", root + "/dir.desktop/inner.desktop",
                                  root + "/linkdir/d.desktop", root + "/loop/l.desktop",
                                  root + "/loop/again/d.desktop"};
    QCOMPARE(collected(root), expected);
    QCOMPARE(namesOf(loadDesktopEntries(root)), QStringList({"linked", "inner", "d", "l", "d"}));
}

void DesktopEntriesTest::unreadableIsSkipped()
{
    if (::geteuid() == 0)
        QSKIP("permissions do not stop root");
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString root = tmp.path();
    QVERIFY(writeEntry(root + "/a.desktop", "a"));
    QVERIFY(writeEntry(root + "/secret.desktop", "secret"));
    QVERIFY(writeEntry(root + "/noexec/in.desktop", "noexec"));
    QVERIFY(writeEntry(root + "/noread/in.desktop", "noread"));
    QVERIFY(writeEntry(root + "/z.desktop", "z"));
    // Three ways to be shut out: a file that may not be read, a folder that can be listed but
    // whose files cannot be reached, and a folder that can be entered but not listed.
    QVERIFY(QFile::setPermissions(root + "/secret.desktop", QFileDevice::WriteOwner));
    QVERIFY(QFile::setPermissions(root + "/noexec", QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY(QFile::setPermissions(root + "/noread", QFileDevice::ExeOwner | QFileDevice::WriteOwner));

    const QStringList files = collected(root);
    const AppEntryList entries = loadDesktopEntries(root);
    // Given back before the comparisons, since a failed QCOMPARE returns at once and the temporary
    // folder could then not be cleared away.
    QFile::setPermissions(root + "/noexec", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(root + "/noread", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(files, QStringList({root + "/a.desktop", root + "/z.desktop"}));
    QCOMPARE(namesOf(entries), QStringList({"a", "z"}));
    QVERIFY(readDesktopFile(root + "/secret.desktop").isEmpty());
}

void DesktopEntriesTest::parserRules_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QVariantMap>("expected"); // empty: no entry

    const QString name = QStringLiteral("Name");
    const QString comment = QStringLiteral("Comment");
    QTest::newRow("plain") << QByteArray("[Desktop Entry]\nType=Application\nName=Foo\nExec=foo %U\n")
                           << QVariantMap{{"Type", "Application"}, {name, "Foo"}, {"Exec", "foo %U"}};
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[Desktop Entry]\nName=Foo\n")
                                     << QVariantMap{{name, "Foo"}};
    // The later value wins, but the key keeps the spelling seen first: Name=Foo and then name=Bar
    // give Name with Bar.
    QTest::newRow("repeated key, other case") << QByteArray("[Desktop Entry]\nName=Foo\nIcon=x\nname=Bar\n")
                                              << QVariantMap{{name, "Bar"}, {"Icon", "x"}};
    QTest::newRow("lower-case key only") << QByteArray("[Desktop Entry]\nname=Foo\n")
                                         << QVariantMap{{"name", "Foo"}};
    QTest::newRow("lower-case section") << QByteArray("[desktop entry]\nName=Foo\n")
                                        << QVariantMap{{name, "Foo"}};
    QTest::newRow("longer section name") << QByteArray("[Desktop Entry Extra]\nName=Foo\n") << QVariantMap();
    QTest::newRow("empty section") << QByteArray("[Desktop Entry]\n[Desktop Action new]\nName=New\n")
                                   << QVariantMap();
    QTest::newRow("other sections only") << QByteArray("[Desktop Action new]\nName=New\nExec=new\n")
                                         << QVariantMap();
    QTest::newRow("action section ignored")
        << QByteArray("[Desktop Entry]\nName=Foo\n[Desktop Action new]\nName=New\nExec=new\n")
        << QVariantMap{{name, "Foo"}};
    // Keys under a second header of the same name join those of the first, while A=1 between them
    // is left out.
    QTest::newRow("two headers, one section")
        << QByteArray("[Desktop Entry]\nName=Foo\n[X]\nA=1\n[Desktop Entry]\nExec=foo\n")
        << QVariantMap{{name, "Foo"}, {"Exec", "foo"}};
    // An empty value is still a key, so this counts as an entry, unlike the rows that expect an
    // empty map.
    QTest::newRow("empty value") << QByteArray("[Desktop Entry]\nComment=\n") << QVariantMap{{comment, ""}};
    QTest::newRow("blanks trimmed") << QByteArray("[Desktop Entry]\n  Comment  =  Text  \n")
                                    << QVariantMap{{comment, "Text"}};
    QTest::newRow("backslash kept") << QByteArray("[Desktop Entry]\nComment=a\\sb\n")
                                    << QVariantMap{{comment, "a\\sb"}};
    // Nothing in a value is special: "#" and ";" start no comment there and "<<<END" opens no
    // block, so x and END are stray lines without "=".
    QTest::newRow("literal value")
        << QByteArray("[Desktop Entry]\nCategories=X-SuSE-YaST;\nComment=a # b ; c\nExec=<<<END\nx\nEND\n")
        << QVariantMap{{"Categories", "X-SuSE-YaST;"}, {comment, "a # b ; c"}, {"Exec", "<<<END"}};
    QTest::newRow("comments and stray lines")
        << QByteArray("# file\n[Desktop Entry]\n; note\nName=Foo\nstray line\n   # indented\n")
        << QVariantMap{{name, "Foo"}};
    QTest::newRow("CR LF") << QByteArray("[Desktop Entry]\r\nName=Foo\r\nIcon=foo\r\n")
                           << QVariantMap{{name, "Foo"}, {"Icon", "foo"}};
    QTest::newRow("localized keys")
        << QByteArray("[Desktop Entry]\nName[ru]=\xD0\x9F\xD0\xB0\xD0\xBA\xD0\xB5\xD1\x82\xD1\x8B\nName[de_DE]=Pakete\n")
        << QVariantMap{{"Name[ru]", QString::fromWCharArray(L"\x041f\x0430\x043a\x0435\x0442\x044b")},
                       {"Name[de_DE]", "Pakete"}};
    // The literal is split because "\xFFb" would be read as one longer hex escape. The lone byte
    // 0xFF becomes U+FFFD and the text around it stays.
    QTest::newRow("invalid UTF-8") << QByteArray("[Desktop Entry]\nName=a\xFF" "b\n")
                                   << QVariantMap{{name, QString("a") + QChar(0xFFFD) + "b"}};
    QTest::newRow("empty file") << QByteArray() << QVariantMap();
    QTest::newRow("no section") << QByteArray("Name=Foo\n") << QVariantMap();
}

// The file on disk and the same bytes in memory give the same entry.
void DesktopEntriesTest::parserRules()
{
    QFETCH(QByteArray, data);
    QFETCH(QVariantMap, expected);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QVERIFY(writeFile(tmp.path() + "/tool.desktop", data));
    const AppEntry fromFile = readDesktopFile(tmp.path() + "/tool.desktop");
    QCOMPARE(fromFile, expected);
    QCOMPARE(parseDesktopEntry(data), expected);
    // QString takes null and empty as equal, so the comparisons above would let a null value pass;
    // the loop tells the two apart and also pins the stored type.
    for (auto it = fromFile.cbegin(); it != fromFile.cend(); ++it) {
        QCOMPARE(it.value().userType(), int(QMetaType::QString));
        QVERIFY2(!it.value().toString().isNull(), qPrintable(it.key())); // present, even when empty
    }
    QCOMPARE(loadDesktopEntries(tmp.path()), expected.isEmpty() ? AppEntryList() : AppEntryList{expected});
}

// Nothing that cannot be read as a desktop file stops the walk, blocks it or
// costs a good entry.
// Read for a locale, an entry keeps every key but the localized ones that
// the locale never reads.
void DesktopEntriesTest::keysOfTheLocale()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QVERIFY(writeFile(tmp.path() + "/a.desktop",
                      "[Desktop Entry]\nName=Display\nName[de]=Anzeige\nName[de_AT]=Bildschirm\nName[de_DE]=x\n"
                      "Name[fr]=Affichage\nName[ast]=y\nKeywords=screen;\nKeywords[de]=Monitor;\n"
                      "Comment[de@euro]=z\nX-KDE-Keywords[fr]=ecran\nX-GNOME-Settings-Panel=display\n"
                      "Exec=tool [x]\nBroken[=a\n"));
    const AppEntryList all = loadDesktopEntries(tmp.path());
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.first().size(), 13);

    // de_AT reads the suffixes de_AT and de, so Name[de_DE], Name[fr], Name[ast], Comment[de@euro]
    // and X-KDE-Keywords[fr] go: 13 - 5 = 8 keys, in sorted order. "Broken[" has no closing
    // bracket and stays as a plain key.
    const AppEntryList austrian = loadDesktopEntries(tmp.path(), LocaleKeys("de_AT.UTF-8"));
    QCOMPARE(austrian.size(), 1);
    QCOMPARE(austrian.first().keys(),
             (QStringList{"Broken[", "Exec", "Keywords", "Keywords[de]", "Name", "Name[de]", "Name[de_AT]",
                          "X-GNOME-Settings-Panel"}));
    QCOMPARE(austrian.first().value("Name[de_AT]").toString(), "Bildschirm");
}

void DesktopEntriesTest::badInputIsSkipped()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString root = tmp.path() + "/root";
    QVERIFY(writeEntry(root + "/a.desktop", "a"));
    QVERIFY(writeFile(root + "/b-empty.desktop", QByteArray()));
    // Opening a FIFO for reading waits until someone opens it for writing, so a plain open() would
    // hang here. The second FIFO lies outside the root and is met through a link, so its kind
    // shows only at the link's target.
    QVERIFY(makeFifo(root + "/c-fifo.desktop"));
    QVERIFY(makeFifo(tmp.path() + "/fifo"));
    QVERIFY(makeLink(tmp.path() + "/fifo", root + "/d-fifo-link.desktop"));
    QByteArray binary;
    for (int i = 0; i < 1000; ++i)
        binary += char(1 + i % 255);
    QVERIFY(writeFile(root + "/e-binary.desktop", binary));
    QVERIFY(writeFile(root + "/f-keys-only.desktop", "Name=keys only\n"));
    QVERIFY(writeEntry(root + "/z.desktop", "z"));

    AppEntryList entries;
    // The linked FIFO is given by its own path. If a read blocks, blockedOnFifo() opens these for
    // writing to free the worker thread, so the test fails rather than hangs. It returns after the
    // thread has ended, so the lambdas may fill locals by reference.
    const QStringList fifos = {root + "/c-fifo.desktop", tmp.path() + "/fifo"};
    QVERIFY(!blockedOnFifo(fifos, [&] { entries = loadDesktopEntries(root); }));
    QCOMPARE(namesOf(entries), QStringList({"a", "z"}));

    // A file that went away after the listing, and a FIFO read on its own.
    AppEntry gone, fifo;
    QVERIFY(!blockedOnFifo(fifos, [&] {
        gone = readDesktopFile(root + "/gone.desktop");
        fifo = readDesktopFile(root + "/d-fifo-link.desktop");
    }));
    QVERIFY(gone.isEmpty());
    QVERIFY(fifo.isEmpty());
}

void DesktopEntriesTest::largeFile_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QVariantMap>("expected");

    // Exec is written after the filling lines, so finding it shows that the file was read to its
    // end.
    const QVariantMap named{{"Name", "big"}, {"Exec", "big"}};
    QTest::newRow("repeated key") << QByteArray("Comment=some text\n")
                                  << QVariantMap{{"Name", "big"}, {"Exec", "big"}, {"Comment", "some text"}};
    QTest::newRow("comment lines") << QByteArray("# a comment line\n") << named;
    QTest::newRow("stray lines") << QByteArray("no equals sign here\n") << named;
    // No line: the file holds one value of 50 MB instead.
    QTest::newRow("one long value") << QByteArray() << QVariantMap();
}

// 50 MB in one file: read whole, in time that grows with the size only.
void DesktopEntriesTest::largeFile()
{
    QFETCH(QByteArray, line);
    QFETCH(QVariantMap, expected);

    const int size = 50 * 1024 * 1024;
    QByteArray data = "[Desktop Entry]\nName=big\n";
    if (line.isEmpty()) {
        data += "Comment=" + QByteArray(size, 'x') + '\n';
        expected = {{"Name", "big"}, {"Comment", QString(size, QLatin1Char('x'))}};
    } else {
        // The loop overshoots size by less than one line, at most 19 bytes with the 20-byte one,
        // and Exec adds 9, so 100 spare bytes keep the buffer from growing again.
        data.reserve(size + 100);
        while (data.size() < size)
            data += line;
        data += "Exec=big\n";
    }

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QVERIFY(writeFile(tmp.path() + "/big.desktop", data));
    data.clear();
    QElapsedTimer timer;
    timer.start();
    const AppEntryList entries = loadDesktopEntries(tmp.path());
    // This is wall time, so a busy machine counts too. Lines of 18 bytes make about 2.9 million in
    // the file, and a cost per line that grew with the file would go far past ten seconds.
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(entries, AppEntryList{expected});
}

void DesktopEntriesTest::dataFolders_data()
{
    QTest::addColumn<QByteArray>("dataHome");
    QTest::addColumn<QByteArray>("dataDirs");
    QTest::addColumn<QStringList>("folders");

    const QString home = "/home/u/.local/share";
    QTest::newRow("unset") << QByteArray() << QByteArray()
                           << QStringList{home, "/usr/local/share", "/usr/share"};
    QTest::newRow("both set") << QByteArray("/d/home") << QByteArray("/d/flatpak/exports/share:/d/share")
                              << QStringList{"/d/home", "/d/flatpak/exports/share", "/d/share", "/usr/share"};
    // Named already, with a slash at its end, /usr/share keeps its place before /opt/share and is
    // not added again.
    QTest::newRow("/usr/share named, once") << QByteArray() << QByteArray("/usr/share/:/opt/share")
                                            << QStringList{home, "/usr/share", "/opt/share"};
    // A relative home falls back to the default one; of the four shared items the absolute
    // /opt/share remains, and /usr/share is added.
    QTest::newRow("relative and empty folders left out")
        << QByteArray("here/share") << QByteArray("share::/opt/share:./x")
        << QStringList{home, "/opt/share", "/usr/share"};
    QTest::newRow("the home folder among the shared ones")
        << QByteArray() << QByteArray("/home/u/.local/share:/usr/share") << QStringList{home, "/usr/share"};
}

void DesktopEntriesTest::dataFolders()
{
    QFETCH(QByteArray, dataHome);
    QFETCH(QByteArray, dataDirs);
    QFETCH(QStringList, folders);
    // The leading :: is needed, as the plain name would find this test slot. The values come as
    // arguments, so the environment of the test run plays no part.
    QCOMPARE(::dataFolders(dataHome, dataDirs, "/home/u"), folders);
}

// The desktop-file ID decides and the first folder that holds it wins: a
// user's copy with "Hidden" replaces the system's, a file in a subfolder has
// the ID of its path with "-".
void DesktopEntriesTest::firstFolderDecides()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString user = tmp.filePath("home/applications");
    const QString flatpak = tmp.filePath("flatpak/applications");
    const QString system = tmp.filePath("usr/applications");
    QVERIFY(writeFile(user + "/xfce-display-settings.desktop", "[Desktop Entry]\nName=Display\nHidden=true\n"));
    QVERIFY(writeEntry(user + "/my-tool.desktop", "My tool"));
    QVERIFY(writeEntry(flatpak + "/org.example.Tool.desktop", "Exported tool"));
    QVERIFY(writeEntry(flatpak + "/kde4/keyboard.desktop", "Keyboard of a subfolder"));
    QVERIFY(writeEntry(system + "/xfce-display-settings.desktop", "Display"));
    QVERIFY(writeEntry(system + "/org.example.Tool.desktop", "System's tool"));
    QVERIFY(writeEntry(system + "/kde4-keyboard.desktop", "Keyboard"));
    QVERIFY(writeEntry(system + "/mouse.desktop", "Mouse"));

    const AppEntryList entries = loadDesktopEntries(QStringList{user, tmp.filePath("missing"), flatpak, system});
    // Of the system folder just Mouse is left: earlier folders hold the IDs of the display and
    // Tool files, and kde4/keyboard.desktop has already taken kde4-keyboard.desktop. Within a
    // folder the walk's order holds, so my-tool comes before xfce-display-settings.
    QCOMPARE(namesOf(entries), QStringList({"My tool", "Display", "Exported tool", "Keyboard of a subfolder", "Mouse"}));
    QCOMPARE(entries.at(1).value("Hidden").toString(), QString("true"));
    QCOMPARE(desktopFileId(flatpak + '/', flatpak + "/kde4/keyboard.desktop"), QString("kde4-keyboard.desktop"));
}

QTEST_GUILESS_MAIN(DesktopEntriesTest)
#include "tst_desktopentries.moc"
