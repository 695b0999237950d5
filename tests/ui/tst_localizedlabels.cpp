#include "applicationlistwidget.h"
#include "categorylistwidget.h"
#include "packageentries.h"
#include "uitest.h"

#include <QLocale>
#include <QProcess>
#include <QTranslator>

#include <cstdio>

using namespace uitest;

// The language code comes from the system locale, which a running process
// cannot change; each case runs this program again under the locale to test,
// with --print-labels, and reads back what the lists showed.

namespace {

// Gives the package texts a translation that names the locale.
class LocaleTranslator : public QTranslator
{
public:
    // No translation file is loaded, so the base class would call this translator empty although
    // translate makes up its texts.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string means that there is no translation here, so texts of other contexts keep
        // their source wording.
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        return QString::fromUtf8(sourceText) + '-' + QLocale::system().name();
    }
};

AppEntryList fixture()
{
    return AppEntryList{
        category("Hardware", "Hardware", {{"Name[ru]", "Оборудование"}, {"Name[pt]", ""}, {"Name[pt_BR]", "Hardware BR"},
                                          {"Comment", "Devices"}, {"Comment[ru]", "Устройства"}, {"Comment[pt]", ""}}),
        category("Network", "Network", {{"Name[as]", "Rede-as"}, {"Name[C]", "Network-C"}}),
        tool("Printer", "Hardware", {{"Name[ru]", "Принтер"}, {"Name[pt]", "Impressora"}, {"Name[pt_BR]", "Impressora BR"},
                                     {"Name[zh_CN]", "打印设置"}, {"Name[zh_TW]", "印表設定"}, {"Name[sr@latin]", "Štampač"},
                                     {"Name[sr]", "Штампач"}, {"Comment", "Printers"}, {"Comment[pt]", "Impressoras"},
                                     {"Comment[ru]", ""}}),
        tool("Mouse", "Hardware", {{"Name[ru]", ""}, {"Name[C]", "Mouse-C"}, {"Comment[C]", "Pointer-C"}}),
        tool("Firewall", "Network"),
    } + packageEntries({});
}

// The child: one line per row and per icon of the first row, then the rows
// left by `filter`.
int printLabels(int argc, char **argv)
{
    QApplication app(argc, argv);
    LocaleTranslator translator;
    // Must come before fixture() is called, so that the text of the Packages category can be
    // translated: under ru_RU it reads "Packages-ru_RU".
    QCoreApplication::installTranslator(&translator);
    QStringList lines;
    lines << "locale:" + QLocale::system().name();

    CategoryListWidget categories(nullptr);
    ApplicationListWidget tools(nullptr);
    // Connected before the entries are set, because setEntries announces the first category at
    // once. That fills the second list with Printer and Mouse, while Firewall in the Network
    // category never gets an icon line.
    QObject::connect(&categories, &CategoryListWidget::currentCategoryChanged, &tools,
                     &ApplicationListWidget::setEntries);
    categories.setEntries(fixture());
    for (int i = 0; i < categories.count(); ++i)
        lines << "row:" + categories.item(i)->text() + "|" + categories.item(i)->toolTip();
    for (int i = 0; i < tools.count(); ++i)
        lines << "icon:" + tools.item(i)->text() + "|" + tools.item(i)->toolTip();
    categories.applyFilter(QString::fromUtf8(argv[2]));
    for (const QString &row : rows(categories))
        lines << "filter:" + row;

    // The lines are joined without a final line break, so splitting the output in labels gives no
    // extra empty string at the end.
    const QByteArray out = lines.join('\n').toUtf8();
    fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}

} // namespace

class TestLocalizedLabels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labels_data();
    void labels();
};

void TestLocalizedLabels::labels_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");

    // Category names use a present localized name even when it is empty; icon
    // captions and all comments fall back to the plain key when it is empty.
    // The Packages category is labelled in the language of the texts.
    QTest::newRow("ru_RU") << "ru_RU.UTF-8" << "ПРИН"
                           << QStringList{"locale:ru_RU", "row:Оборудование|Устройства", "row:Network|", "row:Packages-ru_RU|",
                                          "icon:Принтер|Printers", "icon:Mouse|", "filter:Оборудование=Printer"};
    // A tool is found by the caption it shows, an empty localized name
    // passed over.
    QTest::newRow("ru_RU, filter on an empty localized name") << "ru_RU.UTF-8" << "mouse"
                           << QStringList{"locale:ru_RU", "row:Оборудование|Устройства", "row:Network|", "row:Packages-ru_RU|",
                                          "icon:Принтер|Printers", "icon:Mouse|", "filter:Оборудование=Mouse"};
    // The country's own name comes first, then the language's; a present
    // but empty one still names a category.
    QTest::newRow("pt_BR reads [pt_BR], then [pt]") << "pt_BR.UTF-8" << "IMPRESS"
                           << QStringList{"locale:pt_BR", "row:Hardware BR|Devices", "row:Network|", "row:Packages-pt_BR|",
                                          "icon:Impressora BR|Impressoras", "icon:Mouse|", "filter:Hardware BR=Printer"};
    QTest::newRow("pt_PT reads [pt]") << "pt_PT.UTF-8" << "IMPRESS"
                           << QStringList{"locale:pt_PT", "row:|Devices", "row:Network|", "row:Packages-pt_PT|",
                                          "icon:Impressora|Impressoras", "icon:Mouse|", "filter:=Printer"};
    QTest::newRow("zh_CN reads [zh_CN], not [zh_TW]") << "zh_CN.UTF-8" << "打印"
                           << QStringList{"locale:zh_CN", "row:Hardware|Devices", "row:Network|", "row:Packages-zh_CN|",
                                          "icon:打印设置|Printers", "icon:Mouse|", "filter:Hardware=Printer"};
    QTest::newRow("a modifier: [sr@latin] before [sr]") << "sr_RS.UTF-8@latin" << "štam"
                           << QStringList{"locale:sr_RS", "row:Hardware|Devices", "row:Network|", "row:Packages-sr_RS|",
                                          "icon:Štampač|Printers", "icon:Mouse|", "filter:Hardware=Printer"};
    QTest::newRow("C reads [C]") << "C.UTF-8" << "mouse-c"
                           << QStringList{"locale:C", "row:Hardware|Devices", "row:Network-C|", "row:Packages-C|",
                                          "icon:Printer|Printers", "icon:Mouse-C|Pointer-C", "filter:Hardware=Mouse"};
    QTest::newRow("a three-letter language is not cut to two") << "ast_ES.UTF-8" << "rede"
                           << QStringList{"locale:ast_ES", "row:Hardware|Devices", "row:Network|", "row:Packages-ast_ES|",
                                          "icon:Printer|Printers", "icon:Mouse|"};
}

void TestLocalizedLabels::labels()
{
    QFETCH(QString, locale);
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks the other locale variables. LANGUAGE is removed below because a value
    // inherited from the user could still change the choice of language.
    env.insert("LC_ALL", locale);
    env.insert("LANG", locale);
    env.insert("LC_MESSAGES", locale);
    env.remove("LANGUAGE");
    // The child gets no window system, so it runs without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--print-labels", filter});
    // Also fails when the child could not be started, not just when it takes longer than 30
    // seconds.
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).split('\n'), expected);
}

int main(int argc, char **argv)
{
    // Decided before any application object exists, since printLabels creates its own and a
    // process may have only one. Other arguments go on to QTest.
    if (argc == 3 && qstrcmp(argv[1], "--print-labels") == 0)
        return printLabels(argc, argv);
    QApplication app(argc, argv);
    TestLocalizedLabels test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_localizedlabels.moc"
