<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ApplicationListWidget</name>
    <message>
        <source>A graphical configuration tool for programs using Qt 3</source>
        <translation>Графическая программа настройки приложений, использующих Qt 3</translation>
    </message>
    <message>
        <source>A graphical configuration tool for programs using Qt 4</source>
        <translation>Графическая программа настройки приложений, использующих Qt 4</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Unable to start program</source>
        <translation>Не удалось запустить программу</translation>
    </message>
    <message>
        <source>The entry has no command.</source>
        <translation>У элемента нет команды.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>program: the reason the system gave</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No tools in this category</source>
        <translation>В этой категории нет программ</translation>
    </message>
    <message>
        <source>No tools match &quot;%1&quot;</source>
        <translation>Нет программ, соответствующих «%1»</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Control center</source>
        <translation>Центр управления</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Control center</source>
        <translation>Центр управления</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Esc</source>
        <comment>Exit</comment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Программы</translation>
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
        <translation>Введите пароль root для перенастройки пакета</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 has been finished. Press Enter to close terminal window.</source>
        <translation>Перенастройка пакета %1 завершена. Нажмите Enter, чтобы закрыть окно терминала.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Пакеты</translation>
    </message>
    <message>
        <source>Enter your own password to reconfigure package</source>
        <translation>Введите свой пароль для перенастройки пакета</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 failed. Press Enter to close terminal window.</source>
        <translation>Перенастройка пакета %1 не удалась. Нажмите Enter, чтобы закрыть окно терминала.</translation>
    </message>
    <message>
        <source>Reconfigure package %1</source>
        <translation>Перенастройка пакета %1</translation>
    </message>
    <message>
        <source>Another package manager is running; try again when it has finished.</source>
        <translation>Работает другой менеджер пакетов; повторите попытку, когда он завершит работу.</translation>
    </message>
</context>
<context>
    <name>SettingsTools</name>
    <message>
        <source>Hardware</source>
        <translation>Оборудование</translation>
    </message>
    <message>
        <source>Displays, input devices, printers and other devices</source>
        <translation>Мониторы, устройства ввода, принтеры и другие устройства</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Network connections and sharing</source>
        <translation>Сетевые подключения и общий доступ</translation>
    </message>
    <message>
        <source>Security and privacy</source>
        <translation>Безопасность и конфиденциальность</translation>
    </message>
    <message>
        <source>Passwords, keys, firewall and privacy</source>
        <translation>Пароли, ключи, межсетевой экран и конфиденциальность</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Специальные возможности</translation>
    </message>
    <message>
        <source>Aids for seeing, hearing, typing and pointing</source>
        <translation>Помощь при работе со зрением, слухом, клавиатурой и мышью</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>Installing, updating and removing software</source>
        <translation>Установка, обновление и удаление программ</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Settings of the whole computer</source>
        <translation>Настройки всего компьютера</translation>
    </message>
    <message>
        <source>Look and feel</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Appearance and behaviour of the desktop</source>
        <translation>Оформление и поведение рабочего стола</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Другие настройки</translation>
    </message>
    <message>
        <source>Settings tools that fit no other category</source>
        <translation>Средства настройки, не вошедшие в другие категории</translation>
    </message>
    <message>
        <source>All settings</source>
        <translation>Все настройки</translation>
    </message>
    <message>
        <source>The desktop&apos;s own settings window, every page in one place</source>
        <translation>Собственное окно настроек рабочей среды, все страницы в одном месте</translation>
    </message>
</context>
<context>
    <name>UnreadableSettings</name>
    <message>
        <source>The settings in %1 cannot be read; they are kept as %2, and this run starts with the defaults.</source>
        <translation>Не удаётся прочитать настройки в %1; они сохранены как %2, и этот запуск начинается с настройками по умолчанию.</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read and cannot be set aside; this run starts with the defaults and stores nothing.</source>
        <translation>Не удаётся ни прочитать настройки в %1, ни отложить их в сторону; этот запуск начинается с настройками по умолчанию и ничего не сохраняет.</translation>
    </message>
    <message>
        <source>Reading the settings in %1 takes too long; this run starts with the defaults and stores nothing.</source>
        <translation>Чтение настроек в %1 занимает слишком много времени; этот запуск начинается с настройками по умолчанию и ничего не сохраняет.</translation>
    </message>
    <message>
        <source>The system-wide settings in %1 cannot be read safely; this run leaves them out.</source>
        <translation>Не удаётся безопасно прочитать общесистемные настройки в %1; этот запуск их пропускает.</translation>
    </message>
