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
    // Goes by what is on screen, not by anything the help code returns: a browser nested deeper
    // than a direct child does not count, nor does a window that is closed or hidden.
    QWidgetList found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->findChild<QTextBrowser *>(QString(), Qt::FindDirectChildrenOnly))
            found << widget;
    }
    return found;
}

// Takes a window from helpWindows(), which has made sure of the direct child browser. Markup is
// dropped from the result.
QString helpText(QWidget *window)
{
    return window->findChild<QTextBrowser *>(QString(), Qt::FindDirectChildrenOnly)->toPlainText();
}

} // namespace

// Qt Test runs each private slot as a test, save cleanup(), which it runs after each of them so
// that the next one counts from zero windows.
class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void withoutWidget();
    void showsTheWindowsOwnHelp();
    void secondCallRaisesTheSameWindow();
    void belongsToTheWindowAskedFor();
    void askedForFromTheHelpWindowItself();
    void closedHelpOpensAgain();
    void lookForWidget();
    void doesNotKeepTheProgramRunning();
};

void TestHelp::cleanup()
{
    for (QWidget *window : helpWindows())
        window->close();
    // Where close() leads to deleteLater(), the deletion is only a posted event; it is delivered
    // here because no event loop runs between tests.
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
}

// What the help says is the window's program's, title and all.
void TestHelp::showsTheWindowsOwnHelp()
{
    QWidget main;
    // The text travels as a dynamic property of the window. The title expected below comes from
    // the title element, the text from the body.
    main.setProperty("helpText", QStringLiteral("<html><head><title>Sample help</title></head>"
                                                "<body><p>How <b>this</b> works.</p></body></html>"));
    main.show();
    zemHelpShow(&main);
    QCOMPARE(helpWindows().size(), 1);
    QCOMPARE(helpText(helpWindows().first()), QStringLiteral("How this works."));
    QCOMPARE(helpWindows().first()->windowTitle(), QStringLiteral("Sample help"));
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
    // Pointers are compared, so a new window replacing the old one would fail even with the count
    // still at one.
    QCOMPARE(helpWindows(), first);
}

void TestHelp::belongsToTheWindowAskedFor()
{
    QWidget main;
    auto *child = new QWidget(&main);
    main.show();
    zemHelpShow(child);
    QCOMPARE(helpWindows().size(), 1);
    QWidget *help = helpWindows().first();
    // The parent is the top-level window around the child asked from, not the child itself.
    QCOMPARE(help->parentWidget(), &main);
    QVERIFY(help->isWindow());

    // Asked for again from another window, the same help moves there.
    QWidget other;
    other.show();
    zemHelpShow(&other);
    QCOMPARE(helpWindows(), QWidgetList{help});
    QCOMPARE(help->parentWidget(), &other);
    // QWidget::setParent() hides a widget, and without flags also makes it a plain child; a move
    // to another parent has to restore both.
    QVERIFY(help->isWindow());
    QVERIFY(help->isVisible());
}

void TestHelp::askedForFromTheHelpWindowItself()
{
    QWidget main;
    main.show();
    zemHelpShow(&main);
    // value(0) gives null for an empty list, so a missing window fails the next check instead of
    // stopping the program.
    QWidget *help = helpWindows().value(0);
    QVERIFY(help);

    // F1 pressed while the help window is the active one.
    zemHelpShow(help->findChild<QTextBrowser *>());
    QCOMPARE(helpWindows(), QWidgetList{help});
    // The browser's own window is the help itself, which cannot become its own parent; the earlier
    // parent stays.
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
        QWidget shortLived;
        shortLived.show();
        zemHelpShow(&shortLived);
    }
    // The help had moved to shortLived as its child and was deleted with it, which QPointer shows.
    // The next call must not use a pointer to the deleted window.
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
    // Activation is only a request to the window system, hence the wait before the result is
    // looked at.
    second.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&second));
    QCOMPARE(zemHelpLookForWidget(), &second);

    // No active window: a visible one, never the hidden one.
    QApplication::setActiveWindow(nullptr);
    QCOMPARE(QApplication::activeWindow(), nullptr);
    QWidget *found = zemHelpLookForWidget();
    QVERIFY(found == &first || found == &second);

    first.hide();
    second.hide();
    QCOMPARE(zemHelpLookForWidget(), nullptr);
}

void TestHelp::doesNotKeepTheProgramRunning()
{
    zemHelpShow(nullptr);
    QCOMPARE(helpWindows().size(), 1);
    // Tested without a parent, as Qt disregards windows with one when it decides whether the last
    // window has closed.
    QVERIFY(!helpWindows().first()->testAttribute(Qt::WA_QuitOnClose));
}


QTEST_MAIN(TestHelp)
#include "tst_help.moc"
