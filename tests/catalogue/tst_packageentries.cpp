/*
 * Checks the menu entries built for Debian packages whose config script asks debconf questions,
 * from the choice of files to the run of the finished command. loadPackageEntries reads temporary
 * folders, and its entries are compared whole or have their Exec line split into arguments, the
 * last of which is a shell script. That script then runs with small replacements for su, sudo,
 * flock and dpkg-reconfigure, and its output is compared line by line. Translators are installed
 * for the whole process, so a test that installs one has to take it out again. Tests that need
 * root or certain tools skip themselves without them.
 */
#include "launcher.h"
#include "localekeys.h"
#include "packageentries.h"
#include "fixtures.h"

#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QLocale>
#include <QTranslator>
#include <QtTest>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// These are the keys by which translations are looked up, so they have to match the texts in the
// program letter for letter. %1 marks the place of the package name; the two prompts have no
// marker, as the name follows them after a space.
const char promptSource[] = "Enter root password to reconfigure package";
const char ownPromptSource[] = "Enter your own password to reconfigure package";
const char closingSource[] = "Reconfiguration of package %1 has been finished. Press Enter to close terminal window.";
const char failedSource[] = "Reconfiguration of package %1 failed. Press Enter to close terminal window.";
const char busySource[] = "Another package manager is running; try again when it has finished.";
const char titleSource[] = "Reconfigure package %1";

// Answers for the context "QObject" only, with the texts it was given.
class FixedTranslator : public QTranslator
{
public:
    QHash<QByteArray, QString> texts;

    // A QTranslator that has loaded no file counts as empty, and installTranslator returns false
    // for it, which would fail the check in commandRunsInShell.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // After a null answer Qt falls back to the source text, so a text looked up under another
        // context shows up untranslated and fails the comparison.
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        return texts.value(sourceText);
    }
};

// Keeps the order of the entries, so comparing the names checks the sorting as well.
QStringList namesOf(const AppEntryList &entries)
{
    QStringList names;
    for (const AppEntry &entry : entries)
        names.append(entry.value(QStringLiteral("Name")).toString());
    return names;
}

// The plain Name stays in English whatever the language; the translation goes under the most
// specific localized key of the system's locale.
AppEntry groupEntry(const QString &translatedName = QStringLiteral("Packages"))
{
    return AppEntry{{"Name", "Packages"},
                    {LocalizedKey("Name", LocaleKeys::system()).mostSpecific(), translatedName},
                    {"X-SuSE-YaST-Group", "Debian"},
                    {"Icon", "application-x-deb"},
                    {"OnlyShowIn", "X-SuSE-YaST"},
                    {"Categories", "X-SuSE-YaST"}};
}

} // namespace

// Slots with a _data partner run once for each row of its table. The last two tests change user or
// mount folders and are skipped unless run as root.
class PackageEntriesTest : public QObject
{
    Q_OBJECT

private slots:
    void qualifyingScripts();
    void groupEntryAlone();
    void packageNames_data();
    void packageNames();
    void commandRunsInShell_data();
    void commandRunsInShell();
    void rootAccessOfProcess_data();
    void rootAccessOfProcess();
    void scriptAsDebianUser_data();
    void scriptAsDebianUser();
};

