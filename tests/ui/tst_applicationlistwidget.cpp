/*
 * Fills the tool grid with entries and checks what comes of them: captions, tool tips, started
 * programs, error boxes, cursor shapes and the text of an empty grid. Entries are wrapped by
 * data() and given to setEntries(), after which a test reads the items, activates one or moves the
 * pointer over it. A BoxWatcher has to exist before an activation that may fail, because the error
 * box is modal and holds up the test until it is answered. The launch tests swap the HOME variable
 * of the whole process around the activation. Expected package names and descriptions are asked of
 * dpkg and dpkg-query at run time.
 */
#include "applicationlistwidget.h"
#include "packageentries.h"
#include "categorylistwidget.h"
#include "singleclickstyle.h"
#include "uitest.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QToolTip>
#include <QSignalSpy>
#include <QTimer>

using namespace uitest;

// Lets the checks below take an item pointer out of the QVariant in which a QSignalSpy records it.
Q_DECLARE_METATYPE(QListWidgetItem *)

namespace {

// Wraps entries in the form setEntries() takes. Order and duplicates are kept, which
// orderAndDuplicates() depends on.
QVariantList data(std::initializer_list<AppEntry> entries)
{
    QVariantList result;
    for (const AppEntry &e : entries)
        result << QVariant(e);
    return result;
}

// Answers the next modal message box: notes what it showed and presses its
// first button.
class BoxWatcher : public QObject
{
public:
    BoxWatcher()
    {
        // The box runs its own event loop inside the call that opened it, and the timer goes on
        // firing there, so a watcher made beforehand can answer it. Without a message box in
        // front, the tick does nothing and the next one looks again. The timer is not stopped
        // after a box, so a second one would be answered too and overwrite the notes.
        connect(&m_timer, &QTimer::timeout, this, [this]() {
            QMessageBox *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = true;
            title = box->windowTitle();
            text = box->text();
            informativeText = box->informativeText();
            buttons = box->standardButtons();
            icon = box->icon();
            parent = box->parentWidget();
            // The click closes the box and lets the blocked call go on, so everything worth
            // checking is copied before it.
            box->buttons().value(0)->click();
        });
        m_timer.start(10);
    }

    bool seen = false;
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Guarded, so that it turns null rather than dangling if the parent is destroyed before the
    // check.
    QPointer<QWidget> parent;

private:
    QTimer m_timer;
};

// A file that cannot be opened reads as empty, so launch() can poll for one that the started
// program has yet to create.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestApplicationListWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Registers the pointer type at run time, before the first test, for the signal spies and for
    // the call by name in nullItemDoesNothing().
    void initTestCase() { qRegisterMetaType<QListWidgetItem *>(); }
    void captionsAndTooltips_data();
    void captionsAndTooltips();
    void orderAndDuplicates();
    void launch_data();
    void launch();
    void launchFailure_data();
    void launchFailure();
    void nullItemDoesNothing();
    void singleClickAndReturn();
    void styleHint();
    void hoverCursor();
    void hoverToolTip_data();
    void hoverToolTip();
    void emptyText();
    void styleLifetime();
};

