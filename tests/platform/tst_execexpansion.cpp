// Field-code expansion of Exec lines, checked against the way
// QProcess::startDetached splits the result into arguments.

#include "zemuidesktopentry.h"

#include <QProcess>
#include <QtTest>

namespace {

// The values a row leaves out default to empty. The callee takes a long run of neighbouring
// QString parameters, so two arguments swapped here would still compile; keep the order in step
// with its declaration.
QString expand(const QString &exec, const QString &file = QString(), const QString &url = QString(),
               const QString &icon = QString(), const QString &name = QString(),
               const QString &location = QString(), const QStringList &files = QStringList(),
               const QStringList &urls = QStringList(), char separator = ' ')
{
    // The deprecated arguments get values, which must never show up.
    return ZemUIDesktopEntry::expandExecFormatString(
        exec, file, url, QStringLiteral("DIR"), QStringLiteral("FILENAME"), icon, name, location,
        QStringLiteral("DEVICE"), files, urls, QStringList{QStringLiteral("DIRS")},
        QStringList{QStringLiteral("FILENAMES")}, QStringLiteral("MINIICON"), separator);
}

// As the program calls it: nothing to put in.
QString expandEmpty(const QString &exec)
{
    // Here the deprecated arguments are empty too, so these rows cannot show that their values are
    // ignored; the "deprecated ignore their values" row, which goes through expand(), covers that.
    return ZemUIDesktopEntry::expandExecFormatString(exec, QString(), QString(), QString(), QString(),
                                                     QString(), QString(), QString(), QString(),
                                                     QStringList(), QStringList(), QStringList(),
                                                     QStringList(), QString(), ' ');
}

QStringList split(const QString &command)
{
    // splitCommand groups words by double quotes, reads three quotes in a row as one literal
    // quote, gives a backslash no special meaning and yields no empty arguments. The expected
    // lists below depend on all four.
    return QProcess::splitCommand(command);
}

} // namespace

// Qt Test runs each test slot once for every row that the slot of the same name ending in _data
// adds. nothingToPutIn compares the expanded text itself; the other tests compare the arguments
// after splitting, so there the expansion may quote a value in any way that splits back correctly.
class TestExecExpansion : public QObject
{
    Q_OBJECT

private slots:
    void nothingToPutIn_data();
    void nothingToPutIn();
    void values_data();
    void values();
    void oneValueRoundTrip_data();
    void oneValueRoundTrip();
    void escapes_data();
    void escapes();
};

// Exact results for the call the program makes: codes vanish, the rest of
// the line is kept character for character.
void TestExecExpansion::nothingToPutIn_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no code") << "prog -a \"b c\"" << "prog -a \"b c\"";
    QTest::newRow("%f") << "prog %f" << "prog ";
    // The blanks on both sides of the code stay, hence two in a row.
    QTest::newRow("%F") << "prog %F -x" << "prog  -x";
    QTest::newRow("%u") << "prog %u" << "prog ";
    QTest::newRow("%U") << "prog %U" << "prog ";
    QTest::newRow("%i empty") << "prog %i" << "prog ";
    QTest::newRow("%c empty") << "prog %c" << "prog ";
    QTest::newRow("%k empty") << "prog %k" << "prog ";
    // Six codes vanish and the four blanks around the three pairs remain.
    QTest::newRow("deprecated") << "prog %d%D %n%N %v%m end" << "prog    end";
    QTest::newRow("%%") << "prog 100%% done" << "prog 100% done";
    QTest::newRow("%% then f") << "prog %%f" << "prog %f";
    // Percent signs pair up from the left: the first two become one, and the third, with nothing
    // after it, stays as it is.
    QTest::newRow("three %") << "prog %%%" << "prog %%";
    QTest::newRow("four %") << "prog %%%%f" << "prog %%f";
    QTest::newRow("unknown code") << "prog %x %Z %1 %-" << "prog %x %Z %1 %-";
    // The unknown %q is kept with both its characters, and scanning goes on right after it, so the
    // %f still vanishes.
    QTest::newRow("unknown then code") << "prog %q%f" << "prog %q";
    QTest::newRow("lone % at end") << "prog 50%" << "prog 50%";
    QTest::newRow("only %") << "%" << "%";
    QTest::newRow("% before blank") << "prog % x" << "prog % x";
    QTest::newRow("% before quote") << "prog %\"a b\"" << "prog %\"a b\"";
    QTest::newRow("code in quotes") << "sh -c \"echo %f; echo 10%%\"" << "sh -c \"echo ; echo 10%\"";
    QTest::newRow("code glued to text") << "prog --file=%f" << "prog --file=";
    QTest::newRow("non-ASCII kept") << "prög %f «ä»" << "prög  «ä»";
}