// Which "*.config" files give an entry, in which order, and what it holds.
void PackageEntriesTest::qualifyingScripts()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString info = tmp.path() + "/info";
    QVERIFY(writeFile(info + "/tzdata.config",
                      "#!/bin/sh\n. /usr/share/debconf/confmodule\ndb_input high tzdata/Areas || true\n"));
    // The word in a comment, and as part of a longer word, is enough: the file is searched as
    // text, not parsed as a script, so "commented" is expected below.
    QVERIFY(writeFile(info + "/commented.config", "#!/bin/sh\n# no db_input_questions here\nexit 0\n"));
    // The search for db_input minds the case, so this file gives no entry, while the suffix may be
    // written in either case, as foo.CONFIG shows.
    QVERIFY(writeFile(info + "/upper.config", "DB_INPUT high upper/question\n"));
    QVERIFY(writeFile(info + "/foo.CONFIG", "db_input low foo/q\n"));
    QVERIFY(writeFile(info + "/empty.config", QByteArray()));
    QVERIFY(writeFile(info + "/.hidden.config", "db_input\n"));
    QVERIFY(writeFile(info + "/notes.txt", "db_input\n"));
    // This makes folder.config a folder: the name fits, but it is no file to read.
    QVERIFY(writeFile(info + "/folder.config/db_input", "db_input\n"));
    QVERIFY(writeFile(tmp.path() + "/elsewhere/script", "db_input\n"));
    // A link counts when its target is a readable file with the right text. The entry is named
    // after the link, so "linked" is expected and not "script".
    QVERIFY(makeLink(tmp.path() + "/elsewhere/script", info + "/linked.config"));
    QVERIFY(makeLink(tmp.path() + "/missing", info + "/broken.config"));
    // Opening a FIFO for reading waits until somebody writes to it, so a loader that opened this
    // one would hang.
    QVERIFY(makeFifo(info + "/fifo.config"));
    QVERIFY(makeFifo(tmp.path() + "/fifo"));
    // The same trap behind a link: looking at the link itself does not show that its target is a
    // FIFO.
    QVERIFY(makeLink(tmp.path() + "/fifo", info + "/fifo-link.config"));

    AppEntryList entries;
    // The second path is the target of fifo-link.config, since that is the FIFO a reader would be
    // stuck on.
    const QStringList fifos = {info + "/fifo.config", tmp.path() + "/fifo"};
    QVERIFY(!blockedOnFifo(fifos, [&] { entries = loadPackageEntries(info, RootAccess::Su); }));

    // The packages are sorted by name and the group entry follows them. It is not sorted in, for
    // "Packages" would then stand before "tzdata".
    QCOMPARE(namesOf(entries), QStringList({"commented", "foo", "linked", "tzdata", "Packages"}));
    // Run by root, by su and by sudo; a busy debconf database is the
    // same failure for each.
    const QString busy = "flock -n -s -E 75 /var/cache/debconf/config.dat true 2>/dev/null; if [ $? = 75 ]; "
                         "then echo 'Another package manager is running; try again when it has finished.'; "
                         "echo; echo 'Reconfiguration of package tzdata failed. Press Enter to close terminal "
                         "window.'; else ";
    // The first fi ends the reconfiguration's if, the second the one opened in busy. The read
    // after both keeps the terminal open in either case, and the last quote closes the one that
    // terminal opens.
    const QString outcome = "; then echo; echo 'Reconfiguration of package tzdata has been finished. Press Enter "
                            "to close terminal window.'; else echo; echo 'Reconfiguration of package tzdata failed. "
                            "Press Enter to close terminal window.'; fi; fi; read x;\"";
    const QString terminal = "zem-term -T \"Reconfigure package tzdata\" -e /bin/sh -c \"";
    const AppEntry tzdata{
        {"Name", "tzdata"},
        {"Icon", "application-x-deb"},
        {"Categories", "System;SystemSetup"},
        {"X-SuSE-YaST-Group", "Debian"},
        {"Exec", terminal + busy + "echo 'Enter root password to reconfigure package tzdata'; "
                                   "if su -c '/usr/sbin/dpkg-reconfigure -p low tzdata'" + outcome}};
    // Index 3 is tzdata in the sorted list above: commented, foo, linked, tzdata.
    QCOMPARE(entries.at(3), tzdata);
    AppEntry bySudo = tzdata;
    // sudo is given the bare program name and su the full path, because only sudo brings a PATH of
    // its own that includes /usr/sbin.
    bySudo["Exec"] = terminal + busy + "echo 'Enter your own password to reconfigure package tzdata'; "
                                       "if sudo dpkg-reconfigure -p low tzdata" + outcome;
    QCOMPARE(loadPackageEntries(info, RootAccess::Sudo).at(3), bySudo);
    AppEntry byRoot = tzdata;
    // Root is asked for no password, so there is no prompt and the command runs directly.
    byRoot["Exec"] = terminal + busy + "if /usr/sbin/dpkg-reconfigure -p low tzdata" + outcome;
    QCOMPARE(loadPackageEntries(info, RootAccess::Root).at(3), byRoot);
    // In the expected Exec line "tzdata" occurs just as the package name, so replacing it gives
    // the line for each of the other three packages.
    for (int i = 0; i < 3; ++i) {
        const AppEntry &entry = entries.at(i);
        QCOMPARE(entry.keys(), tzdata.keys());
        const QString package = entry.value("Name").toString();
        QCOMPARE(entry.value("Exec").toString(), tzdata.value("Exec").toString().replace("tzdata", package));
    }
    QCOMPARE(entries.last(), groupEntry());
}