// The tests run under the C locale, whose language code is "C".
void TestApplicationListWidget::captionsAndTooltips_data()
{
    QTest::addColumn<AppEntry>("entry");
    QTest::addColumn<QString>("caption");
    // The tip stored in the item, which is not always the one shown on hovering: package rows
    // expect it empty here, while hoverToolTip_data() expects the summary for an installed
    // package.
    QTest::addColumn<QString>("toolTip");

    const QString qt3 = QStringLiteral("A graphical configuration tool for programs using Qt 3");
    const QString qt4 = QStringLiteral("A graphical configuration tool for programs using Qt 4");

    QTest::newRow("name only") << entry({{"Name", "Printer"}}) << "Printer" << "";
    QTest::newRow("no name at all") << entry({{"Icon", "printer"}}) << "" << "";
    QTest::newRow("comment") << entry({{"Name", "Printer"}, {"Comment", "Printers"}}) << "Printer" << "Printers";
    // The key has to match the language code exactly: Name[C] wins over Name, while Name[C_X] is
    // ignored.
    QTest::newRow("localized keys")
        << entry({{"Name", "Printer"}, {"Name[C]", "Printer C"}, {"Comment", "Printers"}, {"Comment[C]", "C printers"},
                  {"Name[C_X]", "never"}})
        << "Printer C" << "C printers";
    // An empty translation counts as a missing one, for the caption and the comment alike.
    QTest::newRow("empty localized keys fall back")
        << entry({{"Name", "Printer"}, {"Name[C]", ""}, {"Comment", "Printers"}, {"Comment[C]", ""}})
        << "Printer" << "Printers";
    // With no comment of its own, an entry of exactly this name gets a built-in description; an
    // empty Comment and an empty Comment[C] count as none.
    QTest::newRow("Qt 3 without comment") << entry({{"Name", "Qt3 Configuration"}}) << "Qt3 Configuration" << qt3;
    QTest::newRow("Qt 3 with empty comments")
        << entry({{"Name", "Qt3 Configuration"}, {"Comment", ""}, {"Comment[C]", ""}}) << "Qt3 Configuration" << qt3;
    QTest::newRow("Qt 3 with comment")
        << entry({{"Name", "Qt3 Configuration"}, {"Comment", "Own words"}}) << "Qt3 Configuration" << "Own words";
    QTest::newRow("Qt 3 in other letter case") << entry({{"Name", "qt3 configuration"}}) << "qt3 configuration" << "";
    // The built-in text goes by the plain Name and not by the caption: "Qt-Konfig" still gets it,
    // while the next row, captioned "Qt3 Configuration" but named "Other", does not.
    QTest::newRow("Qt 3 by untranslated name")
        << entry({{"Name", "Qt3 Configuration"}, {"Name[C]", "Qt-Konfig"}}) << "Qt-Konfig" << qt3;
    QTest::newRow("Qt 3 as translated name only")
        << entry({{"Name", "Other"}, {"Name[C]", "Qt3 Configuration"}}) << "Qt3 Configuration" << "";
    QTest::newRow("Qt 4 without comment") << entry({{"Name", "Qt 4 Settings"}}) << "Qt 4 Settings" << qt4;
    QTest::newRow("Qt 4 with localized comment")
        << entry({{"Name", "Qt 4 Settings"}, {"Comment[C]", "Mine"}}) << "Qt 4 Settings" << "Mine";

    // A package of this machine's architecture is named without it, as dpkg
    // names it to users; its description is read when asked for.
    QProcess dpkg;
    dpkg.start("dpkg", {"--print-architecture"});
    QVERIFY(dpkg.waitForFinished(10000));
    const QString native = QString::fromUtf8(dpkg.readAllStandardOutput()).trimmed();
    QVERIFY(!native.isEmpty());
    // Has to differ from the machine's own architecture, so an i386 machine takes amd64 and others
    // take i386.
    const QString foreign = native == "i386" ? "amd64" : "i386";
    // Entries come back in the order asked for, which the indexes below rely on. On an amd64
    // machine "libc6:amd64" is captioned "libc6", while "libc6:i386" keeps its suffix.
    const AppEntryList packages = packageEntries({"tzdata", "libc6:" + native, "libc6:" + foreign, "xz:" + native});
    QTest::newRow("package") << packages.at(0) << "tzdata" << "";
    QTest::newRow("package of this architecture") << packages.at(1) << "libc6" << "";
    QTest::newRow("package of another architecture") << packages.at(2) << "libc6:" + foreign << "";
    QTest::newRow("short name of this architecture") << packages.at(3) << "xz" << "";
    // Only the command differs from the package entry, and that is enough to make it an ordinary
    // tool whose caption keeps the architecture.
    AppEntry lookalike = packages.at(1);
    lookalike["Exec"] = "/bin/true";
    QTest::newRow("no package entry") << lookalike << "libc6:" + native << "";
}

