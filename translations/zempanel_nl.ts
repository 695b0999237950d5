<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ApplicationListWidget</name>
    <message>
        <source>A graphical configuration tool for programs using Qt 3</source>
        <translation>Grafisch configuratieprogramma voor toepassingen die Qt 3 gebruiken</translation>
    </message>
    <message>
        <source>A graphical configuration tool for programs using Qt 4</source>
        <translation>Grafisch configuratieprogramma voor toepassingen die Qt 4 gebruiken</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Unable to start program</source>
        <translation>Kan het programma niet starten</translation>
    </message>
    <message>
        <source>The entry has no command.</source>
        <translation>Het item heeft geen opdracht.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>program: the reason the system gave</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No tools in this category</source>
        <translation>Geen programma&apos;s in deze categorie</translation>
    </message>
    <message>
        <source>No tools match &quot;%1&quot;</source>
        <translation>Geen programma&apos;s die overeenkomen met ‘%1’</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Control center</source>
        <translation>Configuratiecentrum</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Control center</source>
        <translation>Configuratiecentrum</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filteren</translation>
    </message>
    <message>
        <source>Esc</source>
        <comment>Exit</comment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorieën</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Programma&apos;s</translation>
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
        <translation>Voer het root-wachtwoord in om het volgende pakket opnieuw te configureren:</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 has been finished. Press Enter to close terminal window.</source>
        <translation>Het opnieuw configureren van pakket %1 is voltooid. Druk op Enter om het terminalvenster te sluiten.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pakketten</translation>
    </message>
    <message>
        <source>Enter your own password to reconfigure package</source>
        <translation>Voer uw eigen wachtwoord in om het volgende pakket opnieuw te configureren:</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 failed. Press Enter to close terminal window.</source>
        <translation>Het opnieuw configureren van pakket %1 is mislukt. Druk op Enter om het terminalvenster te sluiten.</translation>
    </message>
    <message>
        <source>Reconfigure package %1</source>
        <translation>Pakket %1 opnieuw configureren</translation>
    </message>
    <message>
        <source>Another package manager is running; try again when it has finished.</source>
        <translation>Er draait een ander pakketbeheerprogramma; probeer het opnieuw wanneer het klaar is.</translation>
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
        <translation>Beeldschermen, invoerapparaten, printers en andere apparaten</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Network connections and sharing</source>
        <translation>Netwerkverbindingen en delen</translation>
    </message>
    <message>
        <source>Security and privacy</source>
        <translation>Beveiliging en privacy</translation>
    </message>
    <message>
        <source>Passwords, keys, firewall and privacy</source>
        <translation>Wachtwoorden, sleutels, firewall en privacy</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Toegankelijkheid</translation>
    </message>
    <message>
        <source>Aids for seeing, hearing, typing and pointing</source>
        <translation>Hulpmiddelen voor zien, horen, typen en aanwijzen</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Installing, updating and removing software</source>
        <translation>Software installeren, bijwerken en verwijderen</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Settings of the whole computer</source>
        <translation>Instellingen van de hele computer</translation>
    </message>
    <message>
        <source>Look and feel</source>
        <translation>Uiterlijk</translation>
    </message>
    <message>
        <source>Appearance and behaviour of the desktop</source>
        <translation>Uiterlijk en gedrag van het bureaublad</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Overige instellingen</translation>
    </message>
    <message>
        <source>Settings tools that fit no other category</source>
        <translation>Instellingsprogramma&apos;s die in geen andere categorie passen</translation>
    </message>
    <message>
        <source>All settings</source>
        <translation>Alle instellingen</translation>
    </message>
    <message>
        <source>The desktop&apos;s own settings window, every page in one place</source>
        <translation>Het eigen instellingenvenster van de werkomgeving, alle pagina’s op één plek</translation>
    </message>
</context>
<context>
    <name>UnreadableSettings</name>
    <message>
        <source>The settings in %1 cannot be read; they are kept as %2, and this run starts with the defaults.</source>
        <translation>De instellingen in %1 kunnen niet worden gelezen; ze worden bewaard als %2 en deze start begint met de standaardwaarden.</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read and cannot be set aside; this run starts with the defaults and stores nothing.</source>
        <translation>De instellingen in %1 kunnen niet worden gelezen en niet opzij worden gezet; deze start begint met de standaardwaarden en slaat niets op.</translation>
    </message>
    <message>
        <source>Reading the settings in %1 takes too long; this run starts with the defaults and stores nothing.</source>
        <translation>Het lezen van de instellingen in %1 duurt te lang; deze start begint met de standaardwaarden en slaat niets op.</translation>
    </message>
    <message>
        <source>The system-wide settings in %1 cannot be read safely; this run leaves them out.</source>
        <translation>De systeembrede instellingen in %1 kunnen niet veilig worden gelezen; deze start laat ze weg.</translation>
    </message>