// A missing folder, an empty one and one without a qualifying file all give the group entry alone,
// neither an error nor an empty list.
void PackageEntriesTest::groupEntryAlone()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QCOMPARE(loadPackageEntries(tmp.path() + "/missing"), AppEntryList{groupEntry()});
    QCOMPARE(loadPackageEntries(tmp.path()), AppEntryList{groupEntry()});
    QVERIFY(writeFile(tmp.path() + "/upper.config", "DB_INPUT\n"));
    QCOMPARE(loadPackageEntries(tmp.path()), AppEntryList{groupEntry()});
}

void PackageEntriesTest::packageNames_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<bool>("valid");

    // The shortest name allowed has two characters, and it may begin with a digit. An architecture
    // may follow after one colon.
    const QStringList valid = {"tzdata", "g++", "0ad", "lib.x-1+2", "libc6:amd64", "xz:x32", "ab"};
    for (const QString &name : valid)
        QTest::newRow(qPrintable(name)) << name << true;
    // Besides shell characters the list holds near misses: one letter, a colon with nothing on one
    // side of it, two colons. "foo\n" is there because a pattern that ends in $ also matches
    // before a final line break.
    const QStringList invalid = {"a", "Foo", "fOO", "-foo", "+foo", "foo_bar", "foo bar", "foo'bar",
                                 "foo\"bar", "foo;reboot", "foo$x", "foo`id`", "foo\\bar", "foo%1",
                                 "foo:", ":amd64", "foo:AMD64", "foo:am_d64", "foo:amd64:x", "foo\n",
                                 "foo\nbar", QString::fromWCharArray(L"caf\x00e9")};
    // Some names hold line breaks or other characters unfit for a row title; percent encoding
    // turns "foo\n" into "foo%0A".
    for (const QString &name : invalid)
        QTest::newRow(qPrintable(name.toUtf8().toPercentEncoding())) << name << false;
}

// The package name ends up in a shell script: only a Debian package name
// gives an entry.
void PackageEntriesTest::packageNames()
{
    QFETCH(QString, package);
    QFETCH(bool, valid);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // The text qualifies in every row, so when the entry is missing it is the name that was turned
    // down. None of the names holds a slash, so each makes a single file in the folder.
    QVERIFY(writeFile(tmp.path() + '/' + package + ".config", "db_input\n"));
    const AppEntryList entries = loadPackageEntries(tmp.path());
    QCOMPARE(namesOf(entries), valid ? QStringList({package, "Packages"}) : QStringList("Packages"));
}