void TestApplicationListWidget::captionsAndTooltips()
{
    QFETCH(AppEntry, entry);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);

    ApplicationListWidget list(nullptr);
    list.setEntries(data({entry}));
    QCOMPARE(list.count(), 1);
    QListWidgetItem *item = list.item(0);
    QCOMPARE(item->text(), caption);
    // toolTip() gives an empty string for an unset role as well; the type check makes sure that a
    // string is stored even when there is nothing to say.
    QCOMPARE(item->data(Qt::ToolTipRole).userType(), int(QMetaType::QString));
    QCOMPARE(item->toolTip(), toolTip);
    // The item keeps the entry whole, including keys that neither the caption nor the tip uses.
    QCOMPARE(item->data(Qt::UserRole).toMap(), entry);
    QCOMPARE(item->statusTip(), QString());
    QCOMPARE(item->flags(), QListWidgetItem().flags());
}

void TestApplicationListWidget::orderAndDuplicates()
{
    const AppEntry b = entry({{"Name", "B"}});
    // B comes before A and appears twice, so sorting or merging of equal entries would show.
    const QVariantList list3 = data({b, entry({{"Name", "A"}}), b});

    ApplicationListWidget list(nullptr);
    list.setEntries(list3);
    QCOMPARE(captions(list), QStringList({"B", "A", "B"}));
    // Makes a row current so that the next fill, though with the same entries, can be seen to drop
    // the current row and the selection.
    list.setCurrentRow(1);
    list.setEntries(list3);
    QCOMPARE(captions(list), QStringList({"B", "A", "B"}));
    QCOMPARE(list.currentRow(), -1);
    QVERIFY(list.selectedItems().isEmpty());
    list.setEntries(QVariantList());
    QCOMPARE(list.count(), 0);
}

// %1 in a command stands for the home folder: a temporary folder, or a
// folder of the row's name in it.  args.sh there writes its arguments.
void TestApplicationListWidget::launch_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("output");
    // %1 is replaced here as well. For args.sh the first line is the number of arguments and each
    // argument follows on its own line: "one two" three gives 2, one two, three.
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("plain command") << "" << "/bin/sh -c \"echo started > %1/out\"" << "out"
                                   << QByteArray("started\n");
    QTest::newRow("tilde anywhere, quotes too") << "" << "/bin/sh -c \"echo a~b > ~/out\"" << "out"
                                                << QByteArray("a%1b\n");
    QTest::newRow("percent goes through the expansion") << "" << "/bin/sh -c \"echo 100%% > ~/out\"" << "out"
                                                        << QByteArray("100%\n");
    QTest::newRow("quoted argument stays one")
        << "" << "/bin/sh %1/args.sh \"one two\" three" << "args" << QByteArray("2\none two\nthree\n");
    // The home folder stays part of the argument the tilde stands in.
    QTest::newRow("home with a blank") << "John Smith" << "/bin/sh ~/args.sh ~/bin/tool \"~/a b\" x~" << "args"
                                       << QByteArray("3\n%1/bin/tool\n%1/a b\nx%1\n");
    // Neither the blank nor the quote in the folder's name may take part in splitting the command:
    // ~ still arrives as one argument and the quoted phrase as the other.
    QTest::newRow("home with a quote") << "a \"b" << "/bin/sh ~/args.sh ~ \"in ~ quotes\"" << "args"
                                       << QByteArray("2\n%1\nin %1 quotes\n");
    // An empty pair of quotes adds nothing to the argument, while three quotes in a row leave one
    // in it: the second argument arrives as a quote followed by the home folder.
    QTest::newRow("home after a pair of quotes") << "John Smith" << "/bin/sh ~/args.sh \"\"~ \"\"\"~\"" << "args"
                                                 << QByteArray("2\n%1\n\"%1\n");
}

