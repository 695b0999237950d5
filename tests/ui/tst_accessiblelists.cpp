/*
 * Fills the category and tool lists and reads them back through Qt's accessibility interfaces. A
 * constant catalogue fills the category list; the tool list then gets the tools of one category,
 * taken either from a category item's data or from the signal that a press on the category emits.
 * Package rows come from packageEntries() instead and are compared with what dpkg-query prints.
 * Rows are looked up anew for each check, since a rebuild ends the interfaces of the old ones.
 */
#include "applicationlistwidget.h"
#include "categorylistwidget.h"
#include "uitest.h"

#include "packageentries.h"

#include <QAccessible>
#include <QProcess>
#include <QSignalSpy>

using namespace uitest;

// The lists as assistive technology sees them, without a screen reader: the
// rows' names, descriptions and actions, and rows that go away with a
// rebuild while a client still holds them.

namespace {

// One tool in each category, and a comment on Hardware but none on Network, so that both a filled
// and an empty description can be checked.
const AppEntryList catalogue{category("Hardware", "Hardware", {{"Comment", "Devices attached"}}),
                             category("Network", "Network"),
                             tool("Printer", "Hardware", {{"Comment", "Sets up printers"}}),
                             tool("Firewall", "Network")};

// Null when the list has no interface or no child at that index; the checks for a missing row rely
// on this.
QAccessibleInterface *row(QWidget *list, int index)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
    return iface ? iface->child(index) : nullptr;
}

} // namespace

class TestAccessibleLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rows();
    void packageRows();
    void actions();
    void rebuilt();
};

void TestAccessibleLists::rows()
{
    CategoryListWidget categories(nullptr);
    categories.setEntries(catalogue);
    ApplicationListWidget tools(nullptr);
    // This role holds the category's tools as a QVariantList, the same form in which
    // currentCategoryChanged() delivers them.
    tools.setEntries(categories.item(0)->data(Qt::UserRole + 1).toList());

    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&categories);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->childCount(), 2);
    QCOMPARE(row(&categories, 0)->role(), QAccessible::ListItem);
    QCOMPARE(row(&categories, 0)->text(QAccessible::Name), QStringLiteral("Hardware"));
    QCOMPARE(row(&categories, 0)->text(QAccessible::Description), QStringLiteral("Devices attached"));
    QCOMPARE(row(&categories, 1)->text(QAccessible::Description), QString());
    // Index to row and row to index have to agree, and the row's parent has to be the very same
    // interface object as the list's.
    QCOMPARE(list->indexOfChild(row(&categories, 1)), 1);
    QCOMPARE(row(&categories, 1)->parent(), list);
    QCOMPARE(row(&tools, 0)->text(QAccessible::Name), QStringLiteral("Printer"));
    QCOMPARE(row(&tools, 0)->text(QAccessible::Description), QStringLiteral("Sets up printers"));
    // Hardware has one tool, so index 1 is already past the end.
    QVERIFY(!row(&tools, 1));
}

// A package's row is described as its tool tip describes it: by the
// package's one-line description, as dpkg-query sums it up.
void TestAccessibleLists::packageRows()
{
    // The expected text is asked of dpkg-query itself, as it depends on the machine. The test
    // needs tzdata installed: without it the summary is empty and the test stops below.
    QProcess query;
    query.start("dpkg-query", {"-W", "-f", "${binary:Summary}", "tzdata"});
    QVERIFY(query.waitForFinished(10000));
    const QString summary = QString::fromUtf8(query.readAllStandardOutput());
    QVERIFY(!summary.isEmpty());

    ApplicationListWidget tools(nullptr);
    AppEntryList packages = packageEntries({"tzdata", "zem-not-installed"});
    packages.removeLast(); // the group entry
    QVariantList data;
    for (const AppEntry &package : packages)
        data.append(package);
    tools.setEntries(data);
    QCOMPARE(row(&tools, 0)->text(QAccessible::Name), QStringLiteral("tzdata"));
    QCOMPARE(row(&tools, 0)->text(QAccessible::Description), summary);
    QCOMPARE(row(&tools, 1)->text(QAccessible::Description), QString());
}

void TestAccessibleLists::actions()
{
    CategoryListWidget categories(nullptr);
    categories.setEntries(catalogue);
    QSignalSpy shown(&categories, SIGNAL(currentCategoryChanged(QVariantList)));
    QAccessibleActionInterface *network = row(&categories, 1)->actionInterface();
    QVERIFY(network);
    QCOMPARE(network->actionNames().value(0), QAccessibleActionInterface::pressAction());
    network->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(categories.currentRow(), 1);
    QCOMPARE(shown.size(), 1);
    // A press on row 1 hands over Network's tools, so the one emission carries Firewall and not
    // Printer.
    QCOMPARE(names(shown.at(0).at(0).toList()), QStringList({"Firewall"}));

    // A tool is activated, as by a click (which starts it).
    ApplicationListWidget tools(nullptr);
    tools.setEntries(shown.at(0).at(0).toList());
    QList<QListWidgetItem *> activated;
    connect(&tools, &QListWidget::itemActivated, this, [&activated](QListWidgetItem *item) { activated << item; });
    row(&tools, 0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(activated, QList<QListWidgetItem *>({tools.item(0)}));
    QCOMPARE(tools.currentRow(), 0);
}

void TestAccessibleLists::rebuilt()
{
    CategoryListWidget categories(nullptr);
    categories.setEntries(catalogue);
    // Ids are kept rather than pointers: an id can still be looked up once its interface is gone,
    // while a pointer would dangle.
    const QAccessible::Id first = QAccessible::uniqueId(row(&categories, 0));
    const QAccessible::Id second = QAccessible::uniqueId(row(&categories, 1));

    // The filter rebuilds every row: what a client held is gone, not left
    // pointing at deleted rows.
    categories.applyFilter(QStringLiteral("fire"));
    QVERIFY(!QAccessible::accessibleInterface(first));
    QVERIFY(!QAccessible::accessibleInterface(second));
    // "fire" matches the tool Firewall, so its category Network stays and moves from row 1 to row
    // 0, while Hardware drops out.
    QCOMPARE(QAccessible::queryAccessibleInterface(&categories)->childCount(), 1);
    QCOMPARE(row(&categories, 0)->text(QAccessible::Name), QStringLiteral("Network"));

    // takeItem() gives the item to the caller, hence the delete. This removes a row without a
    // rebuild, and the child count has to follow.
    delete categories.takeItem(0);
    QCOMPARE(QAccessible::queryAccessibleInterface(&categories)->childCount(), 0);
    QVERIFY(!row(&categories, 0));
}

ZEM_UI_TEST_MAIN(TestAccessibleLists)
#include "tst_accessiblelists.moc"