void PackageEntriesTest::commandRunsInShell_data()
{
    QTest::addColumn<QString>("packages"); // translations; empty: none installed
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QString>("failed");
    QTest::addColumn<QString>("busy");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("catalogue"); // a shipped translation instead of the texts above

    QTest::newRow("untranslated") << QString() << QString() << QString() << QString() << QString() << QString()
                                  << QString();
    // Each text has to come out letter by letter: $HOME must not be expanded, `id` and $(id) must
    // not run, and no quote may end the string around it.
    QTest::newRow("quotes and shell characters")
        << "Pa'ke\"te"
        << "Root's \"password\", $HOME `id` $(id) \\q ''' \"\"\" for"
        << "Package %1: it's \"done\"; Press Enter"
        << "Package %1: it's \"not\" done; $? `false` \\' \""
        << "It's \"busy\"; $HOME `id` \\' \"\"\""
        << "Pa'ket \"%1\" $HOME \\" << QString();
    // Quotes at the very ends are easily lost when a text is quoted or split, and here they also
    // touch the package name that replaces %1.
    QTest::newRow("quotes at the ends") << "\"P\"" << "\"quoted\"" << "'%1'" << "\"%1\"" << "'busy'" << "\"%1\""
                                        << QString();
    // Unquoted, these would end the script early with their own exit status, create a file named
    // out, or add an option to the terminal's command line through the title.
    QTest::newRow("line breaks and operators")
        << "P" << "line one\nline two; exit 3 &&" << "%1 | cat > out & ok" << "fi; then %1 || exit 4"
        << "busy\n; exit 5 ||" << "%1\n-e sh" << QString();
    // %f, %u, %c and %k are field codes of desktop entries and %% is an escaped percent sign
    // there. They have to pass through Launcher::commandLine unchanged, so "50%f %%" is printed
    // just so.
    QTest::newRow("escapes and field codes")
        << "P" << "50%f %% \\s \\\" \\$ end" << "%1 %u%c%k" << "%1 \\" << "%f busy \\s" << "%1 \\$ %c"
        << QString();
    // QString::arg fills the lowest marker: "%1 done, %2 left" becomes "tzdata done, %2 left". The
    // other markers have to survive, so a text must not be filled in a second time after it has
    // been joined to others.
    QTest::newRow("place markers") << "P" << "%3 %2 100%" << "%1 done, %2 left" << "%1 %4 %5 failed"
                                   << "%1 %6 busy" << "%6 %1 %5" << QString();

    // Every language the program ships, as built from translations/*.ts.
    const QStringList shipped = QDir(QStringLiteral(ZEM_TS_DIR)).entryList({"zempanel_*.ts"}, QDir::Files, QDir::Name);
    // Without this check a wrong folder would drop all the shipped languages from the table
    // unnoticed.
    QVERIFY(!shipped.isEmpty());
    for (const QString &ts : shipped) {
        // The prefix "zempanel_" has nine characters, so zempanel_de.ts would give a row named
        // "de" and the catalogue zempanel_de.qm.
        const QString base = QFileInfo(ts).completeBaseName();
        QTest::newRow(qPrintable(base.mid(9))) << QString() << QString() << QString() << QString() << QString()
                                               << QString() << QStringLiteral(ZEM_QM_DIR "/") + base + ".qm";
    }
}