void TestApplicationListWidget::launch()
{
    QFETCH(QString, home);
    QFETCH(QString, exec);
    QFETCH(QString, output);
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // An empty home column means the temporary folder itself; otherwise a folder of that name is
    // made inside it.
    const QString homeDir = home.isEmpty() ? dir.path() : dir.filePath(home);
    QVERIFY(QDir().mkpath(homeDir));
    QFile script(homeDir + "/args.sh");
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Writes next to the script itself, found through $0, and quotes each expansion so that blanks
    // in the folder or in the arguments survive.
    script.write("printf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/args\"\n");
    script.close();

    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(homeDir));
    ApplicationListWidget list(nullptr);
    AppEntry tool = entry({{"Name", "Tool"}});
    tool.insert("Exec", QString(exec).replace("%1", homeDir));
    list.setEntries(data({tool}));
    BoxWatcher watcher;
    emit list.itemActivated(list.item(0));
    // Put back ahead of the checks, because a failing check returns from the function at once and
    // would leave later tests with the temporary home.
    qputenv("HOME", oldHome);

    QVERIFY(!watcher.seen);
    const QString path = homeDir + '/' + output;
    // The program runs on its own, so its file may be missing or incomplete at first and is read
    // again until it matches. The repeated comparison also repeats replace(), which changes
    // content in place and finds no %1 left after the first time.
    QTRY_COMPARE(readFile(path), content.replace("%1", QFile::encodeName(homeDir)));
    QCOMPARE(list.count(), 1);
}

void TestApplicationListWidget::launchFailure_data()
{
    QTest::addColumn<AppEntry>("entry");
    QTest::addColumn<QString>("informativeText");
    // The message names the program alone: its argument --x is left out.
    QTest::newRow("no such program") << entry({{"Name", "Ghost"}, {"Exec", "/nonexistent/zem-ghost --x"}})
                                     << "/nonexistent/zem-ghost: No such file or directory";
    QTest::newRow("not in PATH") << entry({{"Name", "Ghost"}, {"Exec", "zem-ghost-nowhere"}})
                                 << "zem-ghost-nowhere: No such file or directory";
    QTest::newRow("no execute permission") << entry({{"Name", "Ghost"}, {"Exec", ZEM_TEST_SOURCE_DIR "/uitest.h"}})
                                           << ZEM_TEST_SOURCE_DIR "/uitest.h: Permission denied";
    // The quotes belong to the command's syntax, so they are gone from the name shown.
    QTest::newRow("a folder") << entry({{"Name", "Ghost"}, {"Exec", "\"/tmp\" --x"}}) << "/tmp: Permission denied";
    QTest::newRow("below a file") << entry({{"Name", "Ghost"}, {"Exec", "/etc/passwd/x"}})
                                  << "/etc/passwd/x: Not a directory";
    // An empty Exec and a missing one have to end in the same message.
    QTest::newRow("empty command") << entry({{"Name", "Ghost"}, {"Exec", ""}}) << "The entry has no command.";
    QTest::newRow("no command") << entry({{"Name", "Ghost"}}) << "The entry has no command.";
}

void TestApplicationListWidget::launchFailure()
{
    QFETCH(AppEntry, entry);
    QFETCH(QString, informativeText);

    ApplicationListWidget list(nullptr);
    // Two equal entries, with the second one current and activated, so that a lost item or a jump
    // of the current row to the first would be noticed.
    list.setEntries(data({entry, entry}));
    list.setCurrentRow(1);
    BoxWatcher watcher;
    // Returns only after the watcher has pressed the box's button, so its notes can be checked
    // right away.
    emit list.itemActivated(list.item(1));

    QVERIFY(watcher.seen);
    QCOMPARE(watcher.title, QStringLiteral("Error"));
    QCOMPARE(watcher.text, QStringLiteral("Unable to start program"));
    QCOMPARE(watcher.informativeText, informativeText);
    QCOMPARE(watcher.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(watcher.icon, QMessageBox::Critical);
    QCOMPARE(watcher.parent.data(), &list);
    // The list is as before.
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.currentRow(), 1);
}

void TestApplicationListWidget::nullItemDoesNothing()
{
    ApplicationListWidget list(nullptr);
    BoxWatcher watcher;
    // Calling the slot by name also fails the test if its name or argument type no longer matches.
    QVERIFY(QMetaObject::invokeMethod(&list, "slotItemActivated", Q_ARG(QListWidgetItem *, nullptr)));
    // Long enough for several ticks of the watcher's 10 ms timer, should a box come up after all.
    QTest::qWait(50);
    QVERIFY(!watcher.seen);
}

