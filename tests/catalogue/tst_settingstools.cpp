/*
 * Checks how SettingsTools picks desktop entries that are settings tools, sorts them into
 * categories and returns them as catalogue entries. Most cases are rows that vary one key of a
 * tool which would otherwise be shown, so a failing row points at a single rule. The last test
 * passes a mixed catalogue through collect() and entries() and checks order, grouping and texts
 * together. The rows on TryExec depend on the programs and the PATH that initTestCase() sets up
 * for the whole run.
 */
#include "settingstools.h"
#include "fixtures.h"

#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Lets the enum be a column type in the test data. It has to stand at global scope, ahead of the
// first use of the type in a QVariant.
Q_DECLARE_METATYPE(SettingsTools::Category)

namespace {

// A settings tool that every desktop shows, with `more` keys set (an empty
// value removes the key).
AppEntry settingsTool(const QString &name, const QVariantMap &more = {})
{
    AppEntry entry{{"Type", "Application"},
                   {"Name", name},
                   {"Exec", "/usr/bin/" + name},
                   {"Categories", "Settings;"}};
    // As an empty value removes its key, a row that needs a key present but empty has to insert it
    // afterwards.
    for (auto it = more.begin(); it != more.end(); ++it) {
        if (it.value().toString().isEmpty())
            entry.remove(it.key());
        else
            entry.insert(it.key(), it.value());
    }
    return entry;
}

// Answers for the context "SettingsTools" only, marking each text.
class MarkingTranslator : public QTranslator
{
public:
    // With no file loaded the base class would report the translator as empty, although this one
    // answers from code.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "SettingsTools") != 0)
            return QString();
        // The mark shows in the results which texts went through translation in the right context.
        return QStringLiteral("~") + QString::fromUtf8(sourceText);
    }
};

} // namespace

class SettingsToolsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shown_data();
    void shown();
    void currentDesktops();
    void category_data();
    void category();
    void entries();

private:
    // Lives as long as the test object, so the programs in it are there for all rows.
    QTemporaryDir m_bin;
};

// Runs before any data method, so m_bin and PATH are ready when the rows are built. Only zem-tool
// can be executed; zem-plain and zem-folder are there to be refused.
void SettingsToolsTest::initTestCase()
{
    QVERIFY(m_bin.isValid());
    QVERIFY(writeFile(m_bin.filePath("zem-tool"), "#!/bin/sh\n"));
    QVERIFY(QFile::setPermissions(m_bin.filePath("zem-tool"), QFile::ReadOwner | QFile::ExeOwner));
    QVERIFY(writeFile(m_bin.filePath("zem-plain"), "#!/bin/sh\n"));
    QVERIFY(QDir().mkpath(m_bin.filePath("zem-folder")));
    // The folder of the test comes first, which makes a system program such as sh one that is
    // found in a later folder.
    qputenv("PATH", QFile::encodeName(m_bin.path()) + ":/usr/bin:/bin");
}

