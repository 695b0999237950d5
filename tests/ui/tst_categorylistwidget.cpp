/*
 * Feeds a CategoryListWidget small made-up catalogues of desktop entries and checks the category
 * rows it builds from them, the tools it files under each row and the signals it sends about them.
 * Entries go in through setEntries, applyFilter narrows them, and rows() reads the outcome back as
 * "label=member,member" strings that a test table can compare. Further tests look at the data and
 * tooltips stored on the items, at the order of currentCategoryChanged signals, and at the
 * widget's independence from the caller's list. Each test makes its own widget, so the tests can
 * run in any order; within announcements() the steps build on one another.
 */
#include "categorylistwidget.h"
#include "uitest.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QToolTip>

using namespace uitest;

// addColumn and QFETCH pass table values through QVariant, so the list type has to be known to
// Qt's meta-type system.
Q_DECLARE_METATYPE(AppEntryList)

class TestCategoryListWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsAndMembers_data();
    void rowsAndMembers();
    void rowData();
    void hoverToolTip_data();
    void hoverToolTip();
    void announcements();
    void copiesTheCatalogue();
};

void TestCategoryListWidget::rowsAndMembers_data()
{
    QTest::addColumn<AppEntryList>("catalogue");
    // A null string means that applyFilter is not called, so the row checks what setEntries alone
    // has built.
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty catalogue") << AppEntryList() << QString() << QStringList();

    // z1 stands before its category Zeta and is still filed there: membership does not depend on
    // whether the tool or the category comes first.
    QTest::newRow("catalogue order, members in catalogue order, empty rows kept")
        << AppEntryList{tool("z1", "Z"), category("Zeta", "Z"), tool("a1", "A"), category("Alpha", "A"),
                        tool("z2", "Z"), category("Empty", "E")}
        << QString() << QStringList{"Zeta=z1,z2", "Alpha=a1", "Empty="};

    // A tool's group value is split at ";" and each part files the tool once, so
    // "Hardware;Hardware" lists Twice two times. "hardware" differs in case and "Sound" has no
    // category, so those two tools appear nowhere.
    QTest::newRow("several groups, a group twice, exact group names")
        << AppEntryList{category("Hardware", "Hardware"), category("Network", "Network"),
                        tool("Both", "Hardware;Network"), tool("Twice", "Hardware;Hardware"),
                        tool("Lower", "hardware"), tool("Nowhere", "Sound")}
        << QString() << QStringList{"Hardware=Both,Twice,Twice", "Network=Both"};

    // Only a part that is exactly the mark, in both keys, makes a category.
    AppEntry onlyCategories = tool("OnlyCategories", "Hardware");
    onlyCategories.insert("Categories", "X-SuSE-YaST");
    AppEntry lowerCase = tool("LowerCase", "Hardware", {{"OnlyShowIn", "x-suse-yast"}, {"Categories", "x-suse-yast"}});
    // The parts are compared without trimming, so a blank before or after the mark leaves this
    // entry a tool.
    AppEntry blank = tool("Blank", "Hardware", {{"OnlyShowIn", " X-SuSE-YaST"}, {"Categories", "X-SuSE-YaST "}});
    // Trailing shows the opposite case: the mark counts with a ";" after it and as one part among
    // several. No tool names its group Extra, so its row stays empty.
    QTest::newRow("category marks")
        << AppEntryList{category("Hardware", "Hardware"), onlyCategories, lowerCase, blank,
                        category("Trailing", "Extra", {{"OnlyShowIn", "X-SuSE-YaST;"},
                                                      {"Categories", "Settings;X-SuSE-YaST;"}})}
        << QString() << QStringList{"Hardware=OnlyCategories,LowerCase,Blank", "Trailing="};

    // The program's own entry is known by the file name of its command, whatever the arguments,
    // directory or quotes around it. The name must match whole and in case, so zempanel-helper and
    // Zempanel stay.
    QTest::newRow("own entry left out")
        << AppEntryList{category("Hardware", "Hardware"),
                        tool("Self", "Hardware", {{"Exec", "zempanel"}}),
                        tool("SelfArgs", "Hardware", {{"Exec", "zempanel --x"}}),
                        tool("Absolute", "Hardware", {{"Exec", "/usr/bin/zempanel"}}),
                        tool("Quoted", "Hardware", {{"Exec", "\"/opt/zem/bin/zempanel\" %U"}}),
                        tool("Helper", "Hardware", {{"Exec", "zempanel-helper"}}),
                        tool("Capital", "Hardware", {{"Exec", "Zempanel"}})}
        << QString() << QStringList{"Hardware=Helper,Capital"};

    const AppEntryList duplicates{category("First", "Hardware"), tool("Mouse", "Hardware"),
                                  category("Second", "Hardware"), tool("Keyboard", "Hardware")};
    // Mouse stands before Second in the catalogue and still goes there, so the rows must be known
    // before any tool is filed.
    QTest::newRow("same group twice: the later row takes all")
        << duplicates << QString() << QStringList{"First=", "Second=Mouse,Keyboard"};
    QTest::newRow("same group twice, filtered: the empty row goes")
        << duplicates << "mouse" << QStringList{"Second=Mouse"};
    // First has no members but is kept because its label matches; Second goes, as neither its
    // label nor its tools contain the word.
    QTest::newRow("same group twice, filter on the first row's name")
        << duplicates << "first" << QStringList{"First="};

    // The tool's value is split into Hardware and Network, while the category's value is taken
    // whole, so neither part equals "Hardware;Network".
    QTest::newRow("a group value with ; never receives members")
        << AppEntryList{category("Both", "Hardware;Network"), tool("Card", "Hardware;Network")}
        << QString() << QStringList{"Both="};

    AppEntry ungrouped = tool("NoKey", "");
    ungrouped.remove("X-SuSE-YaST-Group");
    AppEntry misc = category("Misc", "");
    misc.remove("X-SuSE-YaST-Group");
    // A missing group key counts as an empty one, for categories and tools alike. "Hardware;"
    // splits into "Hardware" and an empty part, which files Trailing under both rows.
    QTest::newRow("the empty group name")
        << AppEntryList{misc, category("Hardware", "Hardware"), ungrouped, tool("EmptyValue", ""),
                        tool("Trailing", "Hardware;")}
        << QString() << QStringList{"Misc=NoKey,EmptyValue,Trailing", "Hardware=Trailing"};

    // Deleted entries and those whose program is not installed are left
    // out; the keys that only steer menus are not looked at.
    QTest::newRow("gone or not installed")
        << AppEntryList{category("Hardware", "Hardware"),
                        tool("Hidden", "Hardware", {{"Hidden", "true"}}),
                        tool("NotHidden", "Hardware", {{"Hidden", "false"}}),
                        tool("MissingAbsolute", "Hardware", {{"TryExec", "/usr/bin/zem-no-such-program"}}),
                        tool("MissingOnPath", "Hardware", {{"TryExec", "zem-no-such-program"}}),
                        tool("Directory", "Hardware", {{"TryExec", "/usr/bin"}}),
                        tool("Absolute", "Hardware", {{"TryExec", "/bin/sh"}}),
                        tool("OnPath", "Hardware", {{"TryExec", "sh"}}),
                        tool("NoDisplay", "Hardware", {{"NoDisplay", "true"}}),
                        tool("ElsewhereOnly", "Hardware", {{"OnlyShowIn", "zem-no-desktop;"}}),
                        tool("NotHere", "Hardware", {{"NotShowIn", "XFCE;GNOME;KDE;"}})}
        << QString() << QStringList{"Hardware=NotHidden,Absolute,OnPath,NoDisplay,ElsewhereOnly,NotHere"};

    // Printer carries "network" in its comment alone and "netcfg" in its command alone, so the
    // filters below can tell which field was searched.
    const AppEntryList tools{category("Hardware", "Hardware"), category("Network", "Network"),
                             tool("Printer", "Hardware", {{"Comment", "network printer"}, {"Exec", "netcfg"}}),
                             tool("Network Settings", "Hardware"), tool("Firewall", "Network")};
    QTest::newRow("no filter") << tools << QString()
                               << QStringList{"Hardware=Printer,Network Settings", "Network=Firewall"};
    // A row found by its label shows all its members; tools found by name
    // come before those found by their comment; the command is not searched.
    QTest::newRow("filter ignores case, names first, a label keeps all")
        << tools << "NET" << QStringList{"Hardware=Network Settings,Printer", "Network=Firewall"};
    // A lone blank is text to look for, not an absent filter, and it is sought in names: Printer's
    // comment contains a blank too, yet Printer is left out.
    QTest::newRow("filter of one blank") << tools << " " << QStringList{"Hardware=Network Settings"};
    // No name has a blank after "Settings", so the filter finds the tool only if its outer blanks
    // are dropped.
    QTest::newRow("blanks around a word") << tools << " settings " << QStringList{"Hardware=Network Settings"};
    // Each word is sought by itself and all must be found. Printer's comment has both in the other
    // order; Network Settings and the label Network have just one of them.
    QTest::newRow("words in any order") << tools << "printer network" << QStringList{"Hardware=Printer"};
    QTest::newRow("filter in the middle of a name") << tools << "wal" << QStringList{"Network=Firewall"};
    QTest::newRow("the command is not searched") << tools << "netcfg" << QStringList();
    QTest::newRow("filter matching nothing") << tools << "zzz" << QStringList();

    // A desktop's settings tools, their keys as shipped.
    const AppEntryList desktop{
        category("Hardware", "Hardware"), category("Look and feel", "Look"),
        tool("Display", "Hardware", {{"Comment", "Arrange the screens"}, {"Keywords", "resolution;monitors;"}}),
        tool("Monitor Tweaks", "Hardware"),
        tool("Appearance", "Look", {{"Keywords", "theme;icons;fonts;"}}),
        tool("Wallpaper", "Look", {{"Comment", "Choose the background and how the desktop looks"}})};
    // Display matches through its keyword "monitors" and comes second, although it stands first in
    // the catalogue.
    QTest::newRow("a keyword finds the tool; a name match first")
        << desktop << "monitor" << QStringList{"Hardware=Monitor Tweaks,Display"};
    QTest::newRow("a category's label keeps all its tools")
        << desktop << "hardware" << QStringList{"Hardware=Display,Monitor Tweaks"};
    // The label keeps both tools. "looks" in its comment moves Wallpaper ahead of Appearance,
    // which does not match by itself.
    QTest::newRow("a label, its matching tools first")
        << desktop << "look" << QStringList{"Look and feel=Wallpaper,Appearance"};
    QTest::newRow("a comment") << desktop << "background" << QStringList{"Look and feel=Wallpaper"};
}