void TestApplicationListWidget::singleClickAndReturn()
{
    ApplicationListWidget list(nullptr);
    list.resize(600, 400);
    list.setEntries(data({entry({{"Name", "One"}, {"Exec", "/bin/true"}}), entry({{"Name", "Two"}, {"Exec", "/bin/true"}})}));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy spy(&list, SIGNAL(itemActivated(QListWidgetItem*)));
    BoxWatcher watcher;

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QListWidgetItem *>(), list.item(0));

    // The two icons leave the lower right corner of the 600 by 400 list empty, and a click there
    // activates nothing.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(590, 390));
    QCOMPARE(spy.count(), 1);

    list.setFocus();
    list.setCurrentRow(1);
    // Return acts on the current row, which is why row 1 was made current first; the count then
    // goes from 1 to 2.
    QTest::keyClick(&list, Qt::Key_Return);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).value<QListWidgetItem *>(), list.item(1));
    // Both activations started /bin/true, which succeeds, so no error box may have appeared.
    QVERIFY(!watcher.seen);

    // Only this list clicks once: the other lists keep the application's style.
    CategoryListWidget categories(nullptr);
    QVERIFY(dynamic_cast<SingleClickStyle *>(list.style()));
    QVERIFY(!dynamic_cast<SingleClickStyle *>(categories.style()));
    QVERIFY(!dynamic_cast<SingleClickStyle *>(QApplication::style()));
}

void TestApplicationListWidget::styleHint()
{
    SingleClickStyle style;
    QStyle *base = QApplication::style();
    QListWidget view;
    QStyleOptionViewItem option;
    // 7 is an arbitrary mark: if the style wrote to the return object, the version or type
    // compared below would change.
    QStyleHintReturn untouched(7, QStyleHintReturn::SH_Default);

    QCOMPARE(style.styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick), 1);
    QCOMPARE(style.styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, &option, &view, &untouched), 1);
    QCOMPARE(untouched.version, 7);
    QCOMPARE(untouched.type, int(QStyleHintReturn::SH_Default));

    // Goes through the hints one by one up to this last value; except for the single click, each
    // answer has to equal that of the application's style.
    for (int hint = 0; hint <= int(QStyle::SH_Menu_SubMenuDontStartSloppyOnLeave); ++hint) {
        if (hint == QStyle::SH_ItemView_ActivateItemOnSingleClick)
            continue;
        const auto h = QStyle::StyleHint(hint);
        QCOMPARE(style.styleHint(h, nullptr, &view), base->styleHint(h, nullptr, &view));
    }
}