void SettingsToolsTest::shown_data()
{
    QTest::addColumn<AppEntry>("entry");
    QTest::addColumn<QString>("desktops"); // as XDG_CURRENT_DESKTOP
    QTest::addColumn<bool>("shown");

    QTest::newRow("plain") << settingsTool("t") << "XFCE" << true;
    QTest::newRow("no desktop named") << settingsTool("t") << "" << true;
    QTest::newRow("Settings among several")
        << settingsTool("t", {{"Categories", "GTK;Settings;DesktopSettings"}}) << "" << true;
    QTest::newRow("no Settings") << settingsTool("t", {{"Categories", "System;Monitor;"}}) << "" << false;
    // The list has to be compared element by element: both names contain "Settings", but neither
    // is equal to it.
    QTest::newRow("Settings only inside a name")
        << settingsTool("t", {{"Categories", "DesktopSettings;X-Settings"}}) << "" << false;
    QTest::newRow("settings in lower case") << settingsTool("t", {{"Categories", "settings;"}}) << "" << false;
    QTest::newRow("no Categories") << settingsTool("t", {{"Categories", ""}}) << "" << false;
    QTest::newRow("a link") << settingsTool("t", {{"Type", "Link"}}) << "" << false;
    // A missing Type is refused just as a wrong one is.
    QTest::newRow("no Type") << settingsTool("t", {{"Type", ""}}) << "" << false;
    QTest::newRow("a platform's group")
        << settingsTool("t", {{"X-SuSE-YaST-Group", "Hardware"}}) << "" << false;
    // Inserted by hand because settingsTool() would drop the empty value. The presence of the key
    // is what excludes the entry, not its content.
    AppEntry emptyGroup = settingsTool("t");
    emptyGroup.insert("X-SuSE-YaST-Group", QString(""));
    QTest::newRow("an empty platform group") << emptyGroup << "" << false;

    QTest::newRow("Hidden") << settingsTool("t", {{"Hidden", "true"}}) << "" << false;
    QTest::newRow("Hidden false") << settingsTool("t", {{"Hidden", "false"}}) << "" << true;
    QTest::newRow("NoDisplay") << settingsTool("t", {{"NoDisplay", "true"}}) << "" << false;
    QTest::newRow("NoDisplay false") << settingsTool("t", {{"NoDisplay", "false"}}) << "" << true;

    // OnlyShowIn needs a positive match, so an unknown desktop hides the entry, while NotShowIn
    // below leaves it visible in that case.
    const AppEntry xfceOnly = settingsTool("t", {{"OnlyShowIn", "XFCE;"}});
    QTest::newRow("OnlyShowIn, that desktop") << xfceOnly << "XFCE" << true;
    QTest::newRow("OnlyShowIn, another desktop") << xfceOnly << "GNOME" << false;
    QTest::newRow("OnlyShowIn, no desktop named") << xfceOnly << "" << false;
    QTest::newRow("OnlyShowIn, second of several") << xfceOnly << "X-Cinnamon:XFCE" << true;
    QTest::newRow("OnlyShowIn, empty parts") << xfceOnly << "::XFCE:" << true;
    QTest::newRow("OnlyShowIn, letter case") << xfceOnly << "xfce" << false;
    QTest::newRow("OnlyShowIn, one of its list")
        << settingsTool("t", {{"OnlyShowIn", "GNOME;Unity;"}}) << "Unity" << true;
    const AppEntry notKde = settingsTool("t", {{"NotShowIn", "KDE;"}});
    QTest::newRow("NotShowIn, that desktop") << notKde << "KDE" << false;
    QTest::newRow("NotShowIn, another desktop") << notKde << "GNOME" << true;
    QTest::newRow("NotShowIn, no desktop named") << notKde << "" << true;
    QTest::newRow("NotShowIn, second of several") << notKde << "LXQt:KDE" << false;
    // Desktop names are tried in their order, and the first one found in either list decides. For
    // "XFCE:GNOME" that is XFCE, which NotShowIn holds, so the tool is hidden; "GNOME:XFCE" meets
    // OnlyShowIn first and shows it. With neither name found, as for MATE, the presence of
    // OnlyShowIn hides it.
    const AppEntry both = settingsTool("t", {{"OnlyShowIn", "GNOME;"}, {"NotShowIn", "XFCE;"}});
    QTest::newRow("both lists, the first name decides: not")
        << both << "XFCE:GNOME" << false;
    QTest::newRow("both lists, the first name decides: shown")
        << both << "GNOME:XFCE" << true;
    QTest::newRow("both lists, neither name") << both << "MATE" << false;

    // A TryExec with a path is checked as it stands, a bare name is searched on PATH. In both
    // cases the target must be an executable file.
    const QString bin = m_bin.path();
    QTest::newRow("TryExec absolute") << settingsTool("t", {{"TryExec", bin + "/zem-tool"}}) << "" << true;
    QTest::newRow("TryExec absolute, missing")
        << settingsTool("t", {{"TryExec", bin + "/zem-missing"}}) << "" << false;
    QTest::newRow("TryExec absolute, not executable")
        << settingsTool("t", {{"TryExec", bin + "/zem-plain"}}) << "" << false;
    QTest::newRow("TryExec absolute, a folder")
        << settingsTool("t", {{"TryExec", bin + "/zem-folder"}}) << "" << false;
    QTest::newRow("TryExec on PATH") << settingsTool("t", {{"TryExec", "zem-tool"}}) << "" << true;
    QTest::newRow("TryExec on PATH, in a later folder") << settingsTool("t", {{"TryExec", "sh"}}) << "" << true;
    QTest::newRow("TryExec not on PATH") << settingsTool("t", {{"TryExec", "zem-missing"}}) << "" << false;
    QTest::newRow("TryExec on PATH, not executable")
        << settingsTool("t", {{"TryExec", "zem-plain"}}) << "" << false;
    // An empty TryExec counts as no condition. It is inserted directly because the helper would
    // remove it.
    AppEntry emptyTryExec = settingsTool("t");
    emptyTryExec.insert("TryExec", QString(""));
    QTest::newRow("TryExec empty") << emptyTryExec << "" << true;

    // The panel must not list itself. The program's name is compared without folder and arguments,
    // so "/usr/bin/zempanel %U" is caught, but as a whole, so "zempanel-helper" is not.
    QTest::newRow("this program") << settingsTool("t", {{"Exec", "zempanel"}}) << "" << false;
    QTest::newRow("this program by path")
        << settingsTool("t", {{"Exec", "/usr/bin/zempanel %U"}}) << "" << false;
    QTest::newRow("another program of a similar name")
        << settingsTool("t", {{"Exec", "zempanel-helper"}}) << "" << true;
}

