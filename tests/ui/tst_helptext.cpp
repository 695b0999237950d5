// The program's help, as the help window shows it.

#include "helptext.h"
#include "zemhelp.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include <memory>

class TestHelpText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void tellsHowTheProgramIsUsed();
    void direction_data();
    void direction();

private:
    // The help window for a window that holds the program's help; null when
    // none came up.
    QTextBrowser *shownHelp();

    std::unique_ptr<QWidget> m_window;
};

void TestHelpText::initTestCase()
{
    // As the program's start-up sets them; the help names the settings file.
    QCoreApplication::setOrganizationName(QStringLiteral("zem"));
    QCoreApplication::setApplicationName(QStringLiteral("zempanel"));
}

void TestHelpText::cleanup()
{
    m_window.reset(); // its help window goes with it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTextBrowser *TestHelpText::shownHelp()
{
    m_window = std::make_unique<QWidget>();
    m_window->setProperty("helpText", helpText());
    m_window->show();
    zemHelpShow(m_window.get());
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->parentWidget() == m_window.get())
            return widget->findChild<QTextBrowser *>(QString(), Qt::FindDirectChildrenOnly);
    }
    return nullptr;
}

void TestHelpText::tellsHowTheProgramIsUsed()
{
    QTextBrowser *browser = shownHelp();
    QVERIFY(browser);
    QCOMPARE(browser->window()->windowTitle(), QStringLiteral("Control center help"));
    const QString text = browser->toPlainText();
    for (const char *needle : {"categor", "filter", "click", "Packages", "root password", "sudo", "F1", "Esc",
                               "Tab", "Ctrl+F", "Return", "zem/zempanel.conf", "/usr/share/applications", "Look and feel"}) {
        QVERIFY2(text.contains(QLatin1String(needle), Qt::CaseInsensitive), needle);
    }
}

void TestHelpText::direction_data()
{
    QTest::addColumn<bool>("rightToLeft");

    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

// The keys stand at the start of their lines, on the left or on the right,
// and the paths are kept apart from the text around them.
void TestHelpText::direction()
{
    QFETCH(bool, rightToLeft);
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    QTextBrowser *browser = shownHelp();
    QVERIFY(browser);
    QTextDocument *document = browser->document();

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
    QVERIFY(plain.contains(QRegularExpression(QStringLiteral("\\x{200e}[^\\x{200e}]*zem/zempanel.conf\\x{200e}"))));
}

QTEST_MAIN(TestHelpText)
#include "tst_helptext.moc"