void TestApplicationListWidget::hoverToolTip_data()
{
    QTest::addColumn<AppEntry>("entry");
    QTest::addColumn<QString>("toolTip"); // empty: none shown

    const char *longName = "Settings of the configuration tool whose name is far too long for one cell of the grid, "
                           "with more words than the cell has lines for";
    // Has no blank to wrap at, so it is cut for its width and not for its number of lines.
    const char *longWord = "Supercalifragilisticexpialidociousconfigurationtool";
    QTest::newRow("short caption") << entry({{"Name", "Printer"}}) << "";
    QTest::newRow("short caption, comment") << entry({{"Name", "Printer"}, {"Comment", "Printers"}}) << "Printers";
    QTest::newRow("long caption") << entry({{"Name", longName}}) << longName;
    // When both are shown, the caption comes first and the comment follows on a line of its own.
    QTest::newRow("long caption, comment")
        << entry({{"Name", longName}, {"Comment", "Printers"}}) << QString(longName) + "\nPrinters";
    QTest::newRow("one word too wide") << entry({{"Name", longWord}}) << longWord;
    // Desktop files are not markup: what looks like it is shown as it is.
    const char *markup = "<b>Bold</b> <img src=\"/nonexistent/zem-tooltip.png\"> &amp;  two blanks";
    QTest::newRow("comment that looks like markup") << entry({{"Name", "Printer"}, {"Comment", markup}}) << markup;
    const char *longMarkup = "<i>Settings</i> of the configuration tool whose name is far too long for one cell, "
                             "<u>with more words</u> than the cell has lines for";
    QTest::newRow("long caption that looks like markup, comment")
        << entry({{"Name", longMarkup}, {"Comment", "<h1>Printers</h1>"}})
        << QString(longMarkup) + "\n<h1>Printers</h1>";
    // Three lines fit below an icon, four do not.
    static QTemporaryDir folder;
    // The folder is static so that the icon still exists when the rows are run, after this
    // function has returned.
    const QString iconFile = folder.path() + "/icon.png";
    QImage square(64, 64, QImage::Format_ARGB32);
    square.fill(Qt::darkBlue);
    QVERIFY(square.save(iconFile));
    // Held in a variable because icon points into its bytes until the rows below are built.
    const QByteArray iconPath = iconFile.toUtf8();
    const char *icon = iconPath.constData();
    const char *threeLines = "Printer and scanner settings";
    const char *fourLines = "Settings of the tool with a name of four lines";
    QTest::newRow("three lines below an icon") << entry({{"Name", threeLines}, {"Icon", icon}}) << "";
    QTest::newRow("four lines below an icon") << entry({{"Name", fourLines}, {"Icon", icon}}) << fourLines;

    // The installed package dpkg, as dpkg-query sums it up.
    QProcess query;
    query.start("dpkg-query", {"-W", "-f", "${binary:Summary}", "dpkg"});
    QVERIFY(query.waitForFinished(10000));
    const QString summary = QString::fromUtf8(query.readAllStandardOutput());
    QVERIFY(!summary.isEmpty());
    const AppEntryList packages = packageEntries({"dpkg", "zem-not-installed"});
    QTest::newRow("package") << packages.at(0) << summary;
    // With no summary to be had and a caption that fits, there is nothing left to show.
    QTest::newRow("package not installed") << packages.at(1) << "";
    AppEntry lookalike = packages.at(0);
    // The name is still that of an installed package, but with another command no description is
    // looked up.
    lookalike["Exec"] = "/bin/true";
    QTest::newRow("no package entry") << lookalike << "";
}

// A tool tip shows on hovering an icon: the caption when the grid cuts it
// short, then the tool's comment or the package's description.
void TestApplicationListWidget::hoverToolTip()
{
    QFETCH(AppEntry, entry);
    QFETCH(QString, toolTip);

    ApplicationListWidget list(nullptr);
    list.resize(600, 400);
    list.setEntries(data({entry}));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(hoverFirstItem(list), toolTip);
    // The entry is as it was made: nothing is added to it.
    QCOMPARE(list.item(0)->data(Qt::UserRole).toMap(), entry);
}

