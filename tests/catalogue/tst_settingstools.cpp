/*
 * Checks how a catalogue of desktop entries becomes a list of settings tools: which entries are
 * kept, which category each falls into, how they are sorted and what the resulting rows hold. Most
 * checks are tables, with a function ending in _data supplying rows to the one named like it.
 * SettingsTools is built from the names of the current desktops, given a locale and Plasma modules
 * where a check needs them, then asked through isShown() and categoryOf(), or fed by collect() and
 * read by entries(). initTestCase() has to run first, as the TryExec rows rely on its files and
 * its PATH.
 */
#include "settingstools.h"
#include "fixtures.h"

#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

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
    for (auto it = more.begin(); it != more.end(); ++it) {
        // An empty value can't be set this way, as it takes the key out: {"Type", ""} gives an
        // entry with no Type. Rows that need a key present but empty insert it into the finished
        // entry.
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
    // With no file loaded the base class would report itself as empty, though this translator does
    // have answers.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string means no translation, so the lookup goes on and ends at the source text. A
        // text asked for in another context therefore comes out without the mark.
        if (qstrcmp(context, "SettingsTools") != 0)
            return QString();
        return QStringLiteral("~") + QString::fromUtf8(sourceText);
    }
};

// System Settings' category files: input-devices below hardware,
// regionalsettings below personalization.
bool writePlasmaCategories(const QString &folder)
{
    // A parent is named by its category, "hardware", not by its file. The first write that fails
    // ends the chain below, and the caller's QVERIFY reports it.
    const QByteArray head = "[Desktop Entry]\nType=Service\nName=A category\n";
    return writeFile(folder + "/settings-hardware.desktop", head + "X-KDE-System-Settings-Category=hardware\n")
        && writeFile(folder + "/settings-hardware-input.desktop",
                     head + "X-KDE-System-Settings-Category=input-devices\n"
                            "X-KDE-System-Settings-Parent-Category=hardware\n")
        && writeFile(folder + "/settings-personalization-regionalsettings.desktop",
                     head + "X-KDE-System-Settings-Category=regionalsettings\n"
                            "X-KDE-System-Settings-Parent-Category=personalization\n")
        && writeFile(folder + "/settings-personalization.desktop",
                     head + "X-KDE-System-Settings-Category=personalization\n");
}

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
    void allInOne_data();
    void allInOne();
    void plasmaModules_data();
    void plasmaModules();
    void plasmaModuleTexts();
    void order_data();
    void order();
    void entries();

private:
    QTemporaryDir m_bin;
};