// The command splits into the terminal's arguments as QProcess splits it, and
// the script prints each text as it is, whatever the translation holds: the
// closing text when the reconfiguration succeeded, the failure text when it
// did not, the busy text when the debconf database is locked, run with
// stand-ins for su, sudo and flock that note their arguments.
void PackageEntriesTest::commandRunsInShell()
{
    QFETCH(QString, packages);
    QFETCH(QString, prompt);
    QFETCH(QString, closing);
    QFETCH(QString, failed);
    QFETCH(QString, busy);
    QFETCH(QString, title);
    QFETCH(QString, catalogue);

    FixedTranslator translator;
    QTranslator shipped;
    // QVERIFY and QCOMPARE leave the function at once when they fail, and the guard takes the
    // translators out on those paths too. It is declared after both, so it runs while they still
    // exist. Removing one that was not installed has no effect.
    auto uninstall = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::removeTranslator(&shipped);
    });
    // The table has no column for this prompt; each of the three branches below sets it.
    QString ownPrompt;
    if (!catalogue.isEmpty()) {
        QVERIFY2(shipped.load(catalogue), qPrintable(catalogue));
        // Warns instead of failing, so that the log names each missing text before the check after
        // the lookups stops the test.
        const auto text = [&](const char *source) {
            const QString translated = shipped.translate("QObject", source);
            if (translated.isEmpty())
                qWarning("untranslated: %s", source);
            return translated;
        };
        packages = text("Packages");
        prompt = text(promptSource);
        ownPrompt = text(ownPromptSource);
        closing = text(closingSource);
        failed = text(failedSource);
        busy = text(busySource);
        title = text(titleSource);
        for (const QString &translated : {packages, prompt, ownPrompt, closing, failed, busy, title})
            QVERIFY(!translated.isEmpty());
        // The package's name has its place in both closing texts and the title.
        QCOMPARE(closing.count("%1"), 1);
        QCOMPARE(failed.count("%1"), 1);
        QCOMPARE(title.count("%1"), 1);
        QVERIFY(QCoreApplication::installTranslator(&shipped));
    } else if (!packages.isEmpty()) {
        // Made different from the su prompt, so that a mix-up of the two shows in the output.
        ownPrompt = "Own: " + prompt;
        translator.texts = {{"Packages", packages}, {promptSource, prompt}, {ownPromptSource, ownPrompt},
                            {closingSource, closing}, {failedSource, failed}, {busySource, busy},
                            {titleSource, title}};
        QVERIFY(QCoreApplication::installTranslator(&translator));
    } else {
        // No translator is installed in this branch, so the source texts themselves are expected.
        packages = QStringLiteral("Packages");
        prompt = QString::fromLatin1(promptSource);
        ownPrompt = QString::fromLatin1(ownPromptSource);
        closing = QString::fromLatin1(closingSource);
        failed = QString::fromLatin1(failedSource);
        busy = QString::fromLatin1(busySource);
        title = QString::fromLatin1(titleSource);
    }

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QVERIFY(writeFile(tmp.path() + "/info/tzdata.config", "db_input\n"));

    // su gets the whole command as the one argument after -c and so notes two lines; sudo gets
    // four separate words and notes four.
    const struct {
        RootAccess access;
        QString prompt;    // the line before the reconfiguration
        QString arguments; // as the stand-in notes them
    } ways[] = {
        {RootAccess::Su, prompt + " tzdata\n", "su: -c\nsu: /usr/sbin/dpkg-reconfigure -p low tzdata\n"},
        {RootAccess::Sudo, ownPrompt + " tzdata\n", "sudo: dpkg-reconfigure\nsudo: -p\nsudo: low\nsudo: tzdata\n"},
    };
    for (const auto &way : ways) {
        const AppEntryList entries = loadPackageEntries(tmp.path() + "/info", way.access);
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.last(), groupEntry(packages));

        const QString line = Launcher::commandLine(entries.first().value("Exec").toString(), QDir::homePath());
        const QStringList args = QProcess::splitCommand(line);
        // The seven are zem-term, -T, the title, -e, /bin/sh, -c and the script. A text whose
        // quoting breaks would split into more arguments or swallow its neighbours.
        QCOMPARE(args.size(), 7);
        QCOMPARE(args.mid(0, 2), QStringList({"zem-term", "-T"}));
        QCOMPARE(args.at(2), title.arg("tzdata"));
        QCOMPARE(args.mid(3, 3), QStringList({"-e", "/bin/sh", "-c"}));
        const QString script = args.at(6);

        // With -n the shell reads the script without running it, so a syntax error is found even
        // in a branch that the runs below do not reach.
        QProcess syntax;
        syntax.start("/bin/sh", {"-n", "-c", script});
        QVERIFY(syntax.waitForFinished(10000));
        QCOMPARE(syntax.exitCode(), 0);

        // The status of su or sudo; 75: flock finds the database locked.
        for (const int status : {0, 1, 75}) {
            // For 75 su and sudo would succeed if they were called. The expected output then has
            // neither a prompt nor their notes, which shows that the script stopped at the lock.
            const QByteArray standIn = "#!/bin/sh\nfor a in \"$@\"; do echo \"${0##*/}: $a\"; done\nexit "
                                       + QByteArray::number(status == 75 ? 0 : status) + "\n";
            for (const char *name : {"su", "sudo"}) {
                const QString path = tmp.path() + "/bin/" + name;
                QVERIFY(writeFile(path, standIn));
                QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            }
            const QString flock = tmp.path() + "/bin/flock";
            // Just the status 75 means busy to the script. With any other failure of flock, such
            // as a database that cannot be opened, it goes on to the reconfiguration.
            QVERIFY(writeFile(flock, "#!/bin/sh\nexit " + QByteArray(status == 75 ? "75" : "0") + "\n"));
            QVERIFY(QFile::setPermissions(flock, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            QProcess run;
            QProcessEnvironment env;
            // Nothing but the three replacements can be found by name, so the real su and sudo
            // stay out of reach. The script manages without other programs because echo, read and
            // [ are built into the shell.
            env.insert("PATH", tmp.path() + "/bin");
            run.setProcessEnvironment(env);
            run.setWorkingDirectory(tmp.path());
            run.start("/bin/sh", {"-c", script});
            // The script ends with "read x", which returns at once at the end of input; with the
            // channel left open it would wait until the time limit fails the test.
            run.closeWriteChannel();
            QVERIFY(run.waitForFinished(10000));
            // A piece of text taken for a command or a broken expansion makes the shell complain
            // here, even where the output looks right.
            QCOMPARE(QString::fromUtf8(run.readAllStandardError()), QString());
            // When busy, the output is the busy text, an empty line and the failure text.
            // Otherwise it is the prompt with the package name, the noted arguments, an empty
            // line, and the closing text for status 0 or the failure text for 1.
            const QString expected = status == 75 ? busy + "\n\n" + failed.arg("tzdata") + '\n'
                                                  : way.prompt + way.arguments + '\n'
                                                        + QString(status == 0 ? closing : failed).arg("tzdata")
                                                        + '\n';
            QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()), expected);
            // The row "line breaks and operators" has "| cat > out" in its closing text. The
            // script runs in this folder, so a redirection that took effect would leave the file
            // here.
            QVERIFY(!QFile::exists(tmp.path() + "/out"));
        }
    }
}

