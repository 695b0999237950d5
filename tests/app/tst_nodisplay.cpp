// The program started where the toolkit finds no usable display.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Runs the real program as a child process in an environment without a usable display and checks
// how it gives up.
class NoDisplayTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneLineAndStatusOne_data();
    void oneLineAndStatusOne();
};

void NoDisplayTest::oneLineAndStatusOne_data()
{
    QTest::addColumn<QStringList>("environment"); // NAME=value, or NAME alone to unset it
    QTest::addColumn<QString>("problem");

    QTest::newRow("no DISPLAY") << QStringList{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}
                                << "could not connect to display";
    // The other two variables are unset so that values inherited from the tester's session cannot
    // lead to another platform.
    QTest::newRow("no X server there") << QStringList{"DISPLAY=:987", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}
                                       << "could not connect to display :987";
    QTest::newRow("no Wayland compositor")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=zem-none"} << "wl_display";
    QTest::newRow("no such platform plugin") << QStringList{"QT_QPA_PLATFORM=zem-none"} << "\"zem-none\"";
}

void NoDisplayTest::oneLineAndStatusOne()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, problem);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child gets an empty home and runtime folder and a bus address that leads nowhere, which
    // keeps it off the tester's own session.
    env.insert("HOME", home.path());
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zem-bus");
    for (const QString &setting : environment) {
        // Splits at the first '=', so "DISPLAY=:987" (equals is 7) sets DISPLAY to ":987", while a
        // bare "DISPLAY" unsets it.
        const int equals = setting.indexOf('=');
        if (equals < 0)
            env.remove(setting);
        else
            env.insert(setting.left(equals), setting.mid(equals + 1));
    }

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(ZEMPANEL_BINARY, QStringList());
    QVERIFY(program.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(err.count('\n'), 1);
    QVERIFY2(err.startsWith("zempanel: no usable display: ") && err.contains(problem), qPrintable(err));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

// No GUI application is made here, so the test itself runs without a display.
QTEST_GUILESS_MAIN(NoDisplayTest)
#include "tst_nodisplay.moc"
