<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ApplicationListWidget</name>
    <message>
        <source>A graphical configuration tool for programs using Qt 3</source>
        <translation>Uno strumento grafico di configurazione per i programmi che usano Qt 3</translation>
    </message>
    <message>
        <source>A graphical configuration tool for programs using Qt 4</source>
        <translation>Uno strumento grafico di configurazione per i programmi che usano Qt 4</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Unable to start program</source>
        <translation>Impossibile avviare il programma</translation>
    </message>
    <message>
        <source>The entry has no command.</source>
        <translation>La voce non ha alcun comando.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>program: the reason the system gave</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No tools in this category</source>
        <translation>Nessuno strumento in questa categoria</translation>
    </message>
    <message>
        <source>No tools match &quot;%1&quot;</source>
        <translation>Nessuno strumento corrisponde a «%1»</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Control center</source>
        <translation>Centro di controllo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Control center</source>
        <translation>Centro di controllo</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Esc</source>
        <comment>Exit</comment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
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
        <translation>Inserire la password di root per riconfigurare il pacchetto</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 has been finished. Press Enter to close terminal window.</source>
        <translation>La riconfigurazione del pacchetto %1 è terminata. Premere Invio per chiudere la finestra del terminale.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pacchetti</translation>
    </message>
    <message>
        <source>Enter your own password to reconfigure package</source>
        <translation>Inserire la propria password per riconfigurare il pacchetto</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 failed. Press Enter to close terminal window.</source>
        <translation>La riconfigurazione del pacchetto %1 non è riuscita. Premere Invio per chiudere la finestra del terminale.</translation>
    </message>
    <message>
        <source>Reconfigure package %1</source>
        <translation>Riconfigura il pacchetto %1</translation>
    </message>
    <message>
        <source>Another package manager is running; try again when it has finished.</source>
        <translation>È in esecuzione un altro gestore di pacchetti; riprovare quando avrà terminato.</translation>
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
        <translation>Schermi, dispositivi di input, stampanti e altri dispositivi</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Network connections and sharing</source>
        <translation>Connessioni di rete e condivisione</translation>
    </message>
    <message>
        <source>Security and privacy</source>
        <translation>Sicurezza e privacy</translation>
    </message>
    <message>
        <source>Passwords, keys, firewall and privacy</source>
        <translation>Password, chiavi, firewall e privacy</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>Aids for seeing, hearing, typing and pointing</source>
        <translation>Ausili per la vista, l&apos;udito, la digitazione e il puntamento</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Installing, updating and removing software</source>
        <translation>Installare, aggiornare e rimuovere software</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Settings of the whole computer</source>
        <translation>Impostazioni dell&apos;intero computer</translation>
    </message>
    <message>
        <source>Look and feel</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Appearance and behaviour of the desktop</source>
        <translation>Aspetto e comportamento del desktop</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Altre impostazioni</translation>
    </message>
    <message>
        <source>Settings tools that fit no other category</source>
        <translation>Strumenti di configurazione che non rientrano in altre categorie</translation>
    </message>
    <message>
        <source>All settings</source>
        <translation>Tutte le impostazioni</translation>
    </message>
    <message>
        <source>The desktop&apos;s own settings window, every page in one place</source>
        <translation>La finestra delle impostazioni propria del desktop, tutte le pagine in un unico posto</translation>
    </message>
</context>
<context>
    <name>UnreadableSettings</name>
    <message>
        <source>The settings in %1 cannot be read; they are kept as %2, and this run starts with the defaults.</source>
        <translation>Le impostazioni in %1 non possono essere lette; sono conservate come %2 e questa esecuzione parte con i valori predefiniti.</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read and cannot be set aside; this run starts with the defaults and stores nothing.</source>
        <translation>Le impostazioni in %1 non possono essere lette né messe da parte; questa esecuzione parte con i valori predefiniti e non salva nulla.</translation>
    </message>
    <message>
        <source>Reading the settings in %1 takes too long; this run starts with the defaults and stores nothing.</source>
        <translation>La lettura delle impostazioni in %1 richiede troppo tempo; questa esecuzione parte con i valori predefiniti e non salva nulla.</translation>
    </message>
    <message>
        <source>The system-wide settings in %1 cannot be read safely; this run leaves them out.</source>
        <translation>Le impostazioni di sistema in %1 non possono essere lette in modo sicuro; questa esecuzione le tralascia.</translation>
    </message>