void PackageEntriesTest::rootAccessOfProcess_data()
{
    QTest::addColumn<QStringList>("identity"); // setpriv's options; 27 is the group sudo
    QTest::addColumn<QString>("sudo");         // the sudo program, in the test's folder
    QTest::addColumn<QString>("access");

    const QStringList inSudo = {"--reuid=65534", "--regid=65534", "--groups=27"};
    // Without --reuid the process stays root, and that outweighs its membership in the group sudo.
    QTest::newRow("root") << QStringList{"--groups=27"} << "sudo" << "root";
    QTest::newRow("user in group sudo") << inSudo << "sudo" << "sudo";
    // The list of supplementary groups is empty here, so the membership shows in the process's own
    // group ID alone.
    QTest::newRow("group sudo as primary group")
        << QStringList{"--reuid=65534", "--regid=27", "--clear-groups"} << "sudo" << "sudo";
    QTest::newRow("user in other groups")
        << QStringList{"--reuid=65534", "--regid=65534", "--groups=65534,100"} << "sudo" << "su";
    // Membership is not enough: sudo must also exist as a program. The folder in the last of these
    // rows has execute permission and still must not count.
    QTest::newRow("sudo not installed") << inSudo << "missing" << "su";
    QTest::newRow("sudo not executable") << inSudo << "plain" << "su";
    QTest::newRow("sudo a folder") << inSudo << "folder" << "su";
}

// The choice between su and sudo, made by a process of another user and
// other groups.
void PackageEntriesTest::rootAccessOfProcess()
{
    QFETCH(QStringList, identity);
    QFETCH(QString, sudo);
    QFETCH(QString, access);

    if (::geteuid() != 0)
        QSKIP("needs root to run the probe as other users");
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (setpriv.isEmpty())
        QSKIP("setpriv is not installed");
    // The table passes the group as the number 27, which would stand for some other group, or
    // none, on a system that numbers them differently.
    const struct group *group = ::getgrnam("sudo");
    if (!group || group->gr_gid != 27)
        QSKIP("the group sudo is not gid 27 here");

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QFileDevice::Permissions everyone = QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadOther | QFileDevice::ExeOther;
    // QTemporaryDir gives access to its owner alone, and the probe runs as another user who has to
    // enter the folder.
    QVERIFY(QFile::setPermissions(tmp.path(), everyone | QFileDevice::WriteOwner));
    QVERIFY(writeFile(tmp.path() + "/sudo", "#!/bin/sh\n"));
    QVERIFY(QFile::setPermissions(tmp.path() + "/sudo", everyone));
    QVERIFY(writeFile(tmp.path() + "/plain", "#!/bin/sh\n"));
    QVERIFY(QDir(tmp.path()).mkdir("folder"));
    QVERIFY(QFile::setPermissions(tmp.path() + "/folder", everyone));

    // A copy the other user can run, wherever the build lies.
    const QString probeCopy = tmp.path() + "/probe";
    QVERIFY(QFile::copy(ROOTACCESS_PROBE, probeCopy));
    QProcess probe;
    // setpriv takes on the identity and then starts the probe with the path to examine as its
    // argument. For "missing" nothing was created under that path.
    probe.start(setpriv, identity + QStringList{probeCopy, tmp.path() + '/' + sudo});
    QVERIFY(probe.waitForFinished(10000));
    QCOMPARE(QString::fromUtf8(probe.readAllStandardError()), QString());
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), access);
}