void SettingsToolsTest::initTestCase()
{
    QVERIFY(m_bin.isValid());
    QVERIFY(writeFile(m_bin.filePath("zem-tool"), "#!/bin/sh\n"));
    QVERIFY(QFile::setPermissions(m_bin.filePath("zem-tool"), QFile::ReadOwner | QFile::ExeOwner));
    QVERIFY(writeFile(m_bin.filePath("zem-plain"), "#!/bin/sh\n"));
    // A folder usually carries execute bits too, as the right to enter it, so a look at the
    // permissions alone would take it for a program.
    QVERIFY(QDir().mkpath(m_bin.filePath("zem-folder")));
    // Replaces the caller's PATH, so results don't hang on it. The test folder comes first and the
    // system's folders stay behind it, for the row that finds "sh" in a later one.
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
    // Items are compared whole: "DesktopSettings" and "X-Settings" both end in "Settings", and a
    // search for the substring would accept them.
    QTest::newRow("Settings only inside a name")
        << settingsTool("t", {{"Categories", "DesktopSettings;X-Settings"}}) << "" << false;
    QTest::newRow("settings in lower case") << settingsTool("t", {{"Categories", "settings;"}}) << "" << false;
    QTest::newRow("no Categories") << settingsTool("t", {{"Categories", ""}}) << "" << false;
    QTest::newRow("a link") << settingsTool("t", {{"Type", "Link"}}) << "" << false;
    QTest::newRow("no Type") << settingsTool("t", {{"Type", ""}}) << "" << false;
    QTest::newRow("a platform's group")
        << settingsTool("t", {{"X-SuSE-YaST-Group", "Hardware"}}) << "" << false;
    // Here the key's presence counts, not its value. It is inserted afterwards because
    // settingsTool() would drop an empty one.
    AppEntry emptyGroup = settingsTool("t");
    emptyGroup.insert("X-SuSE-YaST-Group", QString(""));
    QTest::newRow("an empty platform group") << emptyGroup << "" << false;

    QTest::newRow("Hidden") << settingsTool("t", {{"Hidden", "true"}}) << "" << false;
    QTest::newRow("Hidden false") << settingsTool("t", {{"Hidden", "false"}}) << "" << true;
    QTest::newRow("NoDisplay") << settingsTool("t", {{"NoDisplay", "true"}}) << "" << false;
    QTest::newRow("NoDisplay false") << settingsTool("t", {{"NoDisplay", "false"}}) << "" << true;

    // A settings window's own page, as gnome-control-center installs them.
    const AppEntry panel = settingsTool("t", {{"NoDisplay", "true"}, {"OnlyShowIn", "GNOME;Unity;"},
        {"Categories", "GNOME;GTK;Settings;HardwareSettings;X-GNOME-Settings-Panel;X-GNOME-ConnectivitySettings;"}});
    // The panel category lifts NoDisplay, while OnlyShowIn still applies: the same entry is left
    // out on XFCE and with no desktop named, since neither has a name in "GNOME;Unity;".
    QTest::newRow("GNOME's panel, NoDisplay, on GNOME") << panel << "GNOME" << true;
    QTest::newRow("GNOME's panel on another desktop") << panel << "XFCE" << false;
    QTest::newRow("GNOME's panel, no desktop named") << panel << "" << false;
    AppEntry hiddenPanel = panel;
    hiddenPanel.insert("Hidden", "true");
    QTest::newRow("GNOME's panel, Hidden") << hiddenPanel << "GNOME" << false;
    QTest::newRow("NoDisplay, a panel category of another name")
        << settingsTool("t", {{"NoDisplay", "true"}, {"Categories", "Settings;X-GNOME-Settings-Panels;"}}) << "" << false;

    // A list of permitted desktops needs a name to match, so with no desktop named the entry is
    // left out. A NotShowIn list, further down, has nothing to object to then and lets the entry
    // through.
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
    // The current desktops are tried in their order, and the first found in either list settles
    // it. "XFCE:GNOME" meets XFCE in NotShowIn and stops there; "GNOME:XFCE" meets GNOME in
    // OnlyShowIn. With "MATE" neither list answers, and having an OnlyShowIn is then enough to
    // leave the entry out.
    const AppEntry both = settingsTool("t", {{"OnlyShowIn", "GNOME;"}, {"NotShowIn", "XFCE;"}});
    QTest::newRow("both lists, the first name decides: not")
        << both << "XFCE:GNOME" << false;
    QTest::newRow("both lists, the first name decides: shown")
        << both << "GNOME:XFCE" << true;
    QTest::newRow("both lists, neither name") << both << "MATE" << false;

    const QString bin = m_bin.path();
    QTest::newRow("TryExec absolute") << settingsTool("t", {{"TryExec", bin + "/zem-tool"}}) << "" << true;
    QTest::newRow("TryExec absolute, missing")
        << settingsTool("t", {{"TryExec", bin + "/zem-missing"}}) << "" << false;
    QTest::newRow("TryExec absolute, not executable")
        << settingsTool("t", {{"TryExec", bin + "/zem-plain"}}) << "" << false;
    QTest::newRow("TryExec absolute, a folder")
        << settingsTool("t", {{"TryExec", bin + "/zem-folder"}}) << "" << false;
    // A bare name is looked up along PATH, folder by folder: zem-tool lies in the first, "sh" in
    // one after it. The execute right is required here as with an absolute path.
    QTest::newRow("TryExec on PATH") << settingsTool("t", {{"TryExec", "zem-tool"}}) << "" << true;
    QTest::newRow("TryExec on PATH, in a later folder") << settingsTool("t", {{"TryExec", "sh"}}) << "" << true;
    QTest::newRow("TryExec not on PATH") << settingsTool("t", {{"TryExec", "zem-missing"}}) << "" << false;
    QTest::newRow("TryExec on PATH, not executable")
        << settingsTool("t", {{"TryExec", "zem-plain"}}) << "" << false;
    // An empty TryExec asks for no program and counts as if absent, unlike the empty group above,
    // which hides the entry.
    AppEntry emptyTryExec = settingsTool("t");
    emptyTryExec.insert("TryExec", QString(""));
    QTest::newRow("TryExec empty") << emptyTryExec << "" << true;

    // The program doesn't list itself. The file name of the command's first word is what counts:
    // "/usr/bin/zempanel %U" comes down to "zempanel", while "zempanel-helper" is a different
    // name.
    QTest::newRow("this program") << settingsTool("t", {{"Exec", "zempanel"}}) << "" << false;
    QTest::newRow("this program by path")
        << settingsTool("t", {{"Exec", "/usr/bin/zempanel %U"}}) << "" << false;
    QTest::newRow("another program of a similar name")
        << settingsTool("t", {{"Exec", "zempanel-helper"}}) << "" << true;
}