void TestExecExpansion::nothingToPutIn()
{
    QFETCH(QString, exec);
    QFETCH(QString, expected);
    QCOMPARE(expandEmpty(exec), expected);
}

// What the started program receives, when values are put in.
void TestExecExpansion::values_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QStringList>("arguments");

    // Fillers for the columns a row does not use. A row must stream its values in the order of the
    // columns above and with their types; the separator is therefore a char, not a string.
    const QStringList none;
    const QString e;
    QTest::newRow("%f plain") << "prog %f" << "/tmp/a.txt" << e << e << e << e << none << none << ' '
                              << QStringList{"prog", "/tmp/a.txt"};
    QTest::newRow("%f blanks") << "prog %f x" << "/tmp/a b.txt" << e << e << e << e << none << none << ' '
                               << QStringList{"prog", "/tmp/a b.txt", "x"};
    QTest::newRow("%u") << "prog %u" << e << "http://h/a b" << e << e << e << none << none << ' '
                        << QStringList{"prog", "http://h/a b"};
    QTest::newRow("%u falls back to file") << "prog %u" << "/tmp/f g" << e << e << e << e << none << none
                                           << ' ' << QStringList{"prog", "/tmp/f g"};
    // Of the five files the empty one leaves no argument, and the quotes inside names arrive as
    // literal characters.
    QTest::newRow("%F") << "prog %F end" << e << e << e << e << e
                        << QStringList{"a b", "c", "", "d\"e", "\""} << none << ' '
                        << QStringList{"prog", "a b", "c", "d\"e", "\"", "end"};
    QTest::newRow("%U") << "prog %U" << e << e << e << e << e << QStringList{"/x"}
                        << QStringList{"file:///a", "http://b c"} << ' '
                        << QStringList{"prog", "file:///a", "http://b c"};
    QTest::newRow("%U falls back to files") << "prog %U" << e << e << e << e << e
                                            << QStringList{"/x y", "/z"} << none << ' '
                                            << QStringList{"prog", "/x y", "/z"};
    // Splitting happens at blanks alone, so joining with a comma makes one argument, "a b,c",
    // whose inner blank must still be protected.
    QTest::newRow("%F comma separator") << "prog %F" << e << e << e << e << e << QStringList{"a b", "c"}
                                        << none << ',' << QStringList{"prog", "a b,c"};
    // Inside the line's own quotes the whole list becomes part of that one argument, and a quote
    // in a value must not end it early.
    QTest::newRow("%F in quotes") << "sh -c \"ls %F\"" << e << e << e << e << e
                                  << QStringList{"a b", "q\""} << none << ' '
                                  << QStringList{"sh", "-c", "ls a b q\""};
    // %i gives two arguments, the option and the value; the empty %f after it adds none.
    QTest::newRow("%i") << "prog %i %f" << e << e << "my icon" << e << e << none << none << ' '
                        << QStringList{"prog", "--icon", "my icon"};
    QTest::newRow("%c") << "prog --title %c" << e << e << e << "Text \"Editor\"" << e << none << none
                        << ' ' << QStringList{"prog", "--title", "Text \"Editor\""};
    QTest::newRow("%k") << "prog %k" << e << e << e << e << "/usr/share/applications/a b.desktop"
                        << none << none << ' '
                        << QStringList{"prog", "/usr/share/applications/a b.desktop"};
    QTest::newRow("deprecated ignore their values") << "prog %d %D %n %N %v %m %f" << "x" << e << e << e
                                                    << e << none << none << ' '
                                                    << QStringList{"prog", "x"};
    // The file is "%c" and the name is "%f". A second pass over the result would replace them
    // again, so this row holds the expansion to a single pass.
    QTest::newRow("value not expanded again") << "prog %f %c" << "%c" << e << e << "%f" << e << none
                                              << none << ' ' << QStringList{"prog", "%c", "%f"};
    QTest::newRow("two codes in one word") << "prog %f%c" << "a b" << e << e << "c\"d" << e << none
                                           << none << ' ' << QStringList{"prog", "a bc\"d"};
}

