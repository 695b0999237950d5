// The help window.

#include "zemhelp.h"

#include <QApplication>
#include <QTextDocument>
#include <QTextBlock>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QAbstractTextDocumentLayout>
#include <QTextBrowser>
#include <QWidget>
#include <QtTest>

namespace {

// The visible windows that show help text.
QWidgetList helpWindows()
{
    QWidgetList found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->findChild<QTextBrowser *>(QString(), Qt::FindDirectChildrenOnly))
            found << widget;
    }
    return found;
}

QString helpText(QWidget *window)
{
    return window->findChild<QTextBrowser *>(QString(), Qt::FindDirectChildrenOnly)->toPlainText();
}

} // namespace

// The test framework calls cleanup() after each test function, so each one starts with no help
// window on screen and may count windows from zero.
class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void withoutWidget();
    void secondCallRaisesTheSameWindow();
    void belongsToTheWindowAskedFor();
    void askedForFromTheHelpWindowItself();
    void closedHelpOpensAgain();
    void lookForWidget();
    void doesNotKeepTheProgramRunning();
    void direction_data();
    void direction();
};

void TestHelp::initTestCase()
{
    // As the program's start-up sets them; the help names the settings file.
    QCoreApplication::setOrganizationName(QStringLiteral("zem"));
    // On Unix, QSettings builds its native file name from these two names as
    // organisation/application.conf, hence the "zem/zempanel.conf" that withoutWidget() and
    // direction() look for.
    QCoreApplication::setApplicationName(QStringLiteral("zempanel"));
}

void TestHelp::cleanup()
{
    // The list is a copy made before the loop, so closing windows does not disturb the iteration.
    for (QWidget *window : helpWindows())
        window->close();
    // A deletion asked for with deleteLater() normally waits for an event loop; sending this event
    // type by hand carries it out now, before the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(helpWindows().isEmpty());
}

void TestHelp::withoutWidget()
{
    zemHelpShow(nullptr);
    const QWidgetList windows = helpWindows();
    QCOMPARE(windows.size(), 1);
    QWidget *help = windows.first();
    QVERIFY(!help->parentWidget());
    QVERIFY(!help->isModal());
    QVERIFY(!help->windowTitle().isEmpty());

    // It tells what the program is for and how it is used.
    const QString text = helpText(help);
    // Matching ignores case, so a stem such as "categor" fits "Category" and "categories" alike;
    // the needle doubles as the failure message.
    for (const char *needle : {"categor", "filter", "click", "Packages", "root password", "sudo", "F1", "Esc",
                               "Tab", "Ctrl+F", "Return", "zem/zempanel.conf", "/usr/share/applications", "Look and feel"}) {
        QVERIFY2(text.contains(QLatin1String(needle), Qt::CaseInsensitive), needle);
    }
}

void TestHelp::secondCallRaisesTheSameWindow()
{
    QWidget main;
    main.show();
    zemHelpShow(&main);
    const QWidgetList first = helpWindows();
    QCOMPARE(first.size(), 1);

    zemHelpShow(&main);
    zemHelpShow(&main);
    // The lists hold pointers, so this fails for a second window and also for a new one put in
    // place of the first.
    QCOMPARE(helpWindows(), first);
}

void TestHelp::belongsToTheWindowAskedFor()
{
    QWidget main;
    auto *child = new QWidget(&main);
    main.show();
    // Asked for from a child widget, the help must be parented to the window holding that child,
    // not to the child itself.
    zemHelpShow(child);
    QCOMPARE(helpWindows().size(), 1);
    QWidget *help = helpWindows().first();
    QCOMPARE(help->parentWidget(), &main);
    QVERIFY(help->isWindow());

    // Asked for again from another window, the same help moves there.
    QWidget other;
    other.show();
    zemHelpShow(&other);
    QCOMPARE(helpWindows(), QWidgetList{help});
    QCOMPARE(help->parentWidget(), &other);
    // QWidget::setParent() without flags turns a window into a hidden, embedded child, so a move
    // between parents has to keep the window flag and show the help again.
    QVERIFY(help->isWindow());
    QVERIFY(help->isVisible());
}