void SettingsToolsTest::shown()
{
    QFETCH(AppEntry, entry);
    QFETCH(QString, desktops);
    QFETCH(bool, shown);

    const SettingsTools tools(desktops.split(':', Qt::SkipEmptyParts));
    QCOMPARE(tools.isShown(entry), shown);

    // Asks again by the other path, on a fresh object: collect() must keep what isShown() accepts.
    // One kept tool makes two entries, its category row and itself; with none there is no row
    // either.
    SettingsTools collected(desktops.split(':', Qt::SkipEmptyParts));
    collected.collect(AppEntryList{entry});
    QCOMPARE(collected.entries().size(), shown ? 2 : 0);
}

void SettingsToolsTest::currentDesktops()
{
    // The variable belongs to the whole process, so the old value is put back. A null array means
    // it was unset, which differs from set but empty, and then it stays unset.
    const QByteArray saved = qgetenv("XDG_CURRENT_DESKTOP");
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
    // This row and the next hold the same pair in both orders. The result stays Hardware, so rank
    // among the categories decides and not their place in the list. DesktopSettings gives way
    // likewise to Accessibility, PackageManager and System in the rows below.
    QTest::newRow("HardwareSettings and Network") << "Settings;Network;HardwareSettings;" << SettingsTools::Hardware;
    QTest::newRow("Network and HardwareSettings") << "Settings;HardwareSettings;Network;" << SettingsTools::Hardware;
    QTest::newRow("Security") << "Settings;Security;System;" << SettingsTools::Security;
    QTest::newRow("Accessibility") << "Settings;DesktopSettings;Accessibility;" << SettingsTools::Accessibility;
    QTest::newRow("PackageManager") << "Settings;DesktopSettings;PackageManager;" << SettingsTools::Software;
    QTest::newRow("System") << "Settings;System;" << SettingsTools::System;
    QTest::newRow("Monitor") << "Settings;Monitor;" << SettingsTools::System;
    QTest::newRow("DesktopSettings") << "Settings;DesktopSettings;Qt;" << SettingsTools::LookAndFeel;
    QTest::newRow("DesktopSettings and System") << "Settings;DesktopSettings;System;" << SettingsTools::System;
    // A vendor's category such as X-XFCE-HardwareSettings is recognised too, and outranks
    // DesktopSettings. The vendor part must be there: "X-HardwareSettings" below goes unrecognised
    // and ends in Other.
    QTest::newRow("a vendor's HardwareSettings")
        << "XFCE;GTK;Settings;DesktopSettings;X-XFCE-SettingsDialog;X-XFCE-HardwareSettings;" << SettingsTools::Hardware;
    QTest::newRow("a vendor's SystemSettings")
        << "XFCE;GTK;Settings;DesktopSettings;X-XFCE-SettingsDialog;X-XFCE-SystemSettings;" << SettingsTools::System;
    QTest::newRow("a vendor's PersonalSettings")
        << "XFCE;GTK;Settings;X-XFCE-SettingsDialog;X-XFCE-PersonalSettings;" << SettingsTools::LookAndFeel;
    QTest::newRow("X- without a vendor") << "Settings;X-HardwareSettings;" << SettingsTools::Other;

    // As the desktops' packages file their tools.
    QTest::newRow("GNOME's Wi-Fi: its group, not HardwareSettings")
        << "GNOME;GTK;Settings;HardwareSettings;X-GNOME-Settings-Panel;X-GNOME-ConnectivitySettings;"
        << SettingsTools::Network;
    // HardwareSettings alone would give Hardware, while both X-GNOME names that carry a group give
    // Network. The group GNOME names is preferred to the standard category, as with Thunderbolt
    // below, where X-GNOME-PrivacySettings gives Security.
    QTest::newRow("GNOME's Bluetooth")
        << "GTK;GNOME;Settings;X-GNOME-NetworkSettings;HardwareSettings;X-GNOME-Settings-Panel;X-GNOME-ConnectivitySettings;"
        << SettingsTools::Network;
    QTest::newRow("GNOME's Displays")
        << "GNOME;GTK;Settings;HardwareSettings;X-GNOME-Settings-Panel;X-GNOME-DevicesSettings;" << SettingsTools::Hardware;
    QTest::newRow("GNOME's Sound: devices without HardwareSettings")
        << "GNOME;GTK;Settings;X-GNOME-Settings-Panel;X-GNOME-DevicesSettings;" << SettingsTools::Hardware;
    QTest::newRow("GNOME's Thunderbolt: privacy, not HardwareSettings")
        << "GNOME;GTK;Settings;X-GNOME-Settings-Panel;HardwareSettings;X-GNOME-PrivacySettings;" << SettingsTools::Security;
    QTest::newRow("GNOME's Appearance")
        << "GNOME;GTK;Settings;DesktopSettings;X-GNOME-Settings-Panel;X-GNOME-PersonalizationSettings;"
        << SettingsTools::LookAndFeel;
    QTest::newRow("GNOME's Online Accounts: not DesktopSettings")
        << "GNOME;GTK;Settings;DesktopSettings;X-GNOME-Settings-Panel;X-GNOME-AccountSettings;" << SettingsTools::System;
    QTest::newRow("GNOME's Users")
        << "GNOME;GTK;Settings;X-GNOME-Settings-Panel;X-GNOME-DetailsSettings;" << SettingsTools::System;
    QTest::newRow("the network connections editor")
        << "GNOME;GTK;Settings;X-GNOME-NetworkSettings;X-GNOME-Utilities;" << SettingsTools::Network;
    QTest::newRow("MATE's network proxy") << "GTK;Settings;X-MATE-NetworkSettings;" << SettingsTools::Network;
    // The vendor matters for this ending: X-MATE-PersonalSettings goes to System,
    // X-XFCE-PersonalSettings above to LookAndFeel.
    QTest::newRow("MATE's About Me: personal details") << "GTK;Settings;X-MATE-PersonalSettings;" << SettingsTools::System;
    QTest::newRow("MATE's assistive technologies") << "GTK;Settings;Accessibility;" << SettingsTools::Accessibility;
    QTest::newRow("a tool of Xfce's System")
        << "XFCE;GTK;Settings;DesktopSettings;X-XFCE-SettingsDialog;X-XFCE-SystemSettings;" << SettingsTools::System;
    QTest::newRow("the printer settings")
        << "GNOME;GTK;Settings;HardwareSettings;X-GNOME-Settings-Panel;X-Unity-Settings-Panel;System;Printing;"
        << SettingsTools::Hardware;
    QTest::newRow("the package manager") << "PackageManager;GTK;System;Settings;" << SettingsTools::Software;
    QTest::newRow("Cinnamon's pages name no group") << "Settings;" << SettingsTools::Other;
    QTest::newRow("nothing else") << "Settings;" << SettingsTools::Other;
    QTest::newRow("nothing in the table") << "Settings;GTK;Qt;X-XFCE-SettingsDialog;" << SettingsTools::Other;
    // Category names are matched by exact case. Both lower-case names go unrecognised, and an
    // entry with nothing recognised falls to Other.
    QTest::newRow("letter case") << "Settings;hardwaresettings;network;" << SettingsTools::Other;
}