// Puts each row to isShown() and then to collect(), which must agree.
void SettingsToolsTest::shown()
{
    QFETCH(AppEntry, entry);
    QFETCH(QString, desktops);
    QFETCH(bool, shown);

    // The test does this splitting itself: "::XFCE:" becomes the single name XFCE, and an empty
    // string becomes an empty list.
    const SettingsTools tools(desktops.split(':', Qt::SkipEmptyParts));
    QCOMPARE(tools.isShown(entry), shown);

    SettingsTools collected(desktops.split(':', Qt::SkipEmptyParts));
    collected.collect(AppEntryList{entry});
    // A shown tool gives two entries, the heading of its category and the tool; a refused one
    // gives none, so no heading is left without tools.
    QCOMPARE(collected.entries().size(), shown ? 2 : 0);
}

void SettingsToolsTest::currentDesktops()
{
    // qgetenv() returns a null array for an unset variable and an empty one for a variable set to
    // nothing. The isNull() test at the end relies on this so as not to create a variable that was
    // unset before.
    const QByteArray saved = qgetenv("XDG_CURRENT_DESKTOP");
    // Empty parts are dropped and the order is kept, which matters because earlier names take
    // precedence.
    qputenv("XDG_CURRENT_DESKTOP", "ubuntu::GNOME:");
    QCOMPARE(SettingsTools::currentDesktops(), QStringList({"ubuntu", "GNOME"}));
    qunsetenv("XDG_CURRENT_DESKTOP");
    QCOMPARE(SettingsTools::currentDesktops(), QStringList());
    if (!saved.isNull())
        qputenv("XDG_CURRENT_DESKTOP", saved);
}

void SettingsToolsTest::category_data()
{
    QTest::addColumn<QString>("categories");
    QTest::addColumn<SettingsTools::Category>("category");

    QTest::newRow("HardwareSettings") << "Settings;HardwareSettings;" << SettingsTools::Hardware;
    QTest::newRow("Printing") << "System;Settings;Printing;GTK;" << SettingsTools::Hardware;
    QTest::newRow("Network") << "Settings;Network;" << SettingsTools::Network;
    QTest::newRow("Dialup") << "Settings;Dialup;" << SettingsTools::Network;
    // This row and the next list the same two names in both orders with one result, so the
    // precedence among categories decides, not the order in the entry.
    QTest::newRow("HardwareSettings and Network") << "Settings;Network;HardwareSettings;" << SettingsTools::Hardware;
    QTest::newRow("Network and HardwareSettings") << "Settings;HardwareSettings;Network;" << SettingsTools::Hardware;
    QTest::newRow("Security") << "Settings;Security;System;" << SettingsTools::Security;
    QTest::newRow("Accessibility") << "Settings;DesktopSettings;Accessibility;" << SettingsTools::Accessibility;
    QTest::newRow("PackageManager") << "Settings;DesktopSettings;PackageManager;" << SettingsTools::Software;
    QTest::newRow("System") << "Settings;System;" << SettingsTools::System;
    QTest::newRow("Monitor") << "Settings;Monitor;" << SettingsTools::System;
    QTest::newRow("DesktopSettings") << "Settings;DesktopSettings;Qt;" << SettingsTools::LookAndFeel;
    // DesktopSettings gives way to the more specific name, here and in the rows for Accessibility
    // and PackageManager.
    QTest::newRow("DesktopSettings and System") << "Settings;DesktopSettings;System;" << SettingsTools::System;
    // A vendor's name counts without its prefix: X-XFCE-HardwareSettings is read as
    // HardwareSettings and wins over the plain DesktopSettings.
    QTest::newRow("a vendor's HardwareSettings")
        << "XFCE;GTK;Settings;DesktopSettings;X-XFCE-SettingsDialog;X-XFCE-HardwareSettings;" << SettingsTools::Hardware;
    QTest::newRow("a vendor's SystemSettings")
        << "XFCE;GTK;Settings;DesktopSettings;X-XFCE-SettingsDialog;X-XFCE-SystemSettings;" << SettingsTools::System;
    QTest::newRow("a vendor's PersonalSettings")
        << "XFCE;GTK;Settings;X-XFCE-SettingsDialog;X-XFCE-PersonalSettings;" << SettingsTools::LookAndFeel;
    // A prefix needs a vendor between two hyphens. Here there is just "X-", so the name is not
    // recognised.
    QTest::newRow("X- without a vendor") << "Settings;X-HardwareSettings;" << SettingsTools::Other;
    QTest::newRow("nothing else") << "Settings;" << SettingsTools::Other;
    QTest::newRow("nothing in the table") << "Settings;GTK;Qt;X-XFCE-SettingsDialog;" << SettingsTools::Other;
    // Names are matched with their letter case, so these two match nothing and the tool falls to
    // Other.
    QTest::newRow("letter case") << "Settings;hardwaresettings;network;" << SettingsTools::Other;
}