void TestCategoryListWidget::rowsAndMembers()
{
    QFETCH(AppEntryList, catalogue);
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);

    CategoryListWidget list(nullptr);
    list.setEntries(catalogue);
    if (!filter.isNull())
        list.applyFilter(filter);
    QCOMPARE(rows(list), expected);

    // The members are the whole entries, not just their names.
    for (int i = 0; i < list.count(); ++i) {
        // For a row without members the role holds nothing; toList() then gives an empty list and
        // the loop body is skipped.
        for (const QVariant &member : list.item(i)->data(Qt::UserRole + 1).toList())
            QVERIFY(catalogue.contains(member.toMap()));
    }
}

void TestCategoryListWidget::rowData()
{
    const AppEntry hardware = category("Hardware", "Hardware", {{"Comment", "Devices"}, {"Icon", "no-such-icon"}});
    // The comment is empty and no tool below belongs to this group, so this one row serves both
    // checks for absent data at the end.
    const AppEntry network = category("Network", "Network", {{"Comment", ""}});
    CategoryListWidget list(nullptr);
    list.setEntries({hardware, network, tool("Printer", "Hardware")});

    QCOMPARE(list.count(), 2);
    QCOMPARE(list.item(0)->data(Qt::UserRole).toMap(), hardware);
    QCOMPARE(list.item(0)->toolTip(), QStringLiteral("Devices"));
    QCOMPARE(list.item(1)->data(Qt::UserRole).toMap(), network);
    // An empty comment sets no tooltip, and a row without members has no list.
    QVERIFY(!list.item(1)->data(Qt::ToolTipRole).isValid());
    QVERIFY(!list.item(1)->data(Qt::UserRole + 1).isValid());
}