void SettingsToolsTest::category()
{
    QFETCH(QString, categories);
    QFETCH(SettingsTools::Category, category);
    QCOMPARE(SettingsTools({"XFCE"}).categoryOf(settingsTool("t", {{"Categories", categories}})), category);
}

void SettingsToolsTest::allInOne_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("categories");
    QTest::addColumn<SettingsTools::Category>("category");

    // The program decides before the categories do, provided it is started without an argument.
    // "gnome-control-center wifi" opens one page, and its Categories then say nothing beyond
    // Settings, hence Other.
    QTest::newRow("GNOME's") << "gnome-control-center" << "GNOME;GTK;Settings;" << SettingsTools::AllSettings;
    QTest::newRow("GNOME's, one page") << "gnome-control-center wifi" << "GNOME;GTK;Settings;" << SettingsTools::Other;
    QTest::newRow("Plasma's") << "systemsettings" << "Qt;KDE;Settings;" << SettingsTools::AllSettings;
    QTest::newRow("Plasma's elsewhere") << "systemsettings5" << "Qt;KDE;Settings;" << SettingsTools::AllSettings;
    QTest::newRow("Xfce's, by path, DesktopSettings")
        << "/usr/bin/xfce4-settings-manager" << "X-XFCE;Settings;DesktopSettings;" << SettingsTools::AllSettings;
    QTest::newRow("LXQt's") << "lxqt-config" << "Settings;DesktopSettings;Qt;LXQt;" << SettingsTools::AllSettings;
    // A field code such as %U is a placeholder for what the launcher passes, so it doesn't count
    // as an argument that picks a page.
    QTest::newRow("MATE's, a field code") << "mate-control-center %U" << "GTK;Settings;" << SettingsTools::AllSettings;
    QTest::newRow("a program of a similar name")
        << "lxqt-config-monitor" << "Settings;DesktopSettings;Qt;LXQt;HardwareSettings;" << SettingsTools::Hardware;
    // Accessibility settings whose files name System or GNOME's Details.
    QTest::newRow("Xfce's accessibility")
        << "xfce4-accessibility-settings" << "XFCE;GTK;Settings;DesktopSettings;X-XFCE-SettingsDialog;X-XFCE-SystemSettings;"
        << SettingsTools::Accessibility;
    // The two GNOME panels share their program and their Categories; the argument alone tells them
    // apart. "universal-access" overrides what X-GNOME-DetailsSettings would give, and
    // "user-accounts" leaves it at System.
    QTest::newRow("GNOME's accessibility panel")
        << "gnome-control-center universal-access" << "GNOME;GTK;Settings;X-GNOME-Settings-Panel;X-GNOME-DetailsSettings;"
        << SettingsTools::Accessibility;
    QTest::newRow("GNOME's users panel stays")
        << "gnome-control-center user-accounts" << "GNOME;GTK;Settings;X-GNOME-Settings-Panel;X-GNOME-DetailsSettings;"
        << SettingsTools::System;
}

