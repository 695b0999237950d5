<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>ApplicationListWidget</name>
    <message>
        <source>A graphical configuration tool for programs using Qt 3</source>
        <translation>Grafický nástroj pro nastavení programů používajících Qt 3</translation>
    </message>
    <message>
        <source>A graphical configuration tool for programs using Qt 4</source>
        <translation>Grafický nástroj pro nastavení programů používajících Qt 4</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Unable to start program</source>
        <translation>Program nelze spustit</translation>
    </message>
    <message>
        <source>The entry has no command.</source>
        <translation>Položka nemá žádný příkaz.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>program: the reason the system gave</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No tools in this category</source>
        <translation>V této kategorii nejsou žádné nástroje</translation>
    </message>
    <message>
        <source>No tools match &quot;%1&quot;</source>
        <translation>Výrazu „%1“ neodpovídá žádný nástroj</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Control center</source>
        <translation>Ovládací centrum</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Control center</source>
        <translation>Ovládací centrum</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Esc</source>
        <comment>Exit</comment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Enter root password to reconfigure package</source>
        <translation>Zadejte heslo uživatele root pro nové nastavení balíčku</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 has been finished. Press Enter to close terminal window.</source>
        <translation>Nové nastavení balíčku %1 bylo dokončeno. Stisknutím klávesy Enter zavřete okno terminálu.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Balíčky</translation>
    </message>
    <message>
        <source>Enter your own password to reconfigure package</source>
        <translation>Zadejte své vlastní heslo pro nové nastavení balíčku</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 failed. Press Enter to close terminal window.</source>
        <translation>Nové nastavení balíčku %1 selhalo. Stisknutím klávesy Enter zavřete okno terminálu.</translation>
    </message>
    <message>
        <source>Reconfigure package %1</source>
        <translation>Nové nastavení balíčku %1</translation>
    </message>
    <message>
        <source>Another package manager is running; try again when it has finished.</source>
        <translation>Běží jiný správce balíčků; zkuste to znovu, až skončí.</translation>
    </message>
</context>
<context>
    <name>SettingsTools</name>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Displays, input devices, printers and other devices</source>
        <translation>Obrazovky, vstupní zařízení, tiskárny a další zařízení</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Network connections and sharing</source>
        <translation>Síťová připojení a sdílení</translation>
    </message>
    <message>
        <source>Security and privacy</source>
        <translation>Zabezpečení a soukromí</translation>
    </message>
    <message>
        <source>Passwords, keys, firewall and privacy</source>
        <translation>Hesla, klíče, firewall a soukromí</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Přístupnost</translation>
    </message>
    <message>
        <source>Aids for seeing, hearing, typing and pointing</source>
        <translation>Pomůcky pro zrak, sluch, psaní a ovládání ukazatele</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Installing, updating and removing software</source>
        <translation>Instalace, aktualizace a odebírání softwaru</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Settings of the whole computer</source>
        <translation>Nastavení celého počítače</translation>
    </message>
    <message>
        <source>Look and feel</source>
        <translation>Vzhled</translation>
    </message>
    <message>
        <source>Appearance and behaviour of the desktop</source>
        <translation>Vzhled a chování pracovního prostředí</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Další nastavení</translation>
    </message>
    <message>
        <source>Settings tools that fit no other category</source>
        <translation>Nástroje pro nastavení, které nepatří do žádné jiné kategorie</translation>
    </message>
    <message>
        <source>All settings</source>
        <translation>Všechna nastavení</translation>
    </message>
    <message>
        <source>The desktop&apos;s own settings window, every page in one place</source>
        <translation>Vlastní okno nastavení pracovního prostředí, všechny stránky na jednom místě</translation>
    </message>
</context>
<context>
    <name>UnreadableSettings</name>
    <message>
        <source>The settings in %1 cannot be read; they are kept as %2, and this run starts with the defaults.</source>
        <translation>Nastavení v %1 nelze přečíst; jsou uchována jako %2 a toto spuštění začíná s výchozími hodnotami.</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read and cannot be set aside; this run starts with the defaults and stores nothing.</source>
        <translation>Nastavení v %1 nelze přečíst ani odložit stranou; toto spuštění začíná s výchozími hodnotami a nic neukládá.</translation>
    </message>
    <message>
        <source>Reading the settings in %1 takes too long; this run starts with the defaults and stores nothing.</source>
        <translation>Čtení nastavení v %1 trvá příliš dlouho; toto spuštění začíná s výchozími hodnotami a nic neukládá.</translation>
    </message>
    <message>
        <source>The system-wide settings in %1 cannot be read safely; this run leaves them out.</source>
        <translation>Celosystémová nastavení v %1 nelze bezpečně přečíst; toto spuštění je vynechává.</translation>
    </message>