void TestCategoryListWidget::hoverToolTip_data()
{
    QTest::addColumn<QString>("comment"); // empty: none shown
    QTest::newRow("plain") << "Printers, scanners and mice";
    QTest::newRow("looks like markup") << "<b>Bold</b> <img src=\"/nonexistent/zem-tooltip.png\"> &lt;";
    // Drawn as rich text, the double blank and the line break would collapse and the tag would
    // become a break, so this text shows any such conversion.
    QTest::newRow("lines and blanks") << "first  line\n<br>second";
    QTest::newRow("none") << "";
}

// A row's comment shows on hovering it, as it is written.
void TestCategoryListWidget::hoverToolTip()
{
    QFETCH(QString, comment);
    CategoryListWidget list(nullptr);
    // The temporary UTF-8 bytes live until the end of the statement, so the pointer is valid for
    // the whole call.
    list.setEntries({category("Hardware", "Hardware", {{"Comment", comment.toUtf8().constData()}})});
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // A text that looks like markup would be drawn as rich text.
    QCOMPARE(hoverFirstItem(list), comment);
    // The row's own tooltip stays the comment, for assistive technology too.
    QCOMPARE(list.item(0)->toolTip(), comment);
}

void TestCategoryListWidget::announcements()
{
    const AppEntryList catalogue{category("Hardware", "Hardware"), category("Network", "Network"),
                                 tool("Printer", "Hardware"), tool("Mouse", "Hardware"), tool("Firewall", "Network")};
    CategoryListWidget list(nullptr);
    // The spy has to exist before setEntries, or the announcement made while the list is first
    // filled would be missed.
    QSignalSpy spy(&list, SIGNAL(currentCategoryChanged(QVariantList)));
    // Returns the member names of each signal since the last call, oldest first, and empties the
    // spy, so each check sees just the step before it.
    auto announced = [&spy]() {
        QList<QStringList> result;
        for (const QList<QVariant> &args : qAsConst(spy))
            result << names(args.at(0).toList());
        spy.clear();
        return result;
    };
    using Seq = QList<QStringList>;

    // The first row is announced but not made current.
    list.setEntries(catalogue);
    // One signal, without an empty one before it, because there was no current row to clear.
    QCOMPARE(announced(), Seq({{"Printer", "Mouse"}}));
    QCOMPARE(list.currentRow(), -1);

    list.setCurrentRow(1);
    QCOMPARE(announced(), Seq({{"Firewall"}}));

    // Clearing the current row announces "nothing" before the first row.
    list.applyFilter(QString());
    QCOMPARE(announced(), Seq({{}, {"Printer", "Mouse"}}));
    // With no current row, choosing row 0 below is a real change, even though its members have
    // just been announced.
    QCOMPARE(list.currentRow(), -1);
    QVERIFY(list.selectedItems().isEmpty());

    // Choosing the first row after a rebuild announces it again.
    list.setCurrentRow(0);
    QCOMPARE(announced(), Seq({{"Printer", "Mouse"}}));

    // A first row found by its own label announces all its members.
    list.applyFilter("network");
    QCOMPARE(announced(), Seq({{}, {"Firewall"}}));
    QCOMPARE(rows(list), QStringList({"Network=Firewall"}));

    list.applyFilter("mous");
    // The last filter left no current row, so this time no empty announcement comes first.
    QCOMPARE(announced(), Seq({{"Mouse"}}));

    // No rows left: a single empty announcement.
    list.applyFilter("zzz");
    QCOMPARE(announced(), Seq({{}}));
    QCOMPARE(list.count(), 0);

    // A click on a row announces it, as keyboard navigation does.
    list.applyFilter(QString());
    list.show();
    // Waiting here lets anything the focus change announces arrive before it is discarded, so that
    // it cannot mix with the click's result.
    QVERIFY(QTest::qWaitForWindowActive(&list));
    announced();   // taking the focus may make the first row current
    // Item views take mouse events on their viewport, and visualItemRect gives its rectangle in
    // viewport coordinates.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
    QCOMPARE(announced(), Seq({{"Firewall"}}));
    // The click made row 1 current, so Up leads to row 0.
    QTest::keyClick(&list, Qt::Key_Up);
    QCOMPARE(announced(), Seq({{"Printer", "Mouse"}}));
}

void TestCategoryListWidget::copiesTheCatalogue()
{
    AppEntryList catalogue{category("Hardware", "Hardware"), tool("Printer", "Hardware")};
    CategoryListWidget list(nullptr);
    list.setEntries(catalogue);
    // Filtering first means that clearing the filter later must bring rows back from stored
    // entries, after the caller's list has changed.
    list.applyFilter("print");
    catalogue[1].insert("Name", "Scanner");
    catalogue.append(category("Network", "Network"));

    // Every rebuild works on the widget's own copy, and setEntries drops the filter.
    list.applyFilter(QString());
    QCOMPARE(rows(list), QStringList({"Hardware=Printer"}));
    // Sets a filter for setEntries to drop. Were it kept, neither the name Scanner nor the label
    // Network would contain "print".
    list.applyFilter("print");
    list.setEntries(catalogue);
    QCOMPARE(rows(list), QStringList({"Hardware=Scanner", "Network="}));
}

ZEM_UI_TEST_MAIN(TestCategoryListWidget)
#include "tst_categorylistwidget.moc"
