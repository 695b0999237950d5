<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ApplicationListWidget</name>
    <message>
        <source>A graphical configuration tool for programs using Qt 3</source>
        <translation>Graficzne narzędzie konfiguracyjne dla programów korzystających z Qt 3</translation>
    </message>
    <message>
        <source>A graphical configuration tool for programs using Qt 4</source>
        <translation>Graficzne narzędzie konfiguracyjne dla programów korzystających z Qt 4</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Unable to start program</source>
        <translation>Nie można uruchomić programu</translation>
    </message>
    <message>
        <source>The entry has no command.</source>
        <translation>Wpis nie ma polecenia.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>program: the reason the system gave</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No tools in this category</source>
        <translation>Brak narzędzi w tej kategorii</translation>
    </message>
    <message>
        <source>No tools match &quot;%1&quot;</source>
        <translation>Brak narzędzi pasujących do „%1”</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Control center</source>
        <translation>Centrum sterowania</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Control center</source>
        <translation>Centrum sterowania</translation>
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
        <translation>Narzędzia</translation>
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
        <translation>Podaj hasło użytkownika root, aby ponownie skonfigurować pakiet</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 has been finished. Press Enter to close terminal window.</source>
        <translation>Ponowna konfiguracja pakietu %1 została zakończona. Naciśnij Enter, aby zamknąć okno terminala.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pakiety</translation>
    </message>
    <message>
        <source>Enter your own password to reconfigure package</source>
        <translation>Podaj własne hasło, aby ponownie skonfigurować pakiet</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 failed. Press Enter to close terminal window.</source>
        <translation>Ponowna konfiguracja pakietu %1 nie powiodła się. Naciśnij Enter, aby zamknąć okno terminala.</translation>
    </message>
    <message>
        <source>Reconfigure package %1</source>
        <translation>Ponowna konfiguracja pakietu %1</translation>
    </message>
    <message>
        <source>Another package manager is running; try again when it has finished.</source>
        <translation>Działa inny menedżer pakietów; spróbuj ponownie, gdy zakończy pracę.</translation>
    </message>
</context>
<context>
    <name>SettingsTools</name>
    <message>
        <source>Hardware</source>
        <translation>Sprzęt</translation>
    </message>
    <message>
        <source>Displays, input devices, printers and other devices</source>
        <translation>Ekrany, urządzenia wejściowe, drukarki i inne urządzenia</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Network connections and sharing</source>
        <translation>Połączenia sieciowe i udostępnianie</translation>
    </message>
    <message>
        <source>Security and privacy</source>
        <translation>Bezpieczeństwo i prywatność</translation>
    </message>
    <message>
        <source>Passwords, keys, firewall and privacy</source>
        <translation>Hasła, klucze, zapora sieciowa i prywatność</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Dostępność</translation>
    </message>
    <message>
        <source>Aids for seeing, hearing, typing and pointing</source>
        <translation>Ułatwienia w widzeniu, słyszeniu, pisaniu i wskazywaniu</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>Installing, updating and removing software</source>
        <translation>Instalowanie, aktualizowanie i usuwanie oprogramowania</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Settings of the whole computer</source>
        <translation>Ustawienia całego komputera</translation>
    </message>
    <message>
        <source>Look and feel</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Appearance and behaviour of the desktop</source>
        <translation>Wygląd i zachowanie pulpitu</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Inne ustawienia</translation>
    </message>
    <message>
        <source>Settings tools that fit no other category</source>
        <translation>Narzędzia ustawień, które nie pasują do innych kategorii</translation>
    </message>
    <message>
        <source>All settings</source>
        <translation>Wszystkie ustawienia</translation>
    </message>
    <message>
        <source>The desktop&apos;s own settings window, every page in one place</source>
        <translation>Własne okno ustawień środowiska, wszystkie strony w jednym miejscu</translation>
    </message>
</context>
<context>
    <name>UnreadableSettings</name>
    <message>
        <source>The settings in %1 cannot be read; they are kept as %2, and this run starts with the defaults.</source>
        <translation>Nie można odczytać ustawień z %1; zachowano je jako %2, a to uruchomienie zaczyna się od ustawień domyślnych.</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read and cannot be set aside; this run starts with the defaults and stores nothing.</source>
        <translation>Nie można odczytać ustawień z %1 ani odłożyć ich na bok; to uruchomienie zaczyna się od ustawień domyślnych i niczego nie zapisuje.</translation>
    </message>
    <message>
        <source>Reading the settings in %1 takes too long; this run starts with the defaults and stores nothing.</source>
        <translation>Odczyt ustawień z %1 trwa zbyt długo; to uruchomienie zaczyna się od ustawień domyślnych i niczego nie zapisuje.</translation>
    </message>
    <message>
        <source>The system-wide settings in %1 cannot be read safely; this run leaves them out.</source>
        <translation>Nie można bezpiecznie odczytać ustawień systemowych z %1; to uruchomienie je pomija.</translation>
    </message>