</context>
<context>
    <name>ZemHelp</name>
    <message>
        <source>Control center</source>
        <translation>Центр управления</translation>
    </message>
    <message>
        <source>The Control center gathers the configuration tools of this computer in one window and starts them.</source>
        <translation>Центр управления собирает программы настройки этого компьютера в одном окне и запускает их.</translation>
    </message>
    <message>
        <source>Finding a tool</source>
        <translation>Как найти программу</translation>
    </message>
    <message>
        <source>The list on the left shows the categories. Choose one to see its tools as icons on the right; resting the mouse on an icon shows what the tool does.</source>
        <translation>Слева показан список категорий. Выберите категорию, чтобы увидеть её программы в виде значков справа; если задержать указатель мыши на значке, появится описание программы.</translation>
    </message>
    <message>
        <source>Type part of a name into the filter field below the categories to narrow both lists: only the categories and tools whose names contain the text are shown. Empty the field to see everything again.</source>
        <translation>Введите часть названия в поле фильтра под категориями, чтобы сократить оба списка: останутся только категории и программы, в названиях которых есть этот текст. Очистите поле, чтобы снова увидеть всё.</translation>
    </message>
    <message>
        <source>Starting a tool</source>
        <translation>Как запустить программу</translation>
    </message>
    <message>
        <source>One click on an icon starts the tool. A tool that cannot be started is reported in a message box. Tools run on their own: closing the Control center does not close them.</source>
        <translation>Программа запускается одним щелчком по значку. Если программу запустить не удалось, об этом сообщит окно с ошибкой. Запущенные программы работают сами по себе: закрытие центра управления их не закрывает.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Пакеты</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Показывает эту справку.</translation>
    </message>
    <message>
        <source>Closes the Control center (or this help window).</source>
        <translation>Закрывает центр управления (или это окно справки).</translation>
    </message>
    <message>
        <source>Moves between the category list, the filter field and the tools.</source>
        <translation>Переходит между списком категорий, полем фильтра и программами.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Клавиши со стрелками</translation>
    </message>
    <message>
        <source>Move within a list.</source>
        <translation>Перемещают по списку.</translation>
    </message>
    <message>
        <source>Starts the selected tool.</source>
        <translation>Запускает выбранную программу.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>The size and position of the window, the division between the lists and the colours of the banner are kept in %1.</source>
        <translation>Размер и положение окна, граница между списками и цвета баннера хранятся в %1.</translation>
    </message>
    <message>
        <source>Control center help</source>
        <translation>Справка центра управления</translation>
    </message>
    <message>
        <source>Where the categories come from</source>
        <translation>Откуда берутся категории</translation>
    </message>
    <message>
        <source>Categories and tools are desktop files in %1: a file can define a category, and a tool&apos;s file names the categories it belongs to. The settings tools that the desktop in use shows in its menus are added in categories of their own, such as &quot;Hardware&quot; and &quot;Look and feel&quot;, before &quot;Packages&quot;.</source>
        <translation>Категории и средства — это файлы .desktop в %1: файл может определять категорию, а файл средства называет категории, к которым оно относится. Средства настройки, которые текущий рабочий стол показывает в своих меню, добавляются в собственные категории, например «Оборудование» и «Внешний вид», перед категорией «Пакеты».</translation>
    </message>
    <message>
        <source>The category &quot;Packages&quot; lists the installed packages that ask questions when they are configured. Starting one opens a terminal window, which asks for the root password (or your own password, if you are in the group &quot;sudo&quot; and sudo is installed), asks the package&apos;s questions again, so that its configuration can be changed, and then says whether that worked. Hovering over a package shows what it is.</source>
        <translation>В категории «Пакеты» перечислены установленные пакеты, которые задают вопросы при настройке. Запуск такого пакета открывает окно терминала: в нём запрашивается пароль root (или ваш собственный пароль, если вы входите в группу «sudo» и sudo установлен), снова задаются вопросы пакета, чтобы можно было изменить его настройку, а затем сообщается, удалось ли это. При наведении указателя на пакет показывается, что это за пакет.</translation>
    </message>
    <message>
        <source>Moves to the filter field and selects its text.</source>
        <translation>Переходит в поле фильтра и выделяет его текст.</translation>
    </message>
</context>
</TS>