void SettingsToolsTest::allInOne()
{
    QFETCH(QString, exec);
    QFETCH(QString, categories);
    QFETCH(SettingsTools::Category, category);
    const AppEntry tool = settingsTool("t", {{"Exec", exec}, {"Categories", categories}});
    QCOMPARE(SettingsTools({"XFCE"}).categoryOf(tool), category);
}

void SettingsToolsTest::plasmaModules_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("desktops");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<SettingsTools::Category>("category");

    // The fixture plugins: pointer below input-devices below hardware,
    // tongue below regionalsettings below personalization, chrome in none.
    QTest::newRow("a page two categories down") << "systemsettings kcm_zem_pointer" << "KDE" << true
                                                << SettingsTools::Hardware;
    // The nearest category comes first: regionalsettings has a group of its own, System, so
    // personalization above it has no say. The pointer page in the row before ends up in the group
    // of hardware, the top of its chain.
    QTest::newRow("a page whose category is its own")
        << "systemsettings kcm_zem_tongue" << "KDE" << true << SettingsTools::System;
    QTest::newRow("started by kcmshell5") << "kcmshell5 kcm_zem_pointer" << "KDE" << true << SettingsTools::Hardware;
    QTest::newRow("KDE among other names") << "systemsettings kcm_zem_pointer" << "ubuntu:KDE" << true
                                           << SettingsTools::Hardware;
    // Where the module isn't to be shown, plasmaModules() skips the category comparison, so Other
    // merely fills the column in this row and those after it.
    QTest::newRow("a module filed nowhere") << "kcmshell5 kcm_zem_chrome" << "KDE" << false << SettingsTools::Other;
    QTest::newRow("no such plugin") << "systemsettings kcm_zem_missing" << "KDE" << false << SettingsTools::Other;
    QTest::newRow("on GNOME") << "systemsettings kcm_zem_pointer" << "GNOME" << false << SettingsTools::Other;
    QTest::newRow("no desktop named") << "systemsettings kcm_zem_pointer" << "" << false << SettingsTools::Other;
}