</context>
<context>
    <name>ZemHelp</name>
    <message>
        <source>Control center</source>
        <translation>Centrum sterowania</translation>
    </message>
    <message>
        <source>The Control center gathers the configuration tools of this computer in one window and starts them.</source>
        <translation>Centrum sterowania zbiera narzędzia konfiguracyjne tego komputera w jednym oknie i je uruchamia.</translation>
    </message>
    <message>
        <source>Finding a tool</source>
        <translation>Wyszukiwanie narzędzia</translation>
    </message>
    <message>
        <source>The list on the left shows the categories. Choose one to see its tools as icons on the right; resting the mouse on an icon shows what the tool does.</source>
        <translation>Lista po lewej stronie zawiera kategorie. Wybierz jedną, aby zobaczyć jej narzędzia jako ikony po prawej stronie; po zatrzymaniu wskaźnika myszy na ikonie pojawia się opis działania narzędzia.</translation>
    </message>
    <message>
        <source>Type part of a name into the filter field below the categories to narrow both lists: only the categories and tools whose names contain the text are shown. Empty the field to see everything again.</source>
        <translation>Wpisz część nazwy w polu filtru pod kategoriami, aby zawęzić obie listy: wyświetlane są tylko kategorie i narzędzia, których nazwy zawierają ten tekst. Wyczyść pole, aby znów zobaczyć wszystko.</translation>
    </message>
    <message>
        <source>Starting a tool</source>
        <translation>Uruchamianie narzędzia</translation>
    </message>
    <message>
        <source>One click on an icon starts the tool. A tool that cannot be started is reported in a message box. Tools run on their own: closing the Control center does not close them.</source>
        <translation>Jedno kliknięcie ikony uruchamia narzędzie. Jeśli narzędzia nie można uruchomić, pojawia się okno z komunikatem. Narzędzia działają samodzielnie: zamknięcie Centrum sterowania ich nie zamyka.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pakiety</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>Closes the Control center (or this help window).</source>
        <translation>Zamyka Centrum sterowania (lub to okno pomocy).</translation>
    </message>
    <message>
        <source>Moves between the category list, the filter field and the tools.</source>
        <translation>Przełącza między listą kategorii, polem filtru i narzędziami.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Klawisze strzałek</translation>
    </message>
    <message>
        <source>Move within a list.</source>
        <translation>Przesuwają w obrębie listy.</translation>
    </message>
    <message>
        <source>Starts the selected tool.</source>
        <translation>Uruchamia zaznaczone narzędzie.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>The size and position of the window, the division between the lists and the colours of the banner are kept in %1.</source>
        <translation>Rozmiar i położenie okna, podział między listami oraz kolory banera są zapisywane w %1.</translation>
    </message>
    <message>
        <source>Control center help</source>
        <translation>Pomoc Centrum sterowania</translation>
    </message>
    <message>
        <source>Where the categories come from</source>
        <translation>Skąd pochodzą kategorie</translation>
    </message>
    <message>
        <source>Categories and tools are desktop files in %1: a file can define a category, and a tool&apos;s file names the categories it belongs to. The settings tools that the desktop in use shows in its menus are added in categories of their own, such as &quot;Hardware&quot; and &quot;Look and feel&quot;, before &quot;Packages&quot;.</source>
        <translation>Kategorie i narzędzia to pliki .desktop w %1: plik może definiować kategorię, a plik narzędzia wymienia kategorie, do których ono należy. Narzędzia ustawień, które używane środowisko pokazuje w swoich menu, są dodawane we własnych kategoriach, takich jak „Sprzęt” i „Wygląd”, przed kategorią „Pakiety”.</translation>
    </message>
    <message>
        <source>The category &quot;Packages&quot; lists the installed packages that ask questions when they are configured. Starting one opens a terminal window, which asks for the root password (or your own password, if you are in the group &quot;sudo&quot; and sudo is installed), asks the package&apos;s questions again, so that its configuration can be changed, and then says whether that worked. Hovering over a package shows what it is.</source>
        <translation>Kategoria „Pakiety” zawiera zainstalowane pakiety, które zadają pytania podczas konfiguracji. Uruchomienie jednego z nich otwiera okno terminala, które prosi o hasło użytkownika root (lub o własne hasło, jeśli należysz do grupy „sudo” i sudo jest zainstalowane), ponownie zadaje pytania pakietu, aby można było zmienić jego konfigurację, a na końcu informuje, czy to się udało. Po zatrzymaniu wskaźnika myszy na pakiecie pojawia się jego opis.</translation>
    </message>
    <message>
        <source>Moves to the filter field and selects its text.</source>
        <translation>Przechodzi do pola filtru i zaznacza jego tekst.</translation>
    </message>
</context>
</TS>
