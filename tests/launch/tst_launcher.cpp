// Exec values as they stand in desktop files, and the arguments that
// QProcess::startDetached makes of the line the launcher starts.

#include "launcher.h"

#include <QProcess>
#include <QtTest>

class TestLauncher : public QObject
{
    Q_OBJECT

private slots:
    void escapes_data();
    void escapes();
};

// Written as they stand in the desktop file: the arguments are the ones the
// file means, whether or not the line has a field code.
void TestLauncher::escapes_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("arguments");

    // Each line also with a code that puts nothing in after the program's name.
    const auto row = [](const char *name, const QString &exec, const QStringList &arguments) {
        const int blank = exec.indexOf(QLatin1Char(' '));
        QTest::newRow(name) << exec << arguments;
        QTest::addRow("%s, with a field code", name)
            << exec.left(blank) + QStringLiteral(" %f") + exec.mid(blank) << arguments;
    };
    row("quoted quotes", R"(say "\"hi\"")", {"say", "\"hi\""});
    row("quote in a quoted argument", R"(sh -c "echo a\"b" next)", {"sh", "-c", "echo a\"b", "next"});
    row("dollar and backquote", R"(sh -c "echo \$HOME \`id\`")", {"sh", "-c", "echo $HOME `id`"});
    row("backslash, four in the file", R"(prog "a\\\\b")", {"prog", "a\\b"});
    row("eight backslashes are two", R"(prog "a\\\\\\\\b")", {"prog", "a\\\\b"});
    row("escaped backslash before a dollar", R"(prog "a\\$b")", {"prog", "a$b"});
    row("only a quote", R"(prog "\"")", {"prog", "\""});
    row("quote, then a quoted code", R"(prog "\"%f\"" x)", {"prog", "\"\"", "x"});
    row("\\s in quotes", R"(prog "a\sb")", {"prog", "a b"});
    row("\\s outside quotes separates", R"(prog a\sb)", {"prog", "a", "b"});
    row("\\t \\n \\r in quotes", R"(prog "1\t2\n3\r4")", {"prog", "1\t2\n3\r4"});
    row("\\\\ outside quotes", R"(prog a\\b)", {"prog", "a\\b"});
    row("other escapes kept", R"(prog a\xb "c\qd")", {"prog", "a\\xb", "c\\qd"});
    row("backslash at the end", R"(prog a\)", {"prog", "a\\"});
    row("tilde before a quoted quote", R"(prog "~\"")", {"prog", "/home/u\""});
}

void TestLauncher::escapes()
{
    QFETCH(QString, exec);
    QFETCH(QStringList, arguments);
    QCOMPARE(QProcess::splitCommand(Launcher::commandLine(exec, QStringLiteral("/home/u"))), arguments);
}

QTEST_APPLESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