void SettingsToolsTest::plasmaModules()
{
    QFETCH(QString, exec);
    QFETCH(QString, desktops);
    QFETCH(bool, shown);
    QFETCH(SettingsTools::Category, category);

    QTemporaryDir categories;
    QVERIFY(categories.isValid());
    QVERIFY(writePlasmaCategories(categories.path()));

    // As kcm_*.desktop: no category, hidden from menus, an alias.
    const AppEntry module{{"Type", "Application"}, {"NoDisplay", "true"}, {"X-KDE-AliasFor", "systemsettings"},
                          {"Exec", exec}, {"Icon", "input-mouse"}, {"Name", "Pointer"}};
    // By the ordinary rules the module would be left out twice over, having NoDisplay set and no
    // Settings category. What lets it in is the alias key, a plugin found and filed through the
    // modules set next, and KDE among the desktops.
    SettingsTools tools(desktops.split(':', Qt::SkipEmptyParts));
    tools.setPlasmaModules(PlasmaModules({QStringLiteral(ZEM_PLASMA_MODULES)}, {categories.path()}));
    QCOMPARE(tools.isShown(module), shown);
    if (shown)
        QCOMPARE(tools.categoryOf(module), category);

    AppEntry notAlias = module;
    notAlias.remove("X-KDE-AliasFor");
    QVERIFY(!tools.isShown(notAlias));

    // The metadata was read from the files: no plugin is in memory.
    QFile maps("/proc/self/maps");
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(!maps.readAll().contains("kcm_zem_"));
}

// A module's description and keywords come from its metadata, in the
// locale's forms; what the alias says itself is kept.
void SettingsToolsTest::plasmaModuleTexts()
{
    QTemporaryDir categories;
    QVERIFY(categories.isValid());
    QVERIFY(writePlasmaCategories(categories.path()));
    const AppEntry module{{"Type", "Application"}, {"NoDisplay", "true"}, {"X-KDE-AliasFor", "systemsettings"},
                          {"Exec", "systemsettings kcm_zem_pointer"}, {"Name", "Pointer"}};
    // Both entries start the same module, so differences in the result come from what this one
    // says itself. Its name puts it after "Pointer", which fixes the positions 1 and 2 read below;
    // 0 is the category row.
    AppEntry described = module;
    described.insert("Comment", "Its own words");
    described.insert("Name", "Pointer 2");

    SettingsTools tools({"KDE"});
    // A de_AT user gets the texts written for German in general, by falling back from the country
    // to the language. They are copied under the key they have there, [de], not [de_AT].
    tools.setLocale("de_AT.UTF-8");
    tools.setPlasmaModules(PlasmaModules({QStringLiteral(ZEM_PLASMA_MODULES)}, {categories.path()}));
    tools.collect({module, described});
    const AppEntryList entries = tools.entries();
    QCOMPARE(entries.size(), 3);
    const AppEntry tool = entries.at(1);
    QCOMPARE(tool.value("Comment").toString(), "Pointer speed and buttons");
    QCOMPARE(tool.value("Comment[de]").toString(), "Zeigergeschwindigkeit und Tasten");
    QCOMPARE(tool.value("Keywords").toString(), "mouse;touchpad;double click");
    QCOMPARE(tool.value("Keywords[de]").toString(), "Maus;Tastfeld");
    QVERIFY(!tool.contains("Comment[fr]"));
    // Filling in goes key by key: the comment present is kept, the missing keywords are still
    // added.
    QCOMPARE(entries.at(2).value("Comment").toString(), "Its own words");
    QCOMPARE(entries.at(2).value("Keywords").toString(), "mouse;touchpad;double click");
}

