/*
 * Drives the main window as a user would, through key clicks, button clicks and resizes, and reads
 * the result back from its child widgets. The test functions build their windows on the stack and
 * reach the inner widgets through parts(), so those pointers are good only while that window
 * lives. Entries go in through setEntries(), and the tests then compare the category rows and tool
 * captions that come out. Stored settings are the one state that outlives a window, so init()
 * empties them before each test and each data row. The settings tests rely on that: one needs an
 * empty store at its start, the other plants a splitter state before the window is built.
 */
#include "applicationlistwidget.h"
#include "categorylistwidget.h"
#include "logowidget.h"
#include "mainwindow.h"
#include "uitest.h"

#include <QBoxLayout>
#include <QDataStream>
#include <QDesktopWidget>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QToolButton>

using namespace uitest;

namespace {

// The child widgets the tests look at, borrowed from a window that owns them. Nothing here may be
// deleted or used after the window has gone.
struct Parts {
    QSplitter *splitter;
    CategoryListWidget *categories;
    QLineEdit *filter;
    ApplicationListWidget *tools;
    QDialogButtonBox *buttons;
};

// Finds the widgets by type, not by object name, so a second line edit or splitter inside the
// window could make findChild() return the wrong one. A type that is absent gives a null pointer,
// which the tests do not check for one by one.
Parts parts(MainWindow &window)
{
    return {window.findChild<QSplitter *>(), window.findChild<CategoryListWidget *>(), window.findChild<QLineEdit *>(),
            window.findChild<ApplicationListWidget *>(), window.findChild<QDialogButtonBox *>()};
}

// Two categories and three tools, tied together by the second argument: Printer and Network Card
// belong to Hardware, Firewall to Network. The expected lists in the tests follow this order,
// which is why Printer comes before Network Card.
const AppEntryList catalogue{category("Hardware", "Hardware"), category("Network", "Network"),
                             tool("Printer", "Hardware"), tool("Network Card", "Hardware"),
                             tool("Firewall", "Network")};

// A splitter state as QSplitter::saveState() lays it out (version 1).
QByteArray splitterState(const QList<int> &sizes, qint32 handleWidth, qint32 orientation)
{
    // The fields must be streamed with exactly these widths, since the cut-off row counts bytes.
    // For two sizes that is 4 + 4 for the first two numbers, 4 + 2 * 4 for the list, 1 for a bool,
    // 4 for the handle width, 1 for a bool, 4 for the orientation and 1 for the last bool: 31
    // bytes.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(0xff) << qint32(1) << sizes << true << handleWidth << true << orientation << false;
    return bytes;
}

// The window with its rows, shown and ready for keys.
bool shownWith(MainWindow &window, const AppEntryList &entries)
{
    // The result is returned rather than checked here because QVERIFY only leaves the function it
    // stands in. Callers wrap the call in QVERIFY so that a window that never appears ends the
    // test itself.
    window.setEntries(entries);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot ending in _data fills the table for the slot of the same name, which then runs once per
// row, so the two names must be changed together.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void layout();
    void extraWidthGoesToTheTools();
    void mirroredRightToLeft();
    void categoriesReachTheTools();
    void filterFlow();
    void emptyGrid_data();
    void emptyGrid();
    void filterEditing_data();
    void filterEditing();
    void keyboard();
    void filterKeys_data();
    void filterKeys();
    void closeButton();
    void settings();
    void craftedSplitterState_data();
    void craftedSplitterState();
};

void TestMainWindow::init()
{
    // Runs before every test function and again before every data row, so a splitter state stored
    // by one window cannot change the sizes the next one starts with.
    QSettings().clear();
}

void TestMainWindow::layout()
{
    MainWindow window;
    const Parts p = parts(window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Control center"));

    // The cast gives null for any other kind of layout, and QVERIFY then leaves the test before
    // the pointer is used. The same pattern guards the nested layouts below.
    auto *central = qobject_cast<QVBoxLayout *>(window.centralWidget()->layout());
    QVERIFY(central);
    QCOMPARE(central->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(central->count(), 3);
    QVERIFY(qobject_cast<LogoWidget *>(central->itemAt(0)->widget()));
    auto *splitterBox = qobject_cast<QVBoxLayout *>(central->itemAt(1)->layout());
    QVERIFY(splitterBox);
    QCOMPARE(splitterBox->count(), 1);
    QCOMPARE(splitterBox->itemAt(0)->widget(), p.splitter);
    QCOMPARE(splitterBox->contentsMargins(), QMargins(8, 8, 8, 8));
    QCOMPARE(central->itemAt(2)->widget(), p.buttons);
    // Only the middle item has a stretch factor, so extra height goes to the splitter while the
    // banner and the buttons keep theirs.
    QCOMPARE(central->stretch(0), 0);
    QCOMPARE(central->stretch(1), 1);
    QCOMPARE(central->stretch(2), 0);
    QCOMPARE(p.splitter->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(p.buttons->contentsMargins(), QMargins(8, 8, 8, 8));
    QCOMPARE(p.buttons->standardButtons(), QDialogButtonBox::Close | QDialogButtonBox::Help);

    QCOMPARE(p.splitter->orientation(), Qt::Horizontal);
    QCOMPARE(p.splitter->count(), 2);
    QWidget *left = p.splitter->widget(0);
    QCOMPARE(p.splitter->widget(1), p.tools);
    auto *leftLayout = qobject_cast<QVBoxLayout *>(left->layout());
    QVERIFY(leftLayout);
    QCOMPARE(leftLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(leftLayout->count(), 2);
    QCOMPARE(leftLayout->itemAt(0)->widget(), p.categories);
    QCOMPARE(leftLayout->itemAt(1)->widget(), p.filter);
    QCOMPARE(p.filter->placeholderText(), QStringLiteral("Filter"));
    QVERIFY(p.filter->isClearButtonEnabled());

    // Both lists are painted in the palette's Midlight colour, without a frame.
    const QColor midlight = QApplication::palette().color(QPalette::Midlight);
    // The casts give both pointers one type, without which the braced list could not be deduced.
    for (QListWidget *list : {static_cast<QListWidget *>(p.categories), static_cast<QListWidget *>(p.tools)}) {
        QCOMPARE(list->palette().color(QPalette::Base), midlight);
        QCOMPARE(list->palette().color(QPalette::Window), midlight);
        QCOMPARE(list->frameShape(), QFrame::NoFrame);
    }

    // Gathers the keys of every shortcut in the window, at whatever depth, while checking that
    // each has the window or the filter field as its parent.
    QList<QKeySequence> keys;
    for (QShortcut *shortcut : window.findChildren<QShortcut *>()) {
        // Down in the filter field is the field's own.
        QCOMPARE(shortcut->context(), shortcut->parent() == p.filter ? Qt::WidgetShortcut : Qt::WindowShortcut);
        QVERIFY(shortcut->parent() == &window || shortcut->parent() == p.filter);
        keys << shortcut->key();
    }
    // Compared as sets because the order in which findChildren() meets the shortcuts does not
    // matter here.
    QCOMPARE(QSet<QKeySequence>(keys.begin(), keys.end()),
             QSet<QKeySequence>({QKeySequence(QKeySequence::HelpContents), QKeySequence(QKeySequence::Find),
                                 QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_Down)}));
    // A set hides duplicates, so the count is checked as well. Two shortcuts on the same key would
    // pass the comparison above, yet Qt would treat the key as ambiguous and activate neither
    // normally.
    QCOMPARE(keys.size(), 4);

    // The window is never narrower than the banner.
    QVERIFY(window.minimumSizeHint().width() >= 322);
}

void TestMainWindow::extraWidthGoesToTheTools()
{
    MainWindow window;
    const Parts p = parts(window);
    window.resize(900, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Read only once the window is exposed, when the layout has given the panes their real sizes.
    const QList<int> before = p.splitter->sizes();
    window.resize(1300, 600);
    // A resize may reach the window later than the call, so this waits for the new width before
    // the sizes are read again.
    QTRY_COMPARE(window.width(), 1300);
    const QList<int> after = p.splitter->sizes();
    QCOMPARE(after.at(0), before.at(0));
    // All 400 pixels gained, 1300 - 900, must land in the second pane; the first must not move by
    // even one.
    QCOMPARE(after.at(1), before.at(1) + 400);
}

// Laid out right to left, the window is the mirror image of itself laid out
// left to right: every pane keeps its size and its distance from the edges.
void TestMainWindow::mirroredRightToLeft()
{
    const int width = 900;
    QList<QRect> places[2];
    // The layout direction belongs to the whole application, and a failed check returns from the
    // middle of the loop. The guard puts it back on every way out, so later tests do not run
    // mirrored.
    auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QApplication::setLayoutDirection(direction);
        MainWindow window;
        window.resize(width, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const Parts p = parts(window);
        QCOMPARE(p.splitter->isRightToLeft(), direction == Qt::RightToLeft);
        // Handle 1 is the one between the two panes; QSplitter keeps handle 0 hidden.
        const QWidgetList panes{p.splitter->widget(0), p.categories, p.filter, p.tools, p.splitter->handle(1)};
        // The comparison is used as an index: false puts left-to-right places in places[0], true
        // puts right-to-left ones in places[1]. Both lists are filled in the order of panes, so
        // equal indexes mean the same pane.
        for (QWidget *pane : panes)
            places[direction == Qt::RightToLeft] << QRect(pane->mapTo(&window, QPoint()), pane->size());
    }
    // QSplitter puts mirrored panes one pixel right of their mirror place.
    for (int i = 0; i < places[0].size(); ++i) {
        const QRect ltr = places[0].at(i);
        // The distance from the left edge becomes the distance from the right one. A pane at x = 8
        // that is 200 wide must be found at 900 - 8 - 200 = 692, with the same y and size.
        const QRect mirrored(width - ltr.x() - ltr.width(), ltr.y(), ltr.width(), ltr.height());
        const QRect rtl = places[1].at(i);
        QVERIFY2(rtl == mirrored || rtl == mirrored.translated(1, 0),
                 qPrintable(QStringLiteral("pane %1 at %2,%3 %4x%5, not at x=%6").arg(i).arg(rtl.x()).arg(rtl.y())
                                .arg(rtl.width()).arg(rtl.height()).arg(mirrored.x())));
    }
}

void TestMainWindow::categoriesReachTheTools()
{
    MainWindow window;
    const Parts p = parts(window);
    window.setEntries(catalogue);
    // The tools of the first category are shown although no row is current yet, which the next
    // check confirms with -1.
    QCOMPARE(captions(*p.tools), QStringList({"Printer", "Network Card"}));
    QCOMPARE(p.categories->currentRow(), -1);

    // Choosing a row leaves the filter field as the user left it.
    p.filter->setText("wa");
    // A partial selection is the probe: rewriting the field's text when the row changes would lose
    // it, even if the text stayed the same.
    p.filter->setSelection(0, 1);
    p.categories->setCurrentRow(1);
    QCOMPARE(captions(*p.tools), QStringList({"Firewall"}));
    QCOMPARE(p.filter->selectedText(), QStringLiteral("w"));
}

void TestMainWindow::filterFlow()
{
    MainWindow window;
    const Parts p = parts(window);
    QVERIFY(shownWith(window, catalogue));
    p.filter->setFocus();

    // Counts each change of the text across the whole test: two typed letters, the inserted e,
    // undo, redo and clear make the 6 expected at the end.
    QSignalSpy textChanges(p.filter, SIGNAL(textChanged(QString)));
    QTest::keyClicks(p.filter, "nt");
    QCOMPARE(textChanges.count(), 2);
    // Of the three tools only Printer contains "nt", so the Network row disappears altogether.
    QCOMPARE(rows(*p.categories), QStringList({"Hardware=Printer"}));
    QCOMPARE(captions(*p.tools), QStringList({"Printer"}));

    // Typing in the middle edits there, and the field keeps its history.
    p.filter->setCursorPosition(1);
    // Inserting at position 1 turns "nt" into "net" and leaves the cursor at 2. Had the window
    // written the text back with setText(), the cursor would be at the end and the undo history
    // gone.
    QTest::keyClick(p.filter, Qt::Key_E);
    QCOMPARE(p.filter->text(), QStringLiteral("net"));
    QCOMPARE(p.filter->cursorPosition(), 2);
    QVERIFY(p.filter->isUndoAvailable());
    QVERIFY(p.filter->isModified());
    QCOMPARE(rows(*p.categories), QStringList({"Hardware=Network Card", "Network=Firewall"}));
    QCOMPARE(captions(*p.tools), QStringList({"Network Card"}));

    // Undo is a text change like any other: the lists follow it.
    QTest::keyClick(p.filter, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(p.filter->text(), QStringLiteral("nt"));
    QCOMPARE(rows(*p.categories), QStringList({"Hardware=Printer"}));
    QTest::keyClick(p.filter, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(p.filter->text(), QStringLiteral("net"));

    // The clear button is a text change like any other.
    QToolButton *clear = p.filter->findChild<QToolButton *>();
    QVERIFY(clear);
    clear->click();
    QCOMPARE(p.filter->text(), QString());
    QCOMPARE(rows(*p.categories), QStringList({"Hardware=Printer,Network Card", "Network=Firewall"}));
    QCOMPARE(captions(*p.tools), QStringList({"Printer", "Network Card"}));
    QCOMPARE(textChanges.count(), 6);
}

// Edits as a user makes them: each row is typed text, then a key, then more
// text; the field must read as in any line edit, with the cursor where the
// user put it.
void TestMainWindow::emptyGrid_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("tools");
    QTest::addColumn<QString>("emptyText"); // when no tool is shown

    // The empty category stands first, so without a filter it is the one shown. With "empt" its
    // name matches but it has no tool to offer, and the message must then speak of the filter, not
    // of the category.
    QTest::newRow("empty category first") << "" << QStringList() << "No tools in this category";
    QTest::newRow("nothing matches") << "zzqx" << QStringList() << "No tools match \"zzqx\"";
    QTest::newRow("only the empty category matches") << "empt" << QStringList() << "No tools match \"empt\"";
    QTest::newRow("a tool matches") << "fire" << QStringList{"Firewall"} << "";
}

// The entry list says why it is empty: no tool matches the filter, or the
// category has none.
void TestMainWindow::emptyGrid()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, tools);
    QFETCH(QString, emptyText);

    MainWindow window;
    const Parts p = parts(window);
    // Puts a category without tools ahead of the usual catalogue, so that it is the first row.
    QVERIFY(shownWith(window, AppEntryList{category("Empty", "Empty")} + catalogue));
    QTest::keyClicks(p.filter, filter);
    QCOMPARE(captions(*p.tools), tools);
    // The row that finds a tool leaves this column empty, and its message is then not compared at
    // all.
    if (!emptyText.isEmpty())
        QCOMPARE(p.tools->emptyText(), emptyText);
}

void TestMainWindow::filterEditing_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");

    // Traced by cursor: Home puts it at 0 and "ne" moves it to 2; one step left from the end of
    // "netwok" is 5, and "r" makes it 6; a word left in "net card" goes from 8 to 4, and "w" makes
    // it 5. The casts to int are needed because the streamed type must be that of the column.
    QTest::newRow("insert at the start") << "twork" << int(Qt::Key_Home) << 0 << "ne" << "network" << 2;
    QTest::newRow("insert after a left arrow") << "netwok" << int(Qt::Key_Left) << 0 << "r" << "network" << 6;
    QTest::newRow("word left, then type") << "net card" << int(Qt::Key_Left) << int(Qt::ControlModifier) << "w"
                                          << "net wcard" << 5;
}

void TestMainWindow::filterEditing()
{
    QFETCH(QString, first);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, then);
    QFETCH(QString, text);
    QFETCH(int, cursor);

    MainWindow window;
    const Parts p = parts(window);
    QVERIFY(shownWith(window, catalogue));
    p.filter->setFocus();

    QTest::keyClicks(p.filter, first);
    QTest::keyClick(p.filter, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTest::keyClicks(p.filter, then);
    QCOMPARE(p.filter->text(), text);
    QCOMPARE(p.filter->cursorPosition(), cursor);
}

void TestMainWindow::keyboard()
{
    MainWindow window;
    const Parts p = parts(window);
    window.setEntries(catalogue);
    window.show();
    // A focus widget is reported only for the active window, so being visible is not enough for
    // this test.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The categories have the focus first; Tab goes on to the filter, the
    // icons, the two buttons and round to the categories again.
    QTRY_COMPARE(QApplication::focusWidget(), p.categories);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.filter);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.tools);
    const auto *box = window.findChild<QDialogButtonBox *>();
    QVERIFY(box);
    // A set, because the order of the buttons in a QDialogButtonBox depends on the platform's
    // style.
    QSet<QWidget *> buttons;
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        buttons << QApplication::focusWidget();
    }
    QCOMPARE(buttons, QSet<QWidget *>({box->button(QDialogButtonBox::Close), box->button(QDialogButtonBox::Help)}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.categories);

    // The platform's Find key goes to the filter field and selects its text,
    // from wherever the focus is.
    p.filter->setText("Net");
    p.filter->deselect();
    for (QWidget *from : {static_cast<QWidget *>(p.tools), static_cast<QWidget *>(p.filter)}) {
        from->setFocus();
        // Moving the cursor also drops the selection left by the previous pass, so each pass shows
        // that the key itself selects the text.
        p.filter->setCursorPosition(1);
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Find);
        QCOMPARE(QApplication::focusWidget(), p.filter);
        QCOMPARE(p.filter->selectedText(), QStringLiteral("Net"));
    }
    QCOMPARE(p.filter->text(), QStringLiteral("Net"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

void TestMainWindow::filterKeys_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("started"); // the tool started, if any
    QTest::addColumn<bool>("toTools");    // the focus on the first tool

    // Return starts a tool only if it is the single one found over all categories. Modem is listed
    // in two rows but is one tool, so it starts; "card" finds Sound Card in one row and Card
    // Reader in the other, so neither does. "printer" finds Print Server too, through its comment.
    QTest::newRow("one tool found: Return starts it") << "fire" << int(Qt::Key_Return) << "Firewall" << false;
    QTest::newRow("the keypad's Enter") << "fire" << int(Qt::Key_Enter) << "Firewall" << false;
    QTest::newRow("one tool in two rows") << "modem" << int(Qt::Key_Return) << "Modem" << false;
    QTest::newRow("one shown, another in the next row") << "card" << int(Qt::Key_Return) << "" << true;
    QTest::newRow("two found: Return to the first") << "printer" << int(Qt::Key_Return) << "" << true;
    QTest::newRow("no filter: Return to the first") << "" << int(Qt::Key_Return) << "" << true;
    QTest::newRow("nothing found") << "zzz" << int(Qt::Key_Return) << "" << false;
    QTest::newRow("Down to the first tool") << "fire" << int(Qt::Key_Down) << "" << true;
}

// From typing to starting: Return in the filter field starts the one tool
// found, else it goes to the tools, as Down does.
void TestMainWindow::filterKeys()
{
    QFETCH(QString, filter);
    QFETCH(int, key);
    QFETCH(QString, started);
    QFETCH(bool, toTools);

    // Declared before the window so that it is destroyed after it; the directory and the launch
    // record are removed at the end of each row.
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString launches = tmp.filePath("launches");
    auto startable = [&launches](const char *name, const char *groups, const char *comment) {
        AppEntry e = tool(name, groups, {{"Comment", comment}});
        // Starting the tool appends its name as a line to the file. Because it appends, a tool
        // started twice leaves two lines and fails the comparison.
        e.insert("Exec", QString("/bin/sh -c \"echo %1 >> '%2'\"").arg(name, launches));
        return e;
    };
    MainWindow window;
    const Parts p = parts(window);
    QVERIFY(shownWith(window, {category("Hardware", "Hardware"), category("Network", "Network"),
                               startable("Printer", "Hardware", "Prints pages"),
                               startable("Sound Card", "Hardware", ""),
                               startable("Modem", "Hardware;Network", "Dials out"),
                               startable("Firewall", "Network", ""),
                               startable("Print Server", "Network", "Shares a printer"),
                               startable("Card Reader", "Network", "")}));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    p.filter->setFocus();
    QTest::keyClicks(p.filter, filter);
    QTest::keyClick(p.filter, Qt::Key(key));

    // Reads the record afresh on each call, as the wait below needs. Until a tool has run the file
    // does not exist, and that counts as an empty list.
    auto launched = [&launches]() {
        QFile file(launches);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
                                              : QStringList();
    };
    // With nothing expected, the comparison below would succeed at its first look. The pause gives
    // an unwanted start time to leave its line.
    if (started.isEmpty())
        QTest::qWait(500);
    // Polls, since the started shell runs as a process of its own and writes its line some time
    // after the key.
    QTRY_COMPARE(launched(), started.isEmpty() ? QStringList() : QStringList{started});
    QCOMPARE(QApplication::focusWidget(), toTools ? static_cast<QWidget *>(p.tools) : p.filter);
    if (toTools)
        QCOMPARE(p.tools->currentRow(), 0);
    QCOMPARE(p.filter->text(), filter);
}

void TestMainWindow::closeButton()
{
    MainWindow window;
    const Parts p = parts(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    p.buttons->button(QDialogButtonBox::Close)->click();
    QVERIFY(!window.isVisible());
}

void TestMainWindow::settings()
{
    // A window that fits the offscreen screen (800 x 600): stored sizes
    // wider than the screen are not restored.
    QByteArray windowState, splitterState;
    {
        MainWindow window;
        window.resize(760, 560);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window's 760 pixels less two margins of 8 leave 744, here asked for as 300 + 444;
        // the handle's width still has to come out of that.
        parts(window).splitter->setSizes({300, 444});
        // Both states are taken while the window lives, as the reference for what its destruction
        // at the end of this block must store.
        windowState = window.saveState(0);
        splitterState = parts(window).splitter->saveState();
        // Nothing is written before the window goes.
        QCOMPARE(QSettings().allKeys(), QStringList());
    }
    QSettings settings;
    QCOMPARE(settings.value("WindowState").toByteArray(), windowState);
    QCOMPARE(settings.value("SplitterState").toByteArray(), splitterState);

    {
        MainWindow window;
        window.resize(760, 560);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // value(0) gives 0 for an empty list instead of asserting, so a splitter without panes
        // fails the comparison and does not end the program.
        QCOMPARE(parts(window).splitter->sizes().value(0), 300);
    }

    // Bytes that cannot be restored are ignored.
    settings.setValue("SplitterState", QByteArray("garbage"));
    settings.setValue("WindowState", QByteArray("garbage"));
    MainWindow window;
    window.resize(1000, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(parts(window).splitter->count(), 2);
    // 300 is the width the earlier windows had, so finding it here would mean that something of
    // the old state had survived the unreadable bytes.
    QVERIFY(parts(window).splitter->sizes().value(0) != 300);
}

void TestMainWindow::craftedSplitterState_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<bool>("restored");

    // The real width of the desktop, so that 200 + width is too wide on whatever screen the test
    // runs.
    const int width = QApplication::desktop()->width();
    QTest::newRow("as saved") << splitterState({200, 400}, 5, Qt::Horizontal) << true;
    // QSplitter takes a handle width of -1 as "use the style's", so it is the one negative width
    // that is accepted; -7 is not.
    QTest::newRow("the style's handle") << splitterState({200, 400}, -1, Qt::Horizontal) << true;
    // Only 1 (horizontal) and 2 (vertical) are single orientations. -255 has 1 as its lowest byte
    // and 3 is both flags together, so a check that looked at one byte or one bit would let them
    // through.
    QTest::newRow("orientation -255") << splitterState({200, 400}, 5, -255) << false;
    QTest::newRow("orientation 0") << splitterState({200, 400}, 5, 0) << false;
    QTest::newRow("orientation 3") << splitterState({200, 400}, 5, 3) << false;
    QTest::newRow("handle 1000 wide") << splitterState({200, 400}, 1000, Qt::Horizontal) << false;
    QTest::newRow("negative handle") << splitterState({200, 400}, -7, Qt::Horizontal) << false;
    QTest::newRow("wider than the screen") << splitterState({200, width}, 5, Qt::Horizontal) << false;
    QTest::newRow("negative size") << splitterState({200, -400}, 5, Qt::Horizontal) << false;
    // Of the 31 bytes the first 24 end inside the handle width, whose four bytes start at offset
    // 21, so neither it nor the orientation can be read in full.
    QTest::newRow("cut before the orientation") << splitterState({200, 400}, 5, Qt::Horizontal).left(24)
                                                << false;
}

// A stored splitter state is applied only when it is one a user can have
// left; otherwise the splitter keeps its own orientation, handle and sizes.
void TestMainWindow::craftedSplitterState()
{
    QFETCH(QByteArray, state);
    QFETCH(bool, restored);

    // Has to come before the window is built, which is then made with this state already in the
    // store.
    QSettings().setValue("SplitterState", state);
    MainWindow window;
    window.resize(1000, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSplitter *splitter = parts(window).splitter;
    QCOMPARE(splitter->orientation(), Qt::Horizontal);
    QVERIFY2(splitter->handleWidth() < 32, QByteArray::number(splitter->handleWidth()).constData());
    // Checks both ways at once: an accepted state must give the first pane exactly 200, and a
    // refused one must not. The window's default width for that pane must therefore stay different
    // from 200, or the refused rows would fail.
    QCOMPARE(splitter->sizes().value(0) == 200, restored);
}

// The moc output is included after this because the Q_OBJECT class is defined in a source file and
// not in a header.
ZEM_UI_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
