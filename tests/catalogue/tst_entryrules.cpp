/*
 * Checks the rules that turn a desktop file's keys into what is shown: the locale suffixes in the
 * order they are tried, the name and description picked with them, and whether an Exec line starts
 * zempanel itself. Rows are maps and strings in memory, so no file is read. The name and
 * description rows rest on the suffix order that the first table sets.
 */
#include "entryrules.h"
#include "localekeys.h"

#include <QtTest>

class EntryRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void suffixes_data();
    void suffixes();
    void names_data();
    void names();
    void ownEntry_data();
    void ownEntry();
};

void EntryRulesTest::suffixes_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("language and country") << "pt_BR.UTF-8" << QStringList{"pt_BR", "pt"};
    QTest::newRow("three-letter language") << "ast_ES.UTF-8" << QStringList{"ast_ES", "ast"};
    // The country outweighs the modifier: sr_RS without @latin is tried before sr@latin. The
    // encoding between them is cut out.
    QTest::newRow("modifier") << "sr_RS.UTF-8@latin" << QStringList{"sr_RS@latin", "sr_RS", "sr@latin", "sr"};
    QTest::newRow("modifier, no country") << "ca@valencia" << QStringList{"ca@valencia", "ca"};
    QTest::newRow("other encoding") << "zh_CN.GB18030" << QStringList{"zh_CN", "zh"};
    QTest::newRow("language only") << "de" << QStringList{"de"};
    QTest::newRow("C") << "C.UTF-8" << QStringList{"C"};
    QTest::newRow("unset") << "" << QStringList{"C"};
}

void EntryRulesTest::suffixes()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, expected);
    QCOMPARE(LocaleKeys(locale).suffixes(), expected);
}

void EntryRulesTest::names_data()
{
    QTest::addColumn<QVariantMap>("entry");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("keepingEmpty");
    QTest::addColumn<QString>("skippingEmpty");
    QTest::addColumn<QString>("description");

    const QVariantMap printer{{"Name", "Printers"},
                              {"Name[pt]", "Impressoras"},
                              {"Name[pt_BR]", "Impressoras BR"},
                              {"Name[zh_CN]", "打印设置"},
                              {"Name[as]", "Assamese"},
                              {"Name[fi]", "Tulostimet"},
                              {"Name[sr@latin]", "Štampači"},
                              {"Name[sr]", "Штампачи"},
                              {"Comment", "Set up printers"},
                              {"Comment[pt]", "Configurar impressoras"},
                              {"Comment[fi]", ""}};
    // Name and comment fall back on their own: Name[pt_BR] exists, but for the comment the search
    // goes on to Comment[pt].
    QTest::newRow("pt_BR") << printer << "pt_BR.UTF-8" << "Impressoras BR" << "Impressoras BR" << "Configurar impressoras";
    QTest::newRow("pt_PT") << printer << "pt_PT.UTF-8" << "Impressoras" << "Impressoras" << "Configurar impressoras";
    QTest::newRow("zh_CN") << printer << "zh_CN.UTF-8" << "打印设置" << "打印设置" << "Set up printers";
    QTest::newRow("zh_TW: none") << printer << "zh_TW.UTF-8" << "Printers" << "Printers" << "Set up printers";
    // Languages are compared whole; taking the first two letters would pick Name[as] here and
    // Name[fi] for fil_PH.
    QTest::newRow("ast_ES is not as") << printer << "ast_ES.UTF-8" << "Printers" << "Printers" << "Set up printers";
    QTest::newRow("fil_PH is not fi") << printer << "fil_PH.UTF-8" << "Printers" << "Printers" << "Set up printers";
    // Comment[fi] is there but empty, and the description passes over it to the plain Comment.
    QTest::newRow("fi_FI, empty comment") << printer << "fi_FI.UTF-8" << "Tulostimet" << "Tulostimet" << "Set up printers";
    QTest::newRow("sr_RS@latin") << printer << "sr_RS.UTF-8@latin" << "Štampači" << "Štampači" << "Set up printers";
    QTest::newRow("sr_RS") << printer << "sr_RS.UTF-8" << "Штампачи" << "Штампачи" << "Set up printers";

    // A present but empty localized name: kept by one rule, passed over by
    // the other, which goes on to the next locale key.
    const QVariantMap empty{{"Name", "Mouse"}, {"Name[de_AT]", ""}, {"Name[de]", "Maus"}};
    // de_AT tries Name[de_AT], then Name[de]: the first rule stops at the empty text, the second
    // goes on to Maus. Having no Comment gives an empty description.
    QTest::newRow("empty, country") << empty << "de_AT.UTF-8" << "" << "Maus" << "";
    QTest::newRow("empty, language") << QVariantMap{{"Name", "Mouse"}, {"Name[de]", ""}} << "de_DE.UTF-8" << ""
                                     << "Mouse" << "";
    QTest::newRow("C reads [C]") << QVariantMap{{"Name", "Mouse"}, {"Name[C]", "Mouse-C"}} << "C.UTF-8" << "Mouse-C"
                                 << "Mouse-C" << "";
    // Without a comment this name gets a fixed description, unlike the Mouse rows, which get an
    // empty one.
    QTest::newRow("a tool without comment") << QVariantMap{{"Name", "Qt3 Configuration"}} << "C" << "Qt3 Configuration"
                                            << "Qt3 Configuration"
                                            << "A graphical configuration tool for programs using Qt 3";
}

void EntryRulesTest::names()
{
    QFETCH(QVariantMap, entry);
    QFETCH(QString, locale);
    const LocaleKeys keys(locale);
    // QTEST compares a result with the named column of the current row.
    QTEST(EntryRules::nameKeepingEmpty(entry, keys), "keepingEmpty");
    QTEST(EntryRules::nameSkippingEmpty(entry, keys), "skippingEmpty");
    QTEST(EntryRules::description(entry, keys), "description");
}

void EntryRulesTest::ownEntry_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<bool>("own");

    QTest::newRow("by name") << "zempanel" << true;
    QTest::newRow("with arguments") << "zempanel %U" << true;
    QTest::newRow("by path") << "/usr/bin/zempanel" << true;
    // The quotes keep the blank in the folder name from ending the program's path.
    QTest::newRow("quoted path") << "\"/opt/zem tools/zempanel\"" << true;
    QTest::newRow("quoted path without blank") << "\"/opt/zem/zempanel\" --x" << true;
    QTest::newRow("leading blanks") << "  zempanel" << true;
    // The program name must match in full; a comparison by prefix would take the helper for the
    // panel.
    QTest::newRow("another program of that prefix") << "zempanel-helper" << false;
    QTest::newRow("letter case") << "Zempanel" << false;
    // The program is the first word, so one started through env does not count.
    QTest::newRow("as an argument") << "env zempanel" << false;
    QTest::newRow("none") << "" << false;
}

void EntryRulesTest::ownEntry()
{
    QFETCH(QString, exec);
    QTEST(EntryRules::isOwnEntry(AppEntry{{"Name", "x"}, {"Exec", exec}}), "own");
}

QTEST_GUILESS_MAIN(EntryRulesTest)
#include "tst_entryrules.moc"