</context>
<context>
    <name>ZemHelp</name>
    <message>
        <source>Control center</source>
        <translation>Centro di controllo</translation>
    </message>
    <message>
        <source>The Control center gathers the configuration tools of this computer in one window and starts them.</source>
        <translation>Il Centro di controllo raccoglie in un&apos;unica finestra gli strumenti di configurazione di questo computer e li avvia.</translation>
    </message>
    <message>
        <source>Finding a tool</source>
        <translation>Trovare uno strumento</translation>
    </message>
    <message>
        <source>The list on the left shows the categories. Choose one to see its tools as icons on the right; resting the mouse on an icon shows what the tool does.</source>
        <translation>L&apos;elenco a sinistra mostra le categorie. Sceglierne una per vederne gli strumenti come icone a destra; lasciando il mouse su un&apos;icona si vede che cosa fa lo strumento.</translation>
    </message>
    <message>
        <source>Type part of a name into the filter field below the categories to narrow both lists: only the categories and tools whose names contain the text are shown. Empty the field to see everything again.</source>
        <translation>Digitare parte di un nome nel campo del filtro sotto le categorie per restringere entrambi gli elenchi: vengono mostrati solo le categorie e gli strumenti il cui nome contiene il testo. Svuotare il campo per rivedere tutto.</translation>
    </message>
    <message>
        <source>Starting a tool</source>
        <translation>Avviare uno strumento</translation>
    </message>
    <message>
        <source>One click on an icon starts the tool. A tool that cannot be started is reported in a message box. Tools run on their own: closing the Control center does not close them.</source>
        <translation>Un clic su un&apos;icona avvia lo strumento. Uno strumento che non può essere avviato viene segnalato in una finestra di messaggio. Gli strumenti funzionano in modo indipendente: chiudere il Centro di controllo non li chiude.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pacchetti</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra questa guida.</translation>
    </message>
    <message>
        <source>Closes the Control center (or this help window).</source>
        <translation>Chiude il Centro di controllo (o questa finestra della guida).</translation>
    </message>
    <message>
        <source>Moves between the category list, the filter field and the tools.</source>
        <translation>Passa tra l&apos;elenco delle categorie, il campo del filtro e gli strumenti.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Tasti freccia</translation>
    </message>
    <message>
        <source>Move within a list.</source>
        <translation>Spostano all&apos;interno di un elenco.</translation>
    </message>
    <message>
        <source>Starts the selected tool.</source>
        <translation>Avvia lo strumento selezionato.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>The size and position of the window, the division between the lists and the colours of the banner are kept in %1.</source>
        <translation>Le dimensioni e la posizione della finestra, la divisione tra gli elenchi e i colori del banner sono salvati in %1.</translation>
    </message>
    <message>
        <source>Control center help</source>
        <translation>Guida del Centro di controllo</translation>
    </message>
    <message>
        <source>Where the categories come from</source>
        <translation>Da dove vengono le categorie</translation>
    </message>
    <message>
        <source>Categories and tools are desktop files in %1: a file can define a category, and a tool&apos;s file names the categories it belongs to. The settings tools that the desktop in use shows in its menus are added in categories of their own, such as &quot;Hardware&quot; and &quot;Look and feel&quot;, before &quot;Packages&quot;.</source>
        <translation>Le categorie e gli strumenti sono file .desktop in %1: un file può definire una categoria, e il file di uno strumento indica le categorie a cui appartiene. Gli strumenti di configurazione che il desktop in uso mostra nei suoi menu vengono aggiunti in categorie proprie, come «Hardware» e «Aspetto», prima di «Pacchetti».</translation>
    </message>
    <message>
        <source>The category &quot;Packages&quot; lists the installed packages that ask questions when they are configured. Starting one opens a terminal window, which asks for the root password (or your own password, if you are in the group &quot;sudo&quot; and sudo is installed), asks the package&apos;s questions again, so that its configuration can be changed, and then says whether that worked. Hovering over a package shows what it is.</source>
        <translation>La categoria «Pacchetti» elenca i pacchetti installati che pongono domande durante la configurazione. Avviarne uno apre una finestra di terminale che chiede la password di root (o la propria password, se si fa parte del gruppo «sudo» e sudo è installato), ripropone le domande del pacchetto, in modo da poterne cambiare la configurazione, e infine dice se l&apos;operazione è riuscita. Lasciando il mouse su un pacchetto si vede di che cosa si tratta.</translation>
    </message>
    <message>
        <source>Moves to the filter field and selects its text.</source>
        <translation>Passa al campo del filtro e ne seleziona il testo.</translation>
    </message>
</context>
</TS>
