/*
 * Checks a text search over desktop and package entries. Most of it is one table: match_data()
 * supplies a query, an entry, a locale and a package description, and Qt Test runs match() on each
 * row, which builds the searchable text with toolText() and compares where the query was found
 * with the word in the row. The entries are constant maps shared between rows, so a change to one
 * of them can shift several results. The last check goes one layer up: a CatalogueView must fill
 * such texts itself from a package status file written to a temporary folder.
 */
#include "catalogueview.h"
#include "entryrules.h"
#include "fixtures.h"
#include "packageentries.h"
#include "searchrules.h"

#include <QTemporaryDir>
#include <QtTest>

using SearchRules::Match;

class SearchRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void match_data();
    void match();
    void viewReadsPackageDescriptions();
};

namespace {

// Modelled on the display, printer, accessibility and font tools of the
// desktops: the same keys, texts of our own.
const QVariantMap display{
    {"Name", "Display"}, {"Name[fr]", "Affichage"}, {"Name[de]", "Anzeige"}, {"Name[zh_CN]", "显示"},
    {"Comment", "Arrange the screens side by side"},
    {"Comment[fr]", "Disposer les écrans côte à côte"},
    {"Keywords", "screen;resolution;refresh rate;monitors;"},
    {"Keywords[fr]", "écran;résolution;fréquence;moniteurs;"},
    {"Keywords[de]", "Bildschirm;Auflösung;Monitore;"},
    {"Keywords[zh_CN]", "屏幕;分辨率;"}};
const QVariantMap printers{
    {"Name", "Printers"}, {"Name[ar]", "الطابعات"}, {"Name[ru]", "Принтеры"}, {"Name[zh_CN]", "打印机"},
    {"Comment", "Add printers and watch what they print"},
    {"Keywords", "Printer;Queue;Paper;"}, {"Keywords[ar]", "طابعة;طباعة;ورق;"}};
// Two texts here would give false hits if run together: "keys" and "slow" would make "keysslow",
// which holds "ssl", and the comment's last word with the first keyword would make "usebounce".
const QVariantMap accessibility{
    {"Name", "Accessibility"}, {"Comment", "Make the keyboard easier to use"},
    {"Keywords", "bounce keys;slow keys;magnifier;"}};
const QVariantMap fonts{
    {"Name", "Fonts"}, {"Name[de]", "Schriftarten"},
    {"Comment[de]", "Größe der Schrift wählen"}, {"Comment", "Choose how large text is"}};
// The French name spells é as e and a combining accent, two code points, while a typed É is
// usually one. They meet when both sides are brought to the same form.
const QVariantMap network{
    {"Name", "Network Settings"}, {"Name[fr]", "Re\u0301seau"}, {"GenericName", "Connection editor"},
    {"Keywords", "wifi;proxy;"}};
const QVariantMap tzdata{{"Name", "tzdata"}};

} // namespace