</context>
<context>
    <name>ZemHelp</name>
    <message>
        <source>Control center</source>
        <translation>Configuratiecentrum</translation>
    </message>
    <message>
        <source>The Control center gathers the configuration tools of this computer in one window and starts them.</source>
        <translation>Het Configuratiecentrum brengt de configuratieprogramma&apos;s van deze computer samen in één venster en start ze.</translation>
    </message>
    <message>
        <source>Finding a tool</source>
        <translation>Een programma zoeken</translation>
    </message>
    <message>
        <source>The list on the left shows the categories. Choose one to see its tools as icons on the right; resting the mouse on an icon shows what the tool does.</source>
        <translation>De lijst links toont de categorieën. Kies er een om de programma&apos;s ervan als pictogrammen rechts te zien; als u de muis op een pictogram laat rusten, ziet u wat het programma doet.</translation>
    </message>
    <message>
        <source>Type part of a name into the filter field below the categories to narrow both lists: only the categories and tools whose names contain the text are shown. Empty the field to see everything again.</source>
        <translation>Typ een deel van een naam in het filterveld onder de categorieën om beide lijsten in te perken: alleen de categorieën en programma&apos;s waarvan de naam de tekst bevat, worden getoond. Maak het veld leeg om alles weer te zien.</translation>
    </message>
    <message>
        <source>Starting a tool</source>
        <translation>Een programma starten</translation>
    </message>
    <message>
        <source>One click on an icon starts the tool. A tool that cannot be started is reported in a message box. Tools run on their own: closing the Control center does not close them.</source>
        <translation>Eén klik op een pictogram start het programma. Een programma dat niet kan worden gestart, wordt in een berichtvenster gemeld. Programma&apos;s draaien zelfstandig: het sluiten van het Configuratiecentrum sluit ze niet.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pakketten</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Toont deze hulp.</translation>
    </message>
    <message>
        <source>Closes the Control center (or this help window).</source>
        <translation>Sluit het Configuratiecentrum (of dit hulpvenster).</translation>
    </message>
    <message>
        <source>Moves between the category list, the filter field and the tools.</source>
        <translation>Gaat van de categorielijst naar het filterveld en de programma&apos;s.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pijltjestoetsen</translation>
    </message>
    <message>
        <source>Move within a list.</source>
        <translation>Verplaatsen binnen een lijst.</translation>
    </message>
    <message>
        <source>Starts the selected tool.</source>
        <translation>Start het geselecteerde programma.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>The size and position of the window, the division between the lists and the colours of the banner are kept in %1.</source>
        <translation>De grootte en positie van het venster, de verdeling tussen de lijsten en de kleuren van de banner worden bewaard in %1.</translation>
    </message>
    <message>
        <source>Control center help</source>
        <translation>Hulp bij het Configuratiecentrum</translation>
    </message>
    <message>
        <source>Where the categories come from</source>
        <translation>Waar de categorieën vandaan komen</translation>
    </message>
    <message>
        <source>Categories and tools are desktop files in %1: a file can define a category, and a tool&apos;s file names the categories it belongs to. The settings tools that the desktop in use shows in its menus are added in categories of their own, such as &quot;Hardware&quot; and &quot;Look and feel&quot;, before &quot;Packages&quot;.</source>
        <translation>Categorieën en programma&apos;s zijn .desktop-bestanden in %1: een bestand kan een categorie vastleggen, en het bestand van een programma noemt de categorieën waartoe het behoort. De instellingsprogramma&apos;s die de gebruikte desktop in zijn menu&apos;s toont, worden toegevoegd in eigen categorieën, zoals ‘Hardware’ en ‘Uiterlijk’, vóór ‘Pakketten’.</translation>
    </message>
    <message>
        <source>The category &quot;Packages&quot; lists the installed packages that ask questions when they are configured. Starting one opens a terminal window, which asks for the root password (or your own password, if you are in the group &quot;sudo&quot; and sudo is installed), asks the package&apos;s questions again, so that its configuration can be changed, and then says whether that worked. Hovering over a package shows what it is.</source>
        <translation>De categorie ‘Pakketten’ toont de geïnstalleerde pakketten die vragen stellen wanneer ze worden geconfigureerd. Als u er een start, opent een terminalvenster dat om het root-wachtwoord vraagt (of om uw eigen wachtwoord, als u lid bent van de groep ‘sudo’ en sudo is geïnstalleerd), de vragen van het pakket opnieuw stelt, zodat de configuratie ervan kan worden gewijzigd, en daarna meldt of dat gelukt is. Als u de muis op een pakket laat rusten, ziet u wat het is.</translation>
    </message>
    <message>
        <source>Moves to the filter field and selects its text.</source>
        <translation>Gaat naar het filterveld en selecteert de tekst erin.</translation>
    </message>
</context>
</TS>