void SettingsToolsTest::category()
{
    QFETCH(QString, categories);
    QFETCH(SettingsTools::Category, category);
    QCOMPARE(SettingsTools::categoryOf(settingsTool("t", {{"Categories", categories}})), category);
}

void SettingsToolsTest::entries()
{
    // Its categories would make it a hardware tool, but the platform has already given it a group,
    // so it must not be collected a second time.
    const AppEntry marked{{"Name", "Marked"}, {"Categories", "Settings;HardwareSettings;"},
                          {"Type", "Application"}, {"X-SuSE-YaST-Group", "Hardware"}};
    const AppEntry platformCategory{{"Name", "Hardware"}, {"OnlyShowIn", "X-SuSE-YaST"},
                                    {"Categories", "X-SuSE-YaST"}, {"X-SuSE-YaST-Group", "Hardware"}};
    // The extra keys show that a copy keeps what SettingsTools has no use for.
    const AppEntry look = settingsTool("Look", {{"Categories", "Settings;DesktopSettings;"},
                                                {"Name[de]", "Aussehen"}, {"Icon", "look"}});
    const AppEntry printer = settingsTool("Printer", {{"Categories", "Settings;Printing;"}});
    const AppEntry other = settingsTool("Other");
    const AppEntry mouse = settingsTool("Mouse", {{"Categories", "Settings;HardwareSettings;"}});
    const AppEntry gnomeOnly = settingsTool("GnomeOnly", {{"OnlyShowIn", "GNOME;"}});
    // Look stands before Printer here but follows it in the result, since Hardware comes first
    // among the categories. Printer and Mouse are apart here and end up together in this same
    // order.
    const AppEntryList desktop{marked, look, platformCategory, printer, other, gnomeOnly, mouse,
                               settingsTool("Hidden", {{"Hidden", "true"}})};

    // Installed during both calls, because the headings' texts are translated in one of them, and
    // removed before the checks, which may return early.
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    SettingsTools tools({"XFCE"});
    tools.collect(desktop);
    const AppEntryList entries = tools.entries();
    QCoreApplication::removeTranslator(&translator);

    // The rows in the table's order, only those with tools, each followed
    // by copies of its tools in catalogue order, filed under its group.
    const QString hardware = SettingsTools::groupName(SettingsTools::Hardware);
    const QString lookAndFeel = SettingsTools::groupName(SettingsTools::LookAndFeel);
    const QString otherGroup = SettingsTools::groupName(SettingsTools::Other);
    QStringList seen;
    for (const AppEntry &entry : entries)
        seen << entry.value("Name").toString() + '@' + entry.value("X-SuSE-YaST-Group").toString();
    // Headings are at 0, 3 and 5 and tools at 1, 2, 4 and 6; the checks below use these positions.
    QCOMPARE(seen, QStringList({"~Hardware@" + hardware, "Printer@" + hardware, "Mouse@" + hardware,
                                "~Look and feel@" + lookAndFeel, "Look@" + lookAndFeel,
                                "~Other settings@" + otherGroup, "Other@" + otherGroup}));

    // A copy differs from its tool in the group alone.
    AppEntry copy = entries.at(4);
    // take() returns the group and removes it from the copy, so the rest can be compared with the
    // original as a whole.
    QCOMPARE(copy.take("X-SuSE-YaST-Group").toString(), lookAndFeel);
    QCOMPARE(copy, look);

    // Category entries as the category list knows them, with texts and an
    // icon of their own.
    for (int i : {0, 3, 5}) {
        const AppEntry category = entries.at(i);
        QCOMPARE(category.value("OnlyShowIn").toString(), QString("X-SuSE-YaST"));
        QCOMPARE(category.value("Categories").toString(), QString("X-SuSE-YaST"));
        // The leading "~" shows that the comment was translated and is not empty.
        QVERIFY(category.value("Comment").toString().startsWith('~'));
        QVERIFY(!category.value("Icon").toString().isEmpty());
    }

    // No group name of a platform's can be one of ours.
    QSet<QString> groups;
    for (int c = 0; c < SettingsTools::CategoryCount; ++c) {
        const QString group = SettingsTools::groupName(SettingsTools::Category(c));
        // The line break is the mark that sets these names apart from a group written on one line
        // of a desktop file.
        QVERIFY(group.contains('\n'));
        groups.insert(group);
    }
    // The set drops duplicates, so a full count means that no two categories share a group;
    // otherwise their tools would be mixed under one heading.
    QCOMPARE(groups.size(), int(SettingsTools::CategoryCount));
}

QTEST_GUILESS_MAIN(SettingsToolsTest)
#include "tst_settingstools.moc"