// The expected orders are those of a language, not of code points. Ä has a higher code point than
// Z, yet German sorts "Ärger" between "Anzeige" and "Bild"; Swedish does put it last, as a letter
// of its own. By code point the Chinese names would come as 打印设置, 显示, 鼠标; by pinyin the last two
// change places.
void SettingsToolsTest::order_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("key");       // where the names are, beside "Name"
    QTest::addColumn<QStringList>("names"); // in catalogue order
    QTest::addColumn<QStringList>("shown"); // the names in the order shown

    const QStringList umlauts{"Zeit", "\u00c4rger", "Anzeige", "Bild"};
    QTest::newRow("German: an umlaut with its letter")
        << "de_DE.UTF-8" << "Name" << umlauts << QStringList{"Anzeige", "\u00c4rger", "Bild", "Zeit"};
    QTest::newRow("Swedish: an umlaut after z")
        << "sv_SE.UTF-8" << "Name" << umlauts << QStringList{"Anzeige", "Bild", "Zeit", "\u00c4rger"};
    QTest::newRow("English: letter case is no order")
        << "en_GB.UTF-8" << "Name" << QStringList{"mouse", "Keyboard", "display"}
        << QStringList{"display", "Keyboard", "mouse"};
    // 显示 (xianshi), 打印设置 (dayin shezhi), 鼠标 (shubiao).
    QTest::newRow("Chinese: by pinyin, the country's names")
        << "zh_CN.UTF-8" << "Name[zh_CN]" << QStringList{"\u663e\u793a", "\u6253\u5370\u8bbe\u7f6e", "\u9f20\u6807"}
        << QStringList{"\u6253\u5370\u8bbe\u7f6e", "\u9f20\u6807", "\u663e\u793a"};
    QTest::newRow("Brazilian: the country's names")
        << "pt_BR.UTF-8" << "Name[pt_BR]" << QStringList{"Tela", "Mouse", "Impressoras"}
        << QStringList{"Impressoras", "Mouse", "Tela"};
}

void SettingsToolsTest::order()
{
    QFETCH(QString, locale);
    QFETCH(QString, key);
    QFETCH(QStringList, names);
    QFETCH(QStringList, shown);

    AppEntryList catalogue;
    for (int i = 0; i < names.size(); ++i) {
        // The plain names, where another key holds the shown ones, sort the
        // other way round.
        AppEntry tool = settingsTool(QString("tool-%1").arg(names.size() - i), {{"Categories", "Settings;HardwareSettings;"}});
        // Set after the tool is made, so that with the key "Name" it replaces the numbered name,
        // while with "Name[zh_CN]" both stay: the first name in that row has "tool-3" beside it
        // and the last "tool-1".
        tool.insert(key, names.at(i));
        tool.insert("Name[pt]", QString("Ecr%1").arg(names.size() - i));
        catalogue.append(tool);
    }
    SettingsTools tools({"XFCE"});
    tools.setLocale(locale);
    tools.collect(catalogue);
    QStringList seen;
    // The tools are all filed as hardware, so there is one category row, and mid(1) skips it. The
    // copies keep their keys, so a name is read back under the key it was set with.
    for (const AppEntry &entry : tools.entries().mid(1))
        seen << entry.value(key).toString();
    QCOMPARE(seen, shown);
}