// An empty grid says why it is empty, in the middle of the list.
void TestApplicationListWidget::emptyText()
{
    ApplicationListWidget list(nullptr);
    list.resize(400, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    // Pixels in the middle band other than the background, which the corner shows.
    const auto inkInMiddle = [&list] {
        const QImage image = list.viewport()->grab().toImage();
        // The corner lies outside the centred text, so its pixel serves as the background colour.
        const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
        int ink = 0;
        // Only the middle third is counted: in an image 300 pixels high these are rows 100 to 199.
        for (int y = image.height() / 3; y < image.height() * 2 / 3; ++y) {
            for (int x = 0; x < image.width(); ++x)
                ink += image.pixel(x, y) != background;
        }
        return ink;
    };

    list.setEntries(QVariantList());
    QCOMPARE(list.emptyText(), QStringLiteral("No tools in this category"));
    QTRY_VERIFY(inkInMiddle() > 0);
    list.setFilter("zzqx");
    QCOMPARE(list.emptyText(), QStringLiteral("No tools match \"zzqx\""));
    // Kept as a measure of the filter's message, to recognise it again at the end.
    const int ink = inkInMiddle();
    QVERIFY(ink > 0);
    // No text with icons to show.
    list.setEntries(data({entry({{"Name", "Printer"}})}));
    // The single icon stands above the middle band, so a count of 0 means that the message is
    // gone.
    QTRY_COMPARE(inkInMiddle(), 0);
    list.setEntries(QVariantList());
    // The filter outlasts both fills: with no entries again, the same message is drawn and gives
    // the same count.
    QTRY_COMPARE(inkInMiddle(), ink);
}

void TestApplicationListWidget::hoverCursor()
{
    ApplicationListWidget list(nullptr);
    list.resize(600, 400);
    list.setEntries(data({entry({{"Name", "One"}, {"Exec", "/bin/true"}}), entry({{"Name", "Two"}, {"Exec", "/bin/true"}})}));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Checked on its own because the events below are sent straight to the viewport and would
    // arrive without tracking, whereas real moves with no button held would not.
    QVERIFY(list.hasMouseTracking());

    // These places are used again after the list is refilled, which works because the same two
    // entries go into a list of the same size.
    const QPoint one = list.visualItemRect(list.item(0)).center();
    const QPoint two = list.visualItemRect(list.item(1)).center();
    const QPoint empty(590, 390);
    auto move = [&list](const QPoint &pos, Qt::MouseButtons buttons) {
        // A move is caused by no button, hence NoButton; the buttons held during it are passed
        // separately. sendEvent() delivers at once, so the cursor can be checked right after.
        QMouseEvent event(QEvent::MouseMove, pos, list.viewport()->mapToGlobal(pos), Qt::NoButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &event);
    };

    move(one, Qt::NoButton);
    QCOMPARE(list.cursor().shape(), Qt::PointingHandCursor);
    move(empty, Qt::NoButton);
    QCOMPARE(list.cursor().shape(), Qt::ArrowCursor);
    move(two, Qt::NoButton);
    QCOMPARE(list.cursor().shape(), Qt::PointingHandCursor);

    // New icons under a resting pointer leave the cursor alone.
    list.setEntries(QVariantList());
    QCOMPARE(list.cursor().shape(), Qt::PointingHandCursor);
    // The pointer has not moved, but its icon is gone; this event is what makes the list look
    // again and return to the arrow.
    move(two, Qt::NoButton);
    QCOMPARE(list.cursor().shape(), Qt::ArrowCursor);

    // With a button held a move only changes the cursor: no drag-selection.
    list.setEntries(data({entry({{"Name", "One"}, {"Exec", "/bin/true"}}), entry({{"Name", "Two"}, {"Exec", "/bin/true"}})}));
    QSignalSpy spy(&list, SIGNAL(itemActivated(QListWidgetItem*)));
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, one);
    QCOMPARE(list.currentRow(), 0);
    move(empty, Qt::LeftButton);
    QCOMPARE(list.cursor().shape(), Qt::ArrowCursor);
    move(two, Qt::LeftButton);
    QCOMPARE(list.cursor().shape(), Qt::PointingHandCursor);
    // An ordinary list would carry the current row and the selection along to the second item
    // during this drag; here both stay with the item that was pressed.
    QCOMPARE(list.currentRow(), 0);
    QVERIFY(!list.item(1)->isSelected());
    // Pressed on one item and released on another is not a click, so nothing is activated.
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, two);
    QCOMPARE(spy.count(), 0);
}

void TestApplicationListWidget::styleLifetime()
{
    // The list owns its style: it goes with the list, and nothing uses it after.
    QPointer<QStyle> style;
    {
        QWidget parent;
        ApplicationListWidget *list = new ApplicationListWidget(&parent);
        // Turns null when the style is destroyed, which is how the check after the delete can
        // tell.
        style = list->style();
        QVERIFY(dynamic_cast<SingleClickStyle *>(style.data()));
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        delete list;
        QVERIFY(style.isNull());
        // The parent outlives the list; repainting it and handling events for 20 ms gives a late
        // use of the deleted style the chance to show.
        parent.update();
        QTest::qWait(20);
    }
}

ZEM_UI_TEST_MAIN(TestApplicationListWidget)
#include "tst_applicationlistwidget.moc"