</context>
<context>
    <name>ZemHelp</name>
    <message>
        <source>Control center</source>
        <translation>Ovládací centrum</translation>
    </message>
    <message>
        <source>The Control center gathers the configuration tools of this computer in one window and starts them.</source>
        <translation>Ovládací centrum shromažďuje nástroje pro nastavení tohoto počítače v jednom okně a spouští je.</translation>
    </message>
    <message>
        <source>Finding a tool</source>
        <translation>Vyhledání nástroje</translation>
    </message>
    <message>
        <source>The list on the left shows the categories. Choose one to see its tools as icons on the right; resting the mouse on an icon shows what the tool does.</source>
        <translation>Seznam vlevo zobrazuje kategorie. Vyberte jednu a vpravo uvidíte její nástroje jako ikony; když podržíte ukazatel myši nad ikonou, zobrazí se, co nástroj dělá.</translation>
    </message>
    <message>
        <source>Type part of a name into the filter field below the categories to narrow both lists: only the categories and tools whose names contain the text are shown. Empty the field to see everything again.</source>
        <translation>Napište část názvu do pole filtru pod kategoriemi a oba seznamy se zúží: zobrazí se jen kategorie a nástroje, jejichž názvy obsahují zadaný text. Vyprázdněním pole opět uvidíte vše.</translation>
    </message>
    <message>
        <source>Starting a tool</source>
        <translation>Spuštění nástroje</translation>
    </message>
    <message>
        <source>One click on an icon starts the tool. A tool that cannot be started is reported in a message box. Tools run on their own: closing the Control center does not close them.</source>
        <translation>Nástroj se spustí jedním kliknutím na ikonu. Nástroj, který nelze spustit, je ohlášen v okně se zprávou. Nástroje běží samostatně: zavřením Ovládacího centra se nezavřou.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Balíčky</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zobrazí tuto nápovědu.</translation>
    </message>
    <message>
        <source>Closes the Control center (or this help window).</source>
        <translation>Zavře Ovládací centrum (nebo toto okno nápovědy).</translation>
    </message>
    <message>
        <source>Moves between the category list, the filter field and the tools.</source>
        <translation>Přepíná mezi seznamem kategorií, polem filtru a nástroji.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Šipky</translation>
    </message>
    <message>
        <source>Move within a list.</source>
        <translation>Pohyb v seznamu.</translation>
    </message>
    <message>
        <source>Starts the selected tool.</source>
        <translation>Spustí vybraný nástroj.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>The size and position of the window, the division between the lists and the colours of the banner are kept in %1.</source>
        <translation>Velikost a poloha okna, rozdělení mezi seznamy a barvy banneru se ukládají do %1.</translation>
    </message>
    <message>
        <source>Control center help</source>
        <translation>Nápověda k Ovládacímu centru</translation>
    </message>
    <message>
        <source>Where the categories come from</source>
        <translation>Odkud se berou kategorie</translation>
    </message>
    <message>
        <source>Categories and tools are desktop files in %1: a file can define a category, and a tool&apos;s file names the categories it belongs to. The settings tools that the desktop in use shows in its menus are added in categories of their own, such as &quot;Hardware&quot; and &quot;Look and feel&quot;, before &quot;Packages&quot;.</source>
        <translation>Kategorie a nástroje jsou soubory .desktop v %1: soubor může definovat kategorii a soubor nástroje uvádí kategorie, do kterých nástroj patří. Nástroje pro nastavení, které používané pracovní prostředí zobrazuje ve svých nabídkách, se přidávají do vlastních kategorií, například „Hardware“ a „Vzhled“, před kategorii „Balíčky“.</translation>
    </message>
    <message>
        <source>The category &quot;Packages&quot; lists the installed packages that ask questions when they are configured. Starting one opens a terminal window, which asks for the root password (or your own password, if you are in the group &quot;sudo&quot; and sudo is installed), asks the package&apos;s questions again, so that its configuration can be changed, and then says whether that worked. Hovering over a package shows what it is.</source>
        <translation>Kategorie „Balíčky“ obsahuje nainstalované balíčky, které při nastavení kladou otázky. Spuštěním některého z nich se otevře okno terminálu, které si vyžádá heslo uživatele root (nebo vaše vlastní heslo, pokud patříte do skupiny „sudo“ a sudo je nainstalováno), znovu položí otázky balíčku, aby bylo možné změnit jeho nastavení, a nakonec oznámí, zda se to podařilo. Když podržíte ukazatel myši nad balíčkem, zobrazí se, co je zač.</translation>
    </message>
    <message>
        <source>Moves to the filter field and selects its text.</source>
        <translation>Přejde do pole filtru a označí jeho text.</translation>
    </message>
</context>
</TS>