void SearchRulesTest::match_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QVariantMap>("entry");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("package"); // a package entry's description
    QTest::addColumn<QString>("found");   // by "name", by "about", or "none"

    QTest::newRow("empty query") << "" << display << "C" << "" << "name";
    QTest::newRow("name, other case") << "DISP" << display << "C" << "" << "name";
    QTest::newRow("comment") << "side" << display << "C" << "" << "about";
    QTest::newRow("a keyword") << "monitor" << display << "C" << "" << "about";
    QTest::newRow("a keyword with a blank in it") << "refresh rate" << display << "C" << "" << "about";
    QTest::newRow("generic name") << "editor" << network << "C" << "" << "about";
    QTest::newRow("nowhere") << "sound" << display << "C" << "" << "none";

    // Each word somewhere, in any order; all of them in the name is a name match.
    QTest::newRow("words in another order") << "settings network" << network << "C" << "" << "name";
    // Words are looked for one by one, but "proxy" stands in the keywords alone, and one word
    // outside the name is enough to turn a name match into an about match.
    QTest::newRow("one word in the name, one in the keywords") << "network proxy" << network << "C" << "" << "about";
    QTest::newRow("one word missing") << "network sound" << network << "C" << "" << "none";
    QTest::newRow("blanks around the words") << "  wifi  " << network << "C" << "" << "about";

    // The list is searched item by item, never glued together.
    QTest::newRow("keywords not glued") << "ssl" << accessibility << "C" << "" << "none";
    QTest::newRow("keywords not glued to the comment") << "usebounce" << accessibility << "C" << "" << "none";
    QTest::newRow("two keywords' words") << "keys slow" << accessibility << "C" << "" << "about";

    // Accents and letter case, in the user's language.
    QTest::newRow("fr: accents left out") << "reseau" << network << "fr_FR.UTF-8" << "" << "name";
    QTest::newRow("fr: accented query, decomposed name") << "RÉSEAU" << network << "fr_FR.UTF-8" << "" << "name";
    QTest::newRow("fr: a keyword without its accents") << "ecran" << display << "fr_FR.UTF-8" << "" << "about";
    QTest::newRow("fr: the comment in French") << "cote a cote" << display << "fr_FR.UTF-8" << "" << "about";
    // A translated comment replaces the plain one, whereas the plain keywords are searched beside
    // the translated ones: "monitors" in the next row isn't part of "moniteurs" and comes from the
    // English list.
    QTest::newRow("fr: not the English comment") << "side" << display << "fr_FR.UTF-8" << "" << "none";
    QTest::newRow("fr: untranslated keywords too") << "monitors" << display << "fr_FR.UTF-8" << "" << "about";
    QTest::newRow("de: casefold") << "SCHRIFT" << fonts << "de_DE.UTF-8" << "" << "name";
    // Both sides end as "grosse": the query by case folding, "Größe" by losing the umlaut and
    // turning ß into ss.
    QTest::newRow("de: sharp s as ss, umlaut left out") << "GROSSE" << fonts << "de_DE.UTF-8" << "" << "about";
    QTest::newRow("de: sharp s typed") << "größe" << fonts << "de_DE.UTF-8" << "" << "about";
    // The entry has no de_AT keys, so the lookup falls back to the language alone, Keywords[de].
    QTest::newRow("de: localized keyword") << "auflosung" << display << "de_AT.UTF-8" << "" << "about";

    // Other scripts find themselves, marks kept.
    QTest::newRow("ar: name") << "الطابعات" << printers << "ar_EG.UTF-8" << "" << "name";
    QTest::newRow("ar: keyword") << "طباعة" << printers << "ar_EG.UTF-8" << "" << "about";
    QTest::newRow("ar: English keyword") << "queue" << printers << "ar_EG.UTF-8" << "" << "about";
    QTest::newRow("ru: casefold") << "ПРИНТЕР" << printers << "ru_RU.UTF-8" << "" << "name";
    // й decomposes into и and a breve. Dropping marks here, as is done for Latin letters, would
    // make it match the и in "Принтеры".
    QTest::newRow("ru: й is not и") << "й" << printers << "ru_RU.UTF-8" << "" << "none";
    QTest::newRow("zh_CN: name") << "打印" << printers << "zh_CN.UTF-8" << "" << "name";
    QTest::newRow("zh_CN: keyword") << "分辨率" << display << "zh_CN.UTF-8" << "" << "about";
    QTest::newRow("zh_CN: a word of two scripts") << "显示 screen" << display << "zh_CN.UTF-8" << "" << "about";

    // Blanks only: the name holds them, as typed.
    QTest::newRow("blank, name with one") << " " << network << "C" << "" << "name";
    // The comment and a keyword of this entry do hold blanks, but a query of blanks is tried on
    // the name alone, and "Display" has none.
    QTest::newRow("blank, not the comment's") << " " << display << "C" << "" << "none";
    QTest::newRow("two blanks") << "  " << network << "C" << "" << "none";

    // A package entry by its name and its one-line description.
    const QString tz = "time zone and daylight-saving time data";
    QTest::newRow("package by name") << "tzdata" << tzdata << "C" << tz << "name";
    QTest::newRow("package by description") << "zone time" << tzdata << "C" << tz << "about";
    QTest::newRow("package, word not in it") << "timezone" << tzdata << "C" << tz << "none";
}

void SearchRulesTest::match()
{
    QFETCH(QString, query);
    QFETCH(QVariantMap, entry);
    QFETCH(QString, locale);
    QFETCH(QString, package);
    QFETCH(QString, found);

    const LocaleKeys keys(locale);
    const SearchRules::SearchText text =
        SearchRules::toolText(entry, EntryRules::nameKeepingEmpty(entry, keys), keys, package);
    const Match match = SearchRules::Query(query).match(text);
    // Spelling the result as a word lets a failure print it readably; any value but the two named
    // counts as none.
    QCOMPARE(match == Match::ByName ? "name" : match == Match::ByAbout ? "about" : "none", found);
}

// The view reads each package entry's description, once, from the
// database it is given.
void SearchRulesTest::viewReadsPackageDescriptions()
{
    QTemporaryDir tmp;
    QVERIFY(writeFile(tmp.path() + "/status",
                      "Package: tzdata\nStatus: install ok installed\nDescription: time zone data\n\n"
                      "Package: locales\nStatus: install ok installed\nDescription: language tables\n"));
    // The second package has no record in the status file. Its text must still be there, with an
    // empty last line where the description would be. The file's "locales" isn't asked for and
    // must not add a tool.
    const AppEntryList entries = packageEntries({"tzdata", "keyboard-configuration"}, RootAccess::Su);
    const CatalogueView view(entries, LocaleKeys("C"), tmp.path() + "/status");
    QCOMPARE(view.tools().size(), 2);
    QCOMPARE(view.toolTexts().size(), 2);
    QCOMPARE(view.toolTexts().at(0).about.split('\n').last(), QStringLiteral("time zone data"));
    QCOMPARE(view.toolTexts().at(1).about.split('\n').last(), QString());
    QCOMPARE(view.categoryTexts().size(), 1);
}

QTEST_GUILESS_MAIN(SearchRulesTest)
#include "tst_searchrules.moc"