void SettingsToolsTest::entries()
{
    // This entry would qualify by its Type and Categories, but the platform's group key keeps it
    // out. The next is a platform's category entry, with neither a Type nor Settings among its
    // categories.
    const AppEntry marked{{"Name", "Marked"}, {"Categories", "Settings;HardwareSettings;"},
                          {"Type", "Application"}, {"X-SuSE-YaST-Group", "Hardware"}};
    const AppEntry platformCategory{{"Name", "Hardware"}, {"OnlyShowIn", "X-SuSE-YaST"},
                                    {"Categories", "X-SuSE-YaST"}, {"X-SuSE-YaST-Group", "Hardware"}};
    const AppEntry look = settingsTool("Look", {{"Categories", "Settings;DesktopSettings;"},
                                                {"Name[de]", "Aussehen"}, {"Icon", "look"}});
    const AppEntry printer = settingsTool("Printer", {{"Categories", "Settings;Printing;"}});
    const AppEntry other = settingsTool("Other");
    const AppEntry mouse = settingsTool("Mouse", {{"Categories", "Settings;HardwareSettings;"}});
    const AppEntry gnomeOnly = settingsTool("GnomeOnly", {{"OnlyShowIn", "GNOME;"}});
    // The catalogue is in neither the order of categories nor that of names: Look precedes
    // Printer, and Printer precedes Mouse, so the result below must come from sorting. GnomeOnly
    // drops out because the desktop is XFCE, the last entry because it is Hidden.
    const AppEntryList desktop{marked, look, platformCategory, printer, other, gnomeOnly, mouse,
                               settingsTool("Hidden", {{"Hidden", "true"}})};

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    SettingsTools tools({"XFCE"});
    tools.setLocale("de_DE.UTF-8");
    tools.collect(desktop);
    const AppEntryList entries = tools.entries();
    // Taken out before the first comparison, because a failing QCOMPARE returns from the function
    // at once.
    QCoreApplication::removeTranslator(&translator);

    // The rows in the table's order, only those with tools, each followed
    // by copies of its tools in the order of their names, filed under its group.
    const QString hardware = SettingsTools::groupName(SettingsTools::Hardware);
    const QString lookAndFeel = SettingsTools::groupName(SettingsTools::LookAndFeel);
    const QString otherGroup = SettingsTools::groupName(SettingsTools::Other);
    QStringList seen;
    // Name and group are joined so that one comparison covers order, contents and filing. The ~
    // shows which names passed through the translator: those of the category rows did, the tools'
    // own did not.
    for (const AppEntry &entry : entries)
        seen << entry.value("Name").toString() + '@' + entry.value("X-SuSE-YaST-Group").toString();
    QCOMPARE(seen, QStringList({"~Hardware@" + hardware, "Mouse@" + hardware, "Printer@" + hardware,
                                "~Look and feel@" + lookAndFeel, "Look@" + lookAndFeel,
                                "~Other settings@" + otherGroup, "Other@" + otherGroup}));

    // A copy differs from its tool in the group alone.
    AppEntry copy = entries.at(4);
    // take() removes the group and returns it, so the rest can be compared whole with the
    // original; a key added, lost or altered on the way would show.
    QCOMPARE(copy.take("X-SuSE-YaST-Group").toString(), lookAndFeel);
    QCOMPARE(copy, look);

    // Category entries as the category list knows them, with texts and an
    // icon of their own.
    for (int i : {0, 3, 5}) {
        const AppEntry category = entries.at(i);
        QCOMPARE(category.value("OnlyShowIn").toString(), QString("X-SuSE-YaST"));
        QCOMPARE(category.value("Categories").toString(), QString("X-SuSE-YaST"));
        QVERIFY(category.value("Comment").toString().startsWith('~'));
        QVERIFY(!category.value("Icon").toString().isEmpty());
    }

    // No group name of a platform's can be one of ours.
    QSet<QString> groups;
    // The cast relies on the values running from 0 up to CategoryCount without gaps. The set drops
    // duplicates, so two categories with one group name would leave it smaller than the count.
    for (int c = 0; c < SettingsTools::CategoryCount; ++c) {
        const QString group = SettingsTools::groupName(SettingsTools::Category(c));
        QVERIFY(group.contains('\n'));
        groups.insert(group);
    }
    QCOMPARE(groups.size(), int(SettingsTools::CategoryCount));
}

QTEST_GUILESS_MAIN(SettingsToolsTest)
#include "tst_settingstools.moc"
