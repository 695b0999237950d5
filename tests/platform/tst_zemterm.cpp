/*
 * Runs zem-term as a child process and compares what it does with rows of expected results. Each
 * test builds a temporary folder and makes it, or its bin folder, the child's whole PATH, so that
 * only what the test put there is found by name. In terminals(), shell scripts under the
 * terminals' names record their name and arguments; the record is cut at "-e" into options and
 * command, and the command is then run to check its output. In wrongUse(), exit status and message
 * are compared, and a marker file shows whether a terminal ran.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// zem-term run with recording stand-ins for the terminals Debian ships: the
// arguments each terminal gets, and what the program run by them prints.

namespace {

// The blanks matter: a title split on its way to the terminal would show up as extra arguments.
const QString Title = QStringLiteral("Reconfigure package tzdata");
// A program whose arguments hold blanks and quotes, as the package scripts do.
const QStringList Program = {"/bin/sh", "-c", "printf '<%s>' \"$@\"", "sh", "it's", "a \"b\"", ""};
// The word "sh" after the script becomes $0, so "$@" holds the last three words, and printf
// repeats its format for each. The closing "<>" proves that the empty argument arrived too.
const QString Printed = QStringLiteral("<it's><a \"b\"><>");

// Returning closes the file, which has to happen before the script is run: Linux refuses to
// execute a file that is still open for writing.
bool writeExecutable(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size()
           && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

class ZemTermTest : public QObject
{
    Q_OBJECT

private slots:
    void terminals_data();
    void terminals();
    void wrongUse_data();
    void wrongUse();
};

void ZemTermTest::terminals_data()
{
    QTest::addColumn<QString>("emulator"); // what x-terminal-emulator leads to; empty: none
    QTest::addColumn<bool>("xterm");       // whether xterm is installed
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("terminal");      // the terminal started
    QTest::addColumn<QStringList>("options");   // its arguments before the program
    QTest::addColumn<QStringList>("command");   // the program it runs
    QTest::addColumn<QString>("output");        // what that prints

    const QStringList titled = QStringList{"-T", Title, "-e"} + Program;
    const QStringList untitled = QStringList{"-e"} + Program;
    // Expected for the four xterm names and for plain xterm only; the rows for other terminals
    // would fail if these options turned up there.
    const QStringList xtermOptions = {"-fa", "Monospace", "-fs", "11", "-geometry", "100x30"};
    for (const char *xterm : {"lxterm", "uxterm", "xterm", "koi8rxterm"}) {
        QTest::newRow(xterm) << xterm << true << titled << xterm
                             << xtermOptions + QStringList{"-T", Title, "-e"} << Program << Printed;
    }
    QTest::newRow("xterm without a title") << "lxterm" << true << untitled << "lxterm"
                                           << xtermOptions + QStringList{"-e"} << Program << Printed;
    // An empty emulator means no x-terminal-emulator link is made, so xterm has to be found under
    // its own name.
    QTest::newRow("xterm alone") << QString() << true << titled << "xterm"
                                 << xtermOptions + QStringList{"-T", Title, "-e"} << Program << Printed;
    for (const char *wrapper : {"gnome-terminal.wrapper", "xfce4-terminal.wrapper", "mate-terminal.wrapper"}) {
        QTest::newRow(wrapper) << wrapper << true << titled << wrapper << QStringList{"-T", Title, "-e"}
                               << Program << Printed;
    }
    // Here xterm is not on the PATH, so the wrapper is the only terminal there is to find.
    QTest::newRow("wrapper without a title") << "gnome-terminal.wrapper" << false << untitled
                                             << "gnome-terminal.wrapper" << QStringList{"-e"} << Program
                                             << Printed;
    // Konsole is expected to get the title as a profile property after "-p", in one argument,
    // instead of "-T".
    QTest::newRow("konsole") << "konsole" << true << titled << "konsole"
                             << QStringList{"-p", "LocalTabTitleFormat=" + Title, "-e"} << Program << Printed;
    QTest::newRow("konsole without a title") << "konsole" << true << untitled << "konsole"
                                             << QStringList{"-e"} << Program << Printed;
    // The title comes from the program's first output.
    QTest::newRow("qterminal") << "qterminal" << true << titled << "qterminal" << QStringList{"-e"}
                               << QStringList{"/bin/sh", "-c", "printf \"\\033]2;%s\\007\" \"$0\"; exec \"$@\"",
                                              Title} + Program
                               << "\033]2;" + Title + "\007" + Printed;
    // Without a title there is nothing to print first, so the program is expected as it was given,
    // without the shell around it that the row above has.
    QTest::newRow("qterminal without a title") << "qterminal" << true << untitled << "qterminal"
                                               << QStringList{"-e"} << Program << Printed;
}

// The terminal zem-term starts, with what arguments, and the program they
// give it, run as the terminal runs it: the words after "-e".
void ZemTermTest::terminals()
{
    QFETCH(QString, emulator);
    QFETCH(bool, xterm);
    QFETCH(QStringList, arguments);
    QFETCH(QString, terminal);
    QFETCH(QStringList, options);
    QFETCH(QStringList, command);
    QFETCH(QString, output);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString record = tmp.path() + "/record";
    QDir dir(tmp.path());
    // Only bin goes on the PATH. The scripts lie in terminals and count as installed only once a
    // link in bin leads to them.
    QVERIFY(dir.mkpath("bin") && dir.mkpath("terminals"));
    // Notes its own name, as the alternative leads to it, and each argument.
    const QByteArray recorder = "#!/bin/sh\nprintf '%s\\0' \"$(basename \"$(readlink -f \"$0\")\")\" \"$@\" > "
                                + QFile::encodeName(record) + "\n";
    // The xterm script is written in every row, but it can be found only through a link made
    // below. In the row where emulator is xterm too, the same file is simply written twice.
    for (const QString &name : {emulator, QStringLiteral("xterm")}) {
        if (!name.isEmpty())
            QVERIFY(writeExecutable(tmp.path() + "/terminals/" + name, recorder));
    }
    // x-terminal-emulator as update-alternatives makes it: two links.
    if (!emulator.isEmpty()) {
        QVERIFY(QFile::link(tmp.path() + "/terminals/" + emulator, tmp.path() + "/alternative"));
        QVERIFY(QFile::link(tmp.path() + "/alternative", tmp.path() + "/bin/x-terminal-emulator"));
    }
    if (xterm)
        QVERIFY(QFile::link(tmp.path() + "/terminals/xterm", tmp.path() + "/bin/xterm"));
    // The recorder calls these two by name, and its PATH is the test's bin folder alone.
    for (const char *tool : {"readlink", "basename"})
        QVERIFY(QFile::link(QStandardPaths::findExecutable(tool), tmp.path() + "/bin/" + tool));

    QProcess run;
    // Starts out empty, so the child gets PATH and nothing else from the test's own environment.
    QProcessEnvironment env;
    env.insert("PATH", tmp.path() + "/bin");
    run.setProcessEnvironment(env);
    run.start(QStringLiteral(ZEM_TERM), arguments);
    QVERIFY(run.waitForFinished(10000));
    // Compared before the exit code, so that a failing run shows its message; a mere warning fails
    // the row as well.
    QCOMPARE(QString::fromUtf8(run.readAllStandardError()), QString());
    QCOMPARE(run.exitCode(), 0);

    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Passing the size keeps the NUL bytes that part the words. The record "xterm\0-e\0true\0"
    // splits into "xterm", "-e", "true" and an empty tail.
    QStringList recorded = QString::fromUtf8(bytes.constData(), bytes.size()).split(QChar(0));
    // Takes off just that tail. The program's own last argument is empty as well and must stay in
    // the list.
    QCOMPARE(recorded.takeLast(), QString());
    QCOMPARE(recorded.value(0), terminal);
    const int e = recorded.indexOf("-e");
    QVERIFY(e > 0);
    // Word 0 is the terminal's name, so e words from index 1 end with "-e" itself. For name, "-T",
    // title, "-e", e is 3: words 1 to 3 are the options, and the command starts at word 4.
    QCOMPARE(recorded.mid(1, e), options);
    QCOMPARE(recorded.mid(e + 1), command);

    QProcess program;
    program.start(command.first(), command.mid(1));
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), output);
}

void ZemTermTest::wrongUse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("terminal"); // whether a terminal is installed
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    const QString usage = QStringLiteral("usage: zem-term [-T TITLE] -e PROGRAM [ARGUMENT...]\n");
    // The status 127 is also what a shell gives for a command it cannot find.
    QTest::newRow("no terminal") << QStringList{"-e", "true"} << false << 127
                                 << "zem-term: no terminal emulator found (install xterm or another "
                                    "x-terminal-emulator)\n";
    QTest::newRow("nothing") << QStringList() << true << 2 << usage;
    QTest::newRow("no program") << QStringList{"-e"} << true << 2 << usage;
    QTest::newRow("title, no -e") << QStringList{"-T", "t", "true"} << true << 2 << usage;
    QTest::newRow("title alone") << QStringList{"-T", "t"} << true << 2 << usage;
    QTest::newRow("other option") << QStringList{"-x", "true"} << true << 2 << usage;
}

void ZemTermTest::wrongUse()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, terminal);
    QFETCH(int, status);
    QFETCH(QString, message);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // Made by the fake xterm as soon as it runs. Its script uses only the shell's built-in ":" and
    // a redirection, so the folder needs no other tools.
    const QString started = tmp.path() + "/started";
    if (terminal)
        QVERIFY(writeExecutable(tmp.path() + "/xterm", "#!/bin/sh\n: > " + QFile::encodeName(started) + "\n"));
    QProcess run;
    QProcessEnvironment env;
    env.insert("PATH", tmp.path());
    run.setProcessEnvironment(env);
    run.start(QStringLiteral(ZEM_TERM), arguments);
    QVERIFY(run.waitForFinished(10000));
    QCOMPARE(run.exitCode(), status);
    QCOMPARE(QString::fromUtf8(run.readAllStandardError()), message);
    QVERIFY(!QFile::exists(started));
}

QTEST_GUILESS_MAIN(ZemTermTest)
#include "tst_zemterm.moc"
