<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ApplicationListWidget</name>
    <message>
        <source>A graphical configuration tool for programs using Qt 3</source>
        <translation>Ein grafisches Konfigurationswerkzeug für Anwendungen, die Qt 3 verwenden</translation>
    </message>
    <message>
        <source>A graphical configuration tool for programs using Qt 4</source>
        <translation>Ein grafisches Konfigurationswerkzeug für Anwendungen, die Qt 4 verwenden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unable to start program</source>
        <translation>Das Programm konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The entry has no command.</source>
        <translation>Der Eintrag hat keinen Befehl.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>program: the reason the system gave</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No tools in this category</source>
        <translation>Keine Programme in dieser Kategorie</translation>
    </message>
    <message>
        <source>No tools match &quot;%1&quot;</source>
        <translation>Kein Programm passt zu „%1“</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Control center</source>
        <translation>Kontrollzentrum</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Control center</source>
        <translation>Kontrollzentrum</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Esc</source>
        <comment>Exit</comment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Programme</translation>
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
        <translation>Geben Sie das Root-Passwort ein, um dieses Paket neu zu konfigurieren:</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 has been finished. Press Enter to close terminal window.</source>
        <translation>Die Neukonfiguration des Pakets %1 ist abgeschlossen. Drücken Sie die Eingabetaste, um das Terminalfenster zu schließen.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pakete</translation>
    </message>
    <message>
        <source>Enter your own password to reconfigure package</source>
        <translation>Geben Sie Ihr eigenes Passwort ein, um dieses Paket neu zu konfigurieren:</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 failed. Press Enter to close terminal window.</source>
        <translation>Die Neukonfiguration des Pakets %1 ist fehlgeschlagen. Drücken Sie die Eingabetaste, um das Terminalfenster zu schließen.</translation>
    </message>
    <message>
        <source>Reconfigure package %1</source>
        <translation>Paket %1 neu konfigurieren</translation>
    </message>
    <message>
        <source>Another package manager is running; try again when it has finished.</source>
        <translation>Eine andere Paketverwaltung läuft gerade; versuchen Sie es erneut, wenn sie fertig ist.</translation>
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
        <translation>Bildschirme, Eingabegeräte, Drucker und andere Geräte</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Network connections and sharing</source>
        <translation>Netzwerkverbindungen und Freigaben</translation>
    </message>
    <message>
        <source>Security and privacy</source>
        <translation>Sicherheit und Datenschutz</translation>
    </message>
    <message>
        <source>Passwords, keys, firewall and privacy</source>
        <translation>Passwörter, Schlüssel, Firewall und Datenschutz</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Aids for seeing, hearing, typing and pointing</source>
        <translation>Hilfen beim Sehen, Hören, Tippen und Zeigen</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Installing, updating and removing software</source>
        <translation>Software installieren, aktualisieren und entfernen</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Settings of the whole computer</source>
        <translation>Einstellungen des gesamten Computers</translation>
    </message>
    <message>
        <source>Look and feel</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Appearance and behaviour of the desktop</source>
        <translation>Aussehen und Verhalten der Arbeitsumgebung</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>Settings tools that fit no other category</source>
        <translation>Einstellungsprogramme, die in keine andere Kategorie passen</translation>
    </message>
    <message>
        <source>All settings</source>
        <translation>Alle Einstellungen</translation>
    </message>
    <message>
        <source>The desktop&apos;s own settings window, every page in one place</source>
        <translation>Das eigene Einstellungsfenster der Arbeitsumgebung, alle Seiten an einem Ort</translation>
    </message>
</context>
<context>
    <name>UnreadableSettings</name>
    <message>
        <source>The settings in %1 cannot be read; they are kept as %2, and this run starts with the defaults.</source>
        <translation>Die Einstellungen in %1 können nicht gelesen werden; sie bleiben als %2 erhalten, und dieser Start beginnt mit den Voreinstellungen.</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read and cannot be set aside; this run starts with the defaults and stores nothing.</source>
        <translation>Die Einstellungen in %1 können weder gelesen noch beiseitegelegt werden; dieser Start beginnt mit den Voreinstellungen und speichert nichts.</translation>
    </message>
    <message>
        <source>Reading the settings in %1 takes too long; this run starts with the defaults and stores nothing.</source>
        <translation>Das Lesen der Einstellungen in %1 dauert zu lange; dieser Start beginnt mit den Voreinstellungen und speichert nichts.</translation>
    </message>
    <message>
        <source>The system-wide settings in %1 cannot be read safely; this run leaves them out.</source>
        <translation>Die systemweiten Einstellungen in %1 können nicht sicher gelesen werden; dieser Start lässt sie aus.</translation>
    </message>
