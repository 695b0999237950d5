/*
 * Checks that the one-line summary of a Debian package is read correctly from a dpkg status file.
 * Each table row writes a fixed status text to a temporary folder and asks for its package twice,
 * alone through packageDescription and among others through packageDescriptions, so the two ways
 * of reading have to agree. A null string in the table means that no description may be found. The
 * last test compares both functions with what dpkg-query prints for the running system, so it
 * needs a working dpkg-query.
 */
#include "packagedescription.h"
#include "fixtures.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class PackageDescriptionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromStatus_data();
    void fromStatus();
    void asDpkgQuerySaysIt();
};

namespace {

// The order of the paragraphs matters: libfoo for i386 stands before libfoo for amd64, and tzdata
// before tzdata-legacy. The text ends inside a field, so a reader that waits for a closing line
// break loses "last".
const char status[] =
    "Package: first\n"
    "Status: install ok installed\n"
    "Description: the first paragraph of the file\n"
    "Version: 1\n"
    "\n"
    "Package: tzdata\n"
    "Status: install ok installed\n"
    "Architecture: all\n"
    "Description:   time zone and daylight-saving time data  \n"
    " This package contains data required for the implementation of\n"
    " standard local time.\n"
    "Homepage: https://www.iana.org/time-zones\n"
    "\n"
    "Package: tzdata-legacy\n"
    "Status: install ok installed\n"
    "Description: a longer name that begins with another\n"
    "\n"
    "Package: libfoo\n"
    "Status: install ok installed\n"
    "Architecture: i386\n"
    "Multi-Arch: same\n"
    "Description: foo library (i386)\n"
    "\n"
    "Package: libfoo\n"
    "Status: install ok installed\n"
    "Architecture: amd64\n"
    "Multi-Arch: same\n"
    "Description: foo library (amd64)\n"
    "\n"
    "Package: removed\n"
    "Status: deinstall ok config-files\n"
    "Description: only its configuration is left\n"
    "\n"
    "Package: gone\n"
    "Status: purge ok not-installed\n"
    "\n"
    "Package: unpacked\n"
    "Status: install ok unpacked\n"
    "Description: unpacked, not yet configured\n"
    "\n"
    "Package: nodescription\n"
    "Status: install ok installed\n"
    "\n"
    "Package: fieldorder\n"
    "Description: described before its status\n"
    "Status: install ok installed\n"
    "Original-Description: not this one\n"
    "\n"
    "Package: last\n"
    "Status: install ok installed\n"
    "Description: the last paragraph, with no line break at the end";

} // namespace

void PackageDescriptionTest::fromStatus_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("description"); // null: none

    QTest::newRow("first paragraph") << "first" << "the first paragraph of the file";
    // The field has three spaces before its text and two after it, and two continuation lines
    // follow that must not be joined to it.
    QTest::newRow("first line only, trimmed") << "tzdata" << "time zone and daylight-saving time data";
    QTest::newRow("name that begins with another") << "tzdata-legacy" << "a longer name that begins with another";
    QTest::newRow("architecture named") << "libfoo:amd64" << "foo library (amd64)";
    QTest::newRow("the other architecture") << "libfoo:i386" << "foo library (i386)";
    QTest::newRow("architecture not there") << "libfoo:arm64" << QString();
    // With no architecture given the first matching paragraph wins, here the one for i386.
    QTest::newRow("no architecture named") << "libfoo" << "foo library (i386)";
    // This paragraph does have a description; its status alone rules it out.
    QTest::newRow("configuration files only") << "removed" << QString();
    QTest::newRow("not installed") << "gone" << QString();
    QTest::newRow("unpacked") << "unpacked" << "unpacked, not yet configured";
    QTest::newRow("no description") << "nodescription" << QString();
    // The status comes after the description, so a reader cannot decide on the paragraph until it
    // has seen both.
    QTest::newRow("description before status") << "fieldorder" << "described before its status";
    QTest::newRow("last paragraph") << "last" << "the last paragraph, with no line break at the end";
    QTest::newRow("unknown") << "unknown" << QString();
    QTest::newRow("part of a name") << "tz" << QString();
}

void PackageDescriptionTest::fromStatus()
{
    QFETCH(QString, package);
    QFETCH(QString, description);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QVERIFY(writeFile(tmp.path() + "/status", status));
    const QString found = packageDescription(package, tmp.path() + "/status");
    QCOMPARE(found, description);
    // QString compares null and empty as equal, so the comparison above would accept an empty
    // string where null is due.
    QCOMPARE(found.isNull(), description.isNull());
    QVERIFY(packageDescription(package, tmp.path() + "/missing").isNull());

    // The same when read in one pass with the other packages of the table.
    const QStringList others{"first", "tzdata", "libfoo", "libfoo:i386", "libfoo:arm64", "removed",
                             "unpacked", "fieldorder", "last", "tz"};
    // The row's own package is often in the list already, so duplicates are covered, as are libfoo
    // and libfoo:i386, which one paragraph answers together.
    const QHash<QString, QString> all = packageDescriptions(others + QStringList{package}, tmp.path() + "/status");
    QCOMPARE(all.value(package), description);
    // A package without a description has no key in the hash, not a key with a null value.
    QCOMPARE(all.contains(package), !description.isNull());
}

// Every package of this system's database as dpkg-query sums it up.
void PackageDescriptionTest::asDpkgQuerySaysIt()
{
    QProcess query;
    // No shell is involved: dpkg-query itself turns \t and \n into a tab and a line break.
    query.start("dpkg-query", {"-W", "-f", "${db:Status-Status}\\t${binary:Package}\\t${binary:Summary}\\n"});
    QVERIFY(query.waitForFinished(30000));
    QCOMPARE(query.exitCode(), 0);
    QHash<QString, QString> installed;
    for (const QString &line : QString::fromUtf8(query.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        QCOMPARE(fields.size(), 3);
        if (fields.at(0) != QLatin1String("installed"))
            continue;
        QCOMPARE(packageDescription(fields.at(1)), fields.at(2).trimmed());
        installed.insert(fields.at(1), fields.at(2).trimmed());
    }
    // With nothing installed the loop would compare nothing and the test would pass.
    QVERIFY(!installed.isEmpty());
    // All of them in one pass.
    QCOMPARE(packageDescriptions(installed.keys()), installed);
}

QTEST_GUILESS_MAIN(PackageDescriptionTest)
#include "tst_packagedescription.moc"