void TestHelp::askedForFromTheHelpWindowItself()
{
    QWidget main;
    main.show();
    zemHelpShow(&main);
    // On an empty list value(0) gives a null pointer, which the next check reports, where first()
    // would need an element.
    QWidget *help = helpWindows().value(0);
    QVERIFY(help);

    // F1 pressed while the help window is the active one.
    zemHelpShow(help->findChild<QTextBrowser *>());
    // The browser's own window is the help window, so taking it as the new parent would make the
    // help its own parent; it must stay with main.
    QCOMPARE(helpWindows(), QWidgetList{help});
    QCOMPARE(help->parentWidget(), &main);
}

void TestHelp::closedHelpOpensAgain()
{
    QWidget main;
    main.show();
    zemHelpShow(&main);
    QCOMPARE(helpWindows().size(), 1);
    helpWindows().first()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(helpWindows().isEmpty());

    zemHelpShow(&main);
    QCOMPARE(helpWindows().size(), 1);

    // The window going away takes its help along.
    QPointer<QWidget> help = helpWindows().first();
    {
        // The help opened for main moves to this window, which deletes it as its child at the end
        // of the block; the QPointer then reads null.
        QWidget shortLived;
        shortLived.show();
        zemHelpShow(&shortLived);
    }
    QVERIFY(help.isNull());
    zemHelpShow(&main);
    QCOMPARE(helpWindows().size(), 1);
}

void TestHelp::lookForWidget()
{
    QWidget hidden;
    QCOMPARE(zemHelpLookForWidget(), nullptr);

    QWidget first;
    QWidget second;
    first.show();
    second.show();
    second.activateWindow();
    // Activation is asynchronous on many platforms, so the test waits before it relies on which
    // window is active.
    QVERIFY(QTest::qWaitForWindowActive(&second));
    QCOMPARE(zemHelpLookForWidget(), &second);

    // No active window: a visible one, never the hidden one.
    QApplication::setActiveWindow(nullptr);
    QCOMPARE(QApplication::activeWindow(), nullptr);
    QWidget *found = zemHelpLookForWidget();
    // Either visible window will do, as no order between the two is promised.
    QVERIFY(found == &first || found == &second);

    first.hide();
    second.hide();
    QCOMPARE(zemHelpLookForWidget(), nullptr);
}

void TestHelp::doesNotKeepTheProgramRunning()
{
    zemHelpShow(nullptr);
    QCOMPARE(helpWindows().size(), 1);
    // The help has no parent here, so with this attribute set it would count as a main window and
    // keep the application from quitting after the others are closed.
    QVERIFY(!helpWindows().first()->testAttribute(Qt::WA_QuitOnClose));
}


void TestHelp::direction_data()
{
    QTest::addColumn<bool>("rightToLeft");

    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

// The keys stand at the start of their lines, on the left or on the right,
// and the paths are kept apart from the text around them.
void TestHelp::direction()
{
    QFETCH(bool, rightToLeft);
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // The layout direction belongs to the whole application; the guard restores it even when a
    // failed check returns early.
    auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    zemHelpShow(nullptr);
    QCOMPARE(helpWindows().size(), 1);
    auto *browser = helpWindows().first()->findChild<QTextBrowser *>();
    QTextDocument *document = browser->document();

    // Gives the left edge of the block holding the first match, or -1 if the text is not found,
    // which the check for values from 0 up then catches.
    auto left = [document](const QString &text) {
        const QTextBlock block = document->find(text).block();
        return block.isValid() ? document->documentLayout()->blockBoundingRect(block).left() : -1.0;
    };
    const qreal key = left(QStringLiteral("F1")), text = left(QStringLiteral("Shows this help."));
    QVERIFY(key >= 0 && text >= 0);
    QVERIFY2(rightToLeft ? key > text : key < text, qPrintable(QStringLiteral("%1 %2").arg(key).arg(text)));

    const QString plain = document->toPlainText();
    const QChar mark(0x200e);
    QVERIFY(plain.contains(mark + QStringLiteral("/usr/share/applications") + mark));
    // The folder before "zem/zempanel.conf" depends on the user, so the pattern accepts anything
    // but another mark between the opening mark and the file name.
    QVERIFY(plain.contains(QRegularExpression(QStringLiteral("\\x{200e}[^\\x{200e}]*zem/zempanel.conf\\x{200e}"))));
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