</context>
<context>
    <name>ZemHelp</name>
    <message>
        <source>Control center</source>
        <translation>Kontrollzentrum</translation>
    </message>
    <message>
        <source>The Control center gathers the configuration tools of this computer in one window and starts them.</source>
        <translation>Das Kontrollzentrum fasst die Einstellungsprogramme dieses Computers in einem Fenster zusammen und startet sie.</translation>
    </message>
    <message>
        <source>Finding a tool</source>
        <translation>Ein Programm finden</translation>
    </message>
    <message>
        <source>The list on the left shows the categories. Choose one to see its tools as icons on the right; resting the mouse on an icon shows what the tool does.</source>
        <translation>Die Liste links zeigt die Kategorien. Wählen Sie eine aus, um ihre Programme rechts als Symbole zu sehen; wenn der Mauszeiger auf einem Symbol verweilt, wird angezeigt, was das Programm tut.</translation>
    </message>
    <message>
        <source>Type part of a name into the filter field below the categories to narrow both lists: only the categories and tools whose names contain the text are shown. Empty the field to see everything again.</source>
        <translation>Geben Sie einen Teil eines Namens in das Filterfeld unter den Kategorien ein, um beide Listen einzugrenzen: Es werden nur die Kategorien und Programme angezeigt, deren Namen den Text enthalten. Leeren Sie das Feld, um wieder alles zu sehen.</translation>
    </message>
    <message>
        <source>Starting a tool</source>
        <translation>Ein Programm starten</translation>
    </message>
    <message>
        <source>One click on an icon starts the tool. A tool that cannot be started is reported in a message box. Tools run on their own: closing the Control center does not close them.</source>
        <translation>Ein Klick auf ein Symbol startet das Programm. Kann ein Programm nicht gestartet werden, wird dies in einem Meldungsfenster mitgeteilt. Die Programme laufen eigenständig: Das Schließen des Kontrollzentrums beendet sie nicht.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pakete</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>Closes the Control center (or this help window).</source>
        <translation>Schließt das Kontrollzentrum (oder dieses Hilfefenster).</translation>
    </message>
    <message>
        <source>Moves between the category list, the filter field and the tools.</source>
        <translation>Wechselt zwischen der Kategorienliste, dem Filterfeld und den Programmen.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Move within a list.</source>
        <translation>Bewegen innerhalb einer Liste.</translation>
    </message>
    <message>
        <source>Starts the selected tool.</source>
        <translation>Startet das ausgewählte Programm.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The size and position of the window, the division between the lists and the colours of the banner are kept in %1.</source>
        <translation>Größe und Position des Fensters, die Aufteilung zwischen den Listen und die Farben des Banners werden in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Control center help</source>
        <translation>Hilfe zum Kontrollzentrum</translation>
    </message>
    <message>
        <source>Where the categories come from</source>
        <translation>Woher die Kategorien kommen</translation>
    </message>
    <message>
        <source>Categories and tools are desktop files in %1: a file can define a category, and a tool&apos;s file names the categories it belongs to. The settings tools that the desktop in use shows in its menus are added in categories of their own, such as &quot;Hardware&quot; and &quot;Look and feel&quot;, before &quot;Packages&quot;.</source>
        <translation>Kategorien und Programme sind Desktop-Dateien in %1: Eine Datei kann eine Kategorie festlegen, und die Datei eines Programms nennt die Kategorien, zu denen es gehört. Die Einstellungsprogramme, die die verwendete Arbeitsumgebung in ihren Menüs zeigt, kommen in eigene Kategorien wie „Hardware“ und „Erscheinungsbild“, vor „Pakete“.</translation>
    </message>
    <message>
        <source>The category &quot;Packages&quot; lists the installed packages that ask questions when they are configured. Starting one opens a terminal window, which asks for the root password (or your own password, if you are in the group &quot;sudo&quot; and sudo is installed), asks the package&apos;s questions again, so that its configuration can be changed, and then says whether that worked. Hovering over a package shows what it is.</source>
        <translation>Die Kategorie „Pakete“ führt die installierten Pakete auf, die bei ihrer Konfiguration Fragen stellen. Wenn Sie eines starten, öffnet sich ein Terminalfenster, das nach dem Root-Passwort fragt (oder nach Ihrem eigenen Passwort, wenn Sie zur Gruppe „sudo“ gehören und sudo installiert ist), die Fragen des Pakets erneut stellt, sodass sich seine Konfiguration ändern lässt, und danach meldet, ob das gelungen ist. Wenn der Mauszeiger auf einem Paket verweilt, wird angezeigt, was es ist.</translation>
    </message>
    <message>
        <source>Moves to the filter field and selects its text.</source>
        <translation>Springt in das Filterfeld und markiert seinen Text.</translation>
    </message>
</context>
</TS>
