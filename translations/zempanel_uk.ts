<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>ApplicationListWidget</name>
    <message>
        <source>A graphical configuration tool for programs using Qt 3</source>
        <translation>Графічна програма налаштування застосунків, що використовують Qt 3</translation>
    </message>
    <message>
        <source>A graphical configuration tool for programs using Qt 4</source>
        <translation>Графічна програма налаштування застосунків, що використовують Qt 4</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Unable to start program</source>
        <translation>Не вдалося запустити програму</translation>
    </message>
    <message>
        <source>The entry has no command.</source>
        <translation>Запис не має команди.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>program: the reason the system gave</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No tools in this category</source>
        <translation>У цій категорії немає програм</translation>
    </message>
    <message>
        <source>No tools match &quot;%1&quot;</source>
        <translation>Немає програм, що відповідають «%1»</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Control center</source>
        <translation>Центр керування</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Control center</source>
        <translation>Центр керування</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фільтр</translation>
    </message>
    <message>
        <source>Esc</source>
        <comment>Exit</comment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категорії</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Програми</translation>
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
        <translation>Введіть пароль root для переналаштування пакунка</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 has been finished. Press Enter to close terminal window.</source>
        <translation>Переналаштування пакунка %1 завершено. Натисніть Enter, щоб закрити вікно термінала.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Пакунки</translation>
    </message>
    <message>
        <source>Enter your own password to reconfigure package</source>
        <translation>Введіть власний пароль для переналаштування пакунка</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 failed. Press Enter to close terminal window.</source>
        <translation>Не вдалося переналаштувати пакунок %1. Натисніть Enter, щоб закрити вікно термінала.</translation>
    </message>
    <message>
        <source>Reconfigure package %1</source>
        <translation>Переналаштування пакунка %1</translation>
    </message>
    <message>
        <source>Another package manager is running; try again when it has finished.</source>
        <translation>Працює інший менеджер пакунків; спробуйте ще раз, коли він завершить роботу.</translation>
    </message>
</context>
<context>
    <name>SettingsTools</name>
    <message>
        <source>Hardware</source>
        <translation>Обладнання</translation>
    </message>
    <message>
        <source>Displays, input devices, printers and other devices</source>
        <translation>Монітори, пристрої введення, принтери та інші пристрої</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Мережа</translation>
    </message>
    <message>
        <source>Network connections and sharing</source>
        <translation>Мережеві з’єднання та спільний доступ</translation>
    </message>
    <message>
        <source>Security and privacy</source>
        <translation>Безпека і конфіденційність</translation>
    </message>
    <message>
        <source>Passwords, keys, firewall and privacy</source>
        <translation>Паролі, ключі, брандмауер і конфіденційність</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Спеціальні можливості</translation>
    </message>
    <message>
        <source>Aids for seeing, hearing, typing and pointing</source>
        <translation>Допомога із зором, слухом, набором тексту та вказівником</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Програми</translation>
    </message>
    <message>
        <source>Installing, updating and removing software</source>
        <translation>Встановлення, оновлення та вилучення програм</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Settings of the whole computer</source>
        <translation>Налаштування всього комп’ютера</translation>
    </message>
    <message>
        <source>Look and feel</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Appearance and behaviour of the desktop</source>
        <translation>Оформлення та поведінка стільниці</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Інші налаштування</translation>
    </message>
    <message>
        <source>Settings tools that fit no other category</source>
        <translation>Програми налаштування, що не належать до інших категорій</translation>
    </message>
    <message>
        <source>All settings</source>
        <translation>Усі налаштування</translation>
    </message>
    <message>
        <source>The desktop&apos;s own settings window, every page in one place</source>
        <translation>Власне вікно налаштувань робочого середовища, усі сторінки в одному місці</translation>
    </message>
</context>
<context>
    <name>UnreadableSettings</name>
    <message>
        <source>The settings in %1 cannot be read; they are kept as %2, and this run starts with the defaults.</source>
        <translation>Не вдається прочитати налаштування в %1; їх збережено як %2, і цей запуск починається з типовими налаштуваннями.</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read and cannot be set aside; this run starts with the defaults and stores nothing.</source>
        <translation>Не вдається ні прочитати налаштування в %1, ні відкласти їх убік; цей запуск починається з типовими налаштуваннями і нічого не зберігає.</translation>
    </message>
    <message>
        <source>Reading the settings in %1 takes too long; this run starts with the defaults and stores nothing.</source>
        <translation>Читання налаштувань у %1 триває надто довго; цей запуск починається з типовими налаштуваннями і нічого не зберігає.</translation>
    </message>
    <message>
        <source>The system-wide settings in %1 cannot be read safely; this run leaves them out.</source>
        <translation>Не вдається безпечно прочитати загальносистемні налаштування в %1; цей запуск їх пропускає.</translation>
    </message>