void PackageEntriesTest::scriptAsDebianUser_data()
{
    QTest::addColumn<int>("access"); // RootAccess
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("busy"); // whether another debconf user holds the database
    QTest::addColumn<QString>("output");

    // The first line is printed by the replacement for dpkg-reconfigure, the empty line and the
    // closing text by the script. Root sees just this, while su and sudo put their prompt before
    // it.
    const QString reconfigured = "dpkg-reconfigure -p low tzdata\n\n"
                                 "Reconfiguration of package tzdata has been finished. Press Enter to close terminal "
                                 "window.\n";
    const QString failed = "Reconfiguration of package tzdata failed. Press Enter to close terminal window.\n";
    const QString busy = "Another package manager is running; try again when it has finished.\n\n" + failed;
    const QString su = "Enter root password to reconfigure package tzdata\n";
    const QString sudo = "Enter your own password to reconfigure package tzdata\n";
    const int Root = int(RootAccess::Root), Su = int(RootAccess::Su), Sudo = int(RootAccess::Sudo);
    QTest::newRow("su") << Su << "root's" << false << su + reconfigured;
    // The prompt is followed by the script's empty line and the failure text; what su itself says
    // goes to standard error and is checked there.
    QTest::newRow("su, wrong password") << Su << "wrong" << false << su + '\n' + failed;
    QTest::newRow("su, database busy") << Su << "root's" << true << busy;
    QTest::newRow("sudo") << Sudo << "own" << false << sudo + reconfigured;
    QTest::newRow("sudo, database busy") << Sudo << "own" << true << busy;
    // A null password says that nobody asks for one, which decides what is written to standard
    // input below.
    QTest::newRow("root") << Root << QString() << false << reconfigured;
    QTest::newRow("root, database busy") << Root << QString() << true << busy;
}