void TestExecExpansion::values()
{
    QFETCH(QString, exec);
    QFETCH(QString, file);
    QFETCH(QString, url);
    QFETCH(QString, icon);
    QFETCH(QString, name);
    QFETCH(QString, location);
    QFETCH(QStringList, files);
    QFETCH(QStringList, urls);
    QFETCH(char, separator);
    QFETCH(QStringList, arguments);

    const QString command = expand(exec, file, url, icon, name, location, files, urls, separator);
    QCOMPARE(split(command), arguments);
}

// Every awkward value in every awkward place: the arguments must be those of
// the line with a plain word in place of %f, that word then replaced by the
// value (and an argument that is left empty dropped).
void TestExecExpansion::oneValueRoundTrip_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("value");

    // Runs of quotes around the code are the hard part, since a quote added for the value can
    // merge with the line's own. In the line with four quotes before %f, three make a literal
    // quote and the fourth opens a quoted stretch that never closes, so the value "a b" gives the
    // single argument "a b end" with a literal quote in front.
    const QStringList lines = {
        "prog %f",
        "prog %f end",
        "prog --file=%f",
        "prog x%fy",
        "sh -c \"cat %f\"",
        "sh -c \"%f\"",
        "prog \"%f\" end",
        "prog \"\"%f\"\" end",
        "prog \"\"\"%f\"\"\" end",
        "prog \"a \"%f\" b\"",
        "prog \"\"\"\"%f end",
        "prog %f\"\"\"\" end",
        "prog \"x\"\"%f\"\"y\"",
        "prog \"\"%f%f\"\"",
    };
    // Blanks at either end, runs of one to three quotes, and percent signs that must not be taken
    // for codes.
    const QStringList values = {
        "",
        "plain",
        "a b",
        " lead",
        "trail ",
        "tab\there",
        "\"",
        "\"\"",
        "\"\"\"",
        "a\"",
        "\"a",
        "say \"hi\" now",
        "\" \"",
        "%f",
        "100%",
    };
    for (const QString &line : lines) {
        for (const QString &value : values) {
            // Line and value go in as %s arguments, so their own percent signs are not read as
            // formats.
            QTest::addRow("%s <- [%s]", qPrintable(line), qPrintable(value)) << line << value;
        }
    }
}

void TestExecExpansion::oneValueRoundTrip()
{
    QFETCH(QString, exec);
    QFETCH(QString, value);

    const QString token = QStringLiteral("ZEMVALUE");
    QString withToken = exec;
    withToken.replace(QLatin1String("%f"), token);
    QStringList expected;
    // The value goes in after the split, so its blanks and quotes cannot affect the expected
    // words: "prog x%fy" with "a b" gives "prog" and "xa by".
    for (QString argument : split(withToken)) {
        argument.replace(token, value);
        // With an empty value "prog %f" leaves just "prog", while "prog x%fy" keeps "xy".
        if (!argument.isEmpty())
            expected << argument;
    }

    const QString command = expand(exec, value);
    QCOMPARE(split(command), expected);
}

// The line comes with its escapes decoded, and nothing put in is decoded.
void TestExecExpansion::escapes_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("arguments");

    // The expected argument is the name that escapes() passes for %c, backslashes included;
    // decoding it would turn \s into a blank.
    QTest::newRow("a value is not decoded") << R"(prog %c)" << QStringList{"prog", "a\\sb\\\""};
    // Both backslashes must survive; one more round of decoding would leave a single one.
    QTest::newRow("the line is not decoded again") << R"(prog "a\\b" %f)" << QStringList{"prog", "a\\\\b"};
}

void TestExecExpansion::escapes()
{
    QFETCH(QString, exec);
    QFETCH(QStringList, arguments);
    // The same name is passed for both rows, but the second has no %c, so it does not appear
    // there.
    QCOMPARE(split(expand(exec, QString(), QString(), QString(), QStringLiteral("a\\sb\\\""))), arguments);
}

// No application object is created, so the tests must not come to need one. The moc include that
// follows is required because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestExecExpansion)
#include "tst_execexpansion.moc"