</context>
<context>
    <name>ZemHelp</name>
    <message>
        <source>Control center</source>
        <translation>Центр керування</translation>
    </message>
    <message>
        <source>The Control center gathers the configuration tools of this computer in one window and starts them.</source>
        <translation>Центр керування збирає програми налаштування цього комп’ютера в одному вікні й запускає їх.</translation>
    </message>
    <message>
        <source>Finding a tool</source>
        <translation>Як знайти програму</translation>
    </message>
    <message>
        <source>The list on the left shows the categories. Choose one to see its tools as icons on the right; resting the mouse on an icon shows what the tool does.</source>
        <translation>Ліворуч показано список категорій. Виберіть категорію, щоб побачити її програми у вигляді піктограм праворуч; якщо затримати вказівник миші на піктограмі, з’явиться опис програми.</translation>
    </message>
    <message>
        <source>Type part of a name into the filter field below the categories to narrow both lists: only the categories and tools whose names contain the text are shown. Empty the field to see everything again.</source>
        <translation>Введіть частину назви в поле фільтра під категоріями, щоб скоротити обидва списки: залишаться лише категорії та програми, назви яких містять цей текст. Очистьте поле, щоб знову побачити все.</translation>
    </message>
    <message>
        <source>Starting a tool</source>
        <translation>Як запустити програму</translation>
    </message>
    <message>
        <source>One click on an icon starts the tool. A tool that cannot be started is reported in a message box. Tools run on their own: closing the Control center does not close them.</source>
        <translation>Програма запускається одним клацанням на піктограмі. Якщо програму не вдалося запустити, про це повідомить вікно з помилкою. Запущені програми працюють самостійно: закриття центру керування їх не закриває.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Пакунки</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Показує цю довідку.</translation>
    </message>
    <message>
        <source>Closes the Control center (or this help window).</source>
        <translation>Закриває центр керування (або це вікно довідки).</translation>
    </message>
    <message>
        <source>Moves between the category list, the filter field and the tools.</source>
        <translation>Перемикає між списком категорій, полем фільтра та програмами.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Клавіші зі стрілками</translation>
    </message>
    <message>
        <source>Move within a list.</source>
        <translation>Переміщують у межах списку.</translation>
    </message>
    <message>
        <source>Starts the selected tool.</source>
        <translation>Запускає вибрану програму.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>The size and position of the window, the division between the lists and the colours of the banner are kept in %1.</source>
        <translation>Розмір і положення вікна, межа між списками та кольори банера зберігаються в %1.</translation>
    </message>
    <message>
        <source>Control center help</source>
        <translation>Довідка центру керування</translation>
    </message>
    <message>
        <source>Where the categories come from</source>
        <translation>Звідки беруться категорії</translation>
    </message>
    <message>
        <source>Categories and tools are desktop files in %1: a file can define a category, and a tool&apos;s file names the categories it belongs to. The settings tools that the desktop in use shows in its menus are added in categories of their own, such as &quot;Hardware&quot; and &quot;Look and feel&quot;, before &quot;Packages&quot;.</source>
        <translation>Категорії та програми — це файли .desktop у %1: файл може визначати категорію, а файл програми називає категорії, до яких вона належить. Програми налаштування, які поточне робоче середовище показує у своїх меню, додаються у власні категорії, наприклад «Обладнання» і «Вигляд», перед категорією «Пакунки».</translation>
    </message>
    <message>
        <source>The category &quot;Packages&quot; lists the installed packages that ask questions when they are configured. Starting one opens a terminal window, which asks for the root password (or your own password, if you are in the group &quot;sudo&quot; and sudo is installed), asks the package&apos;s questions again, so that its configuration can be changed, and then says whether that worked. Hovering over a package shows what it is.</source>
        <translation>У категорії «Пакунки» перелічено встановлені пакунки, які ставлять запитання під час налаштування. Запуск такого пакунка відкриває вікно термінала: у ньому запитується пароль root (або ваш власний пароль, якщо ви входите до групи «sudo» і sudo встановлено), знову ставляться запитання пакунка, щоб можна було змінити його налаштування, а потім повідомляється, чи це вдалося. Якщо затримати вказівник на пакунку, з’явиться його опис.</translation>
    </message>
    <message>
        <source>Moves to the filter field and selects its text.</source>
        <translation>Переходить до поля фільтра й виділяє його текст.</translation>
    </message>
</context>
</TS>