// The package script as a Debian system runs it: dpkg-reconfigure in
// /usr/sbin, which an ordinary user's PATH leaves out and su's -c keeps out,
// su and sudo asking for a password, the debconf database in
// /var/cache/debconf locked with flock by whoever uses it.  Stand-ins for the
// three are bound over those folders in a mount namespace of the test's own.
void PackageEntriesTest::scriptAsDebianUser()
{
    QFETCH(int, access);
    QFETCH(QString, password);
    QFETCH(bool, busy);
    QFETCH(QString, output);

    if (::geteuid() != 0)
        QSKIP("needs root to bind folders over /usr/sbin and to run as another user");
    for (const char *tool : {"unshare", "setpriv", "flock"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP("util-linux is not installed");
    }

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QVERIFY(QFile::setPermissions(tmp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                  | QFileDevice::ExeOther));
    // The shell has to open a script in order to run it, so the other user needs read permission
    // as well as execute permission.
    const auto executable = [](const QString &path, const QByteArray &text) {
        return writeFile(path, text)
               && QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadOther | QFileDevice::ExeOther);
    };
    // su as Debian's: the password from the terminal (here standard input),
    // nothing run after a wrong one; -c keeps the caller's PATH, a login
    // shell has root's.
    QVERIFY(executable(tmp.path() + "/local/su",
                       "#!/bin/sh\nlogin=\ncommand=\n"
                       "while [ $# -gt 0 ]; do\n"
                       "  case $1 in -|-l|--login) login=1 ;; -c) command=$2; shift ;; esac\n"
                       "  shift\ndone\n"
                       "read -r password\n"
                       "if [ \"$password\" != \"root's\" ]; then echo 'su: Authentication failure' >&2; exit 1; fi\n"
                       "[ -n \"$login\" ] && PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin\n"
                       "exec /bin/sh -c \"$command\"\n"));
    // sudo as Debian's: the user's own password, then its secure_path.
    QVERIFY(executable(tmp.path() + "/local/sudo",
                       "#!/bin/sh\nread -r password\n"
                       "if [ \"$password\" != own ]; then echo 'sudo: 1 incorrect password attempt' >&2; exit 1; fi\n"
                       "PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin exec \"$@\"\n"));
    // Prints its name without the folder, so the output is the same whether it was called by full
    // path or found through PATH.
    QVERIFY(executable(tmp.path() + "/sbin/dpkg-reconfigure", "#!/bin/sh\necho \"${0##*/} $*\"\n"));
    QVERIFY(writeFile(tmp.path() + "/debconf/config.dat", QByteArray()));

    // Held as debconf holds it while apt or dpkg-reconfigure runs.
    const int database = ::open(QFile::encodeName(tmp.path() + "/debconf/config.dat").constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(database >= 0);
    // Closing the descriptor also gives up the lock, and the guard does so when a check fails
    // midway.
    auto closeDatabase = qScopeGuard([database] { ::close(database); });
    // The lock belongs to this opening of the file, so the script's flock, which opens it anew,
    // collides with it. The bound folder shows the same file, so the lock is seen there too.
    // LOCK_NB makes a lock held elsewhere fail the test instead of stalling it.
    if (busy)
        QVERIFY(::flock(database, LOCK_EX | LOCK_NB) == 0);

    QTemporaryDir info;
    QVERIFY(info.isValid());
    QVERIFY(writeFile(info.path() + "/tzdata.config", "db_input\n"));
    const QStringList args = QProcess::splitCommand(
        loadPackageEntries(info.path(), RootAccess(access)).first().value("Exec").toString());
    // The script is the last argument, so the two before it must be the shell and its -c.
    QCOMPARE(args.mid(args.size() - 3, 2), QStringList({"/bin/sh", "-c"}));

    // An ordinary user's identity, but for root; the environment as a
    // desktop session hands it on.
    QStringList user;
    // Mounting needs root, so the identity is given up after the mounts, just before the script's
    // environment is set.
    if (RootAccess(access) != RootAccess::Root)
        user = QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
    // /usr/local/bin comes first, so the su and sudo bound there are found before the system's
    // own. /usr/sbin is left out, so dpkg-reconfigure is not found by its bare name unless sudo
    // supplies the PATH.
    const QStringList session = {"env", "-i", "PATH=/usr/local/bin:/usr/bin:/bin", "HOME=/", "LANG=C.UTF-8"};
    QProcess run;
    // "sh" becomes $0 and the temporary folder $1; after the shift "$@" is the command to run. The
    // && chain keeps the script from starting if a mount fails, and private propagation keeps the
    // mounts out of the rest of the system.
    run.start("unshare", QStringList{"--mount", "--propagation", "private", "--", "/bin/sh", "-c",
                                     "mount --bind \"$1\"/sbin /usr/sbin && mount --bind \"$1\"/local /usr/local/bin"
                                     " && mount --bind \"$1\"/debconf /var/cache/debconf && shift && exec \"$@\"",
                                     "sh", tmp.path()}
                             + user + session + QStringList{"/bin/sh", "-c", args.last()});
    // The password's line is read by su or sudo and the empty one by the script's final read. When
    // the database is busy nobody asks for a password, and that read takes the first line instead.
    run.write((password.isNull() ? QString("\n") : password + "\n\n").toUtf8());
    run.closeWriteChannel();
    QVERIFY(run.waitForFinished(10000));
    // The final read finds a line and succeeds, so the script ends with 0 even after a failed
    // reconfiguration; the outcome is told by the output.
    QCOMPARE(run.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()), output);
    QCOMPARE(QString::fromUtf8(run.readAllStandardError()),
             password == "wrong" ? QString("su: Authentication failure\n") : QString());
}

// Starts a QCoreApplication without a display, which is enough for the translators and for
// QProcess.
QTEST_GUILESS_MAIN(PackageEntriesTest)
#include "tst_packageentries.moc"
