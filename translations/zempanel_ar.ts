<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>ApplicationListWidget</name>
    <message>
        <source>A graphical configuration tool for programs using Qt 3</source>
        <translation>أداة رسومية لإعداد البرامج التي تستخدم Qt 3</translation>
    </message>
    <message>
        <source>A graphical configuration tool for programs using Qt 4</source>
        <translation>أداة رسومية لإعداد البرامج التي تستخدم Qt 4</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Unable to start program</source>
        <translation>تعذّر تشغيل البرنامج</translation>
    </message>
    <message>
        <source>The entry has no command.</source>
        <translation>لا يحتوي الإدخال على أمر.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>program: the reason the system gave</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No tools in this category</source>
        <translation>لا توجد أدوات في هذه الفئة</translation>
    </message>
    <message>
        <source>No tools match &quot;%1&quot;</source>
        <translation>لا توجد أدوات تطابق «%1»</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Control center</source>
        <translation>مركز التحكم</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Control center</source>
        <translation>مركز التحكم</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Esc</source>
        <comment>Exit</comment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>الأدوات</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Enter root password to reconfigure package</source>
        <translation>أدخل كلمة مرور root لإعادة إعداد الحزمة</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 has been finished. Press Enter to close terminal window.</source>
        <translation>اكتملت إعادة إعداد الحزمة %1. اضغط Enter لإغلاق نافذة الطرفية.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>الحزم</translation>
    </message>
    <message>
        <source>Enter your own password to reconfigure package</source>
        <translation>أدخل كلمة مرورك الخاصة لإعادة إعداد الحزمة</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 failed. Press Enter to close terminal window.</source>
        <translation>فشلت إعادة إعداد الحزمة %1. اضغط Enter لإغلاق نافذة الطرفية.</translation>
    </message>
    <message>
        <source>Reconfigure package %1</source>
        <translation>إعادة إعداد الحزمة %1</translation>
    </message>
    <message>
        <source>Another package manager is running; try again when it has finished.</source>
        <translation>يعمل مدير حزم آخر حاليًا؛ أعد المحاولة بعد انتهائه.</translation>
    </message>
</context>
<context>
    <name>SettingsTools</name>
    <message>
        <source>Hardware</source>
        <translation>العتاد</translation>
    </message>
    <message>
        <source>Displays, input devices, printers and other devices</source>
        <translation>الشاشات وأجهزة الإدخال والطابعات وغيرها من الأجهزة</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Network connections and sharing</source>
        <translation>اتصالات الشبكة والمشاركة</translation>
    </message>
    <message>
        <source>Security and privacy</source>
        <translation>الأمان والخصوصية</translation>
    </message>
    <message>
        <source>Passwords, keys, firewall and privacy</source>
        <translation>كلمات المرور والمفاتيح والجدار الناري والخصوصية</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>إمكانية الوصول</translation>
    </message>
    <message>
        <source>Aids for seeing, hearing, typing and pointing</source>
        <translation>مساعدات للرؤية والسمع والكتابة والتأشير</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>البرمجيات</translation>
    </message>
    <message>
        <source>Installing, updating and removing software</source>
        <translation>تثبيت البرمجيات وتحديثها وإزالتها</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Settings of the whole computer</source>
        <translation>إعدادات الحاسوب بأكمله</translation>
    </message>
    <message>
        <source>Look and feel</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Appearance and behaviour of the desktop</source>
        <translation>مظهر سطح المكتب وسلوكه</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>إعدادات أخرى</translation>
    </message>
    <message>
        <source>Settings tools that fit no other category</source>
        <translation>أدوات إعداد لا تندرج في أي فئة أخرى</translation>
    </message>
    <message>
        <source>All settings</source>
        <translation>كل الإعدادات</translation>
    </message>
    <message>
        <source>The desktop&apos;s own settings window, every page in one place</source>
        <translation>نافذة إعدادات سطح المكتب نفسها، كل الصفحات في مكان واحد</translation>
    </message>
</context>
<context>
    <name>UnreadableSettings</name>
    <message>
        <source>The settings in %1 cannot be read; they are kept as %2, and this run starts with the defaults.</source>
        <translation>تعذّرت قراءة الإعدادات في %1؛ حُفظت باسم %2، ويبدأ هذا التشغيل بالقيم الافتراضية.</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read and cannot be set aside; this run starts with the defaults and stores nothing.</source>
        <translation>تعذّرت قراءة الإعدادات في %1 وتعذّر وضعها جانبًا؛ يبدأ هذا التشغيل بالقيم الافتراضية ولا يحفظ شيئًا.</translation>
    </message>
    <message>
        <source>Reading the settings in %1 takes too long; this run starts with the defaults and stores nothing.</source>
        <translation>تستغرق قراءة الإعدادات في %1 وقتًا طويلًا جدًا؛ يبدأ هذا التشغيل بالقيم الافتراضية ولا يحفظ شيئًا.</translation>
    </message>
    <message>
        <source>The system-wide settings in %1 cannot be read safely; this run leaves them out.</source>
        <translation>تعذّرت قراءة إعدادات النظام كله في %1 بأمان؛ يتجاهلها هذا التشغيل.</translation>
    </message>
</context>
<context>
    <name>ZemHelp</name>
    <message>
        <source>Control center</source>
        <translation>مركز التحكم</translation>
    </message>
    <message>
        <source>The Control center gathers the configuration tools of this computer in one window and starts them.</source>
        <translation>يجمع مركز التحكم أدوات إعداد هذا الحاسوب في نافذة واحدة ويشغّلها.</translation>
    </message>
    <message>
        <source>Finding a tool</source>
        <translation>العثور على أداة</translation>
    </message>
    <message>
        <source>The list on the left shows the categories. Choose one to see its tools as icons on the right; resting the mouse on an icon shows what the tool does.</source>
        <translation>تعرض القائمة على اليمين الفئات. اختر فئة لترى أدواتها على شكل أيقونات على اليسار؛ وعند إبقاء الفأرة فوق أيقونة يظهر ما تفعله الأداة.</translation>
    </message>
    <message>
        <source>Type part of a name into the filter field below the categories to narrow both lists: only the categories and tools whose names contain the text are shown. Empty the field to see everything again.</source>
        <translation>اكتب جزءًا من اسم في حقل التصفية أسفل الفئات لتضييق القائمتين: لا تظهر إلا الفئات والأدوات التي تحتوي أسماؤها على النص. أفرغ الحقل لترى كل شيء من جديد.</translation>
    </message>
    <message>
        <source>Starting a tool</source>
        <translation>تشغيل أداة</translation>
    </message>
    <message>
        <source>One click on an icon starts the tool. A tool that cannot be started is reported in a message box. Tools run on their own: closing the Control center does not close them.</source>
        <translation>نقرة واحدة على أيقونة تشغّل الأداة. وإذا تعذّر تشغيل أداة يُبلَّغ عن ذلك في مربع رسالة. تعمل الأدوات مستقلةً: إغلاق مركز التحكم لا يغلقها.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>الحزم</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>المفاتيح</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>يعرض هذه المساعدة.</translation>
    </message>
    <message>
        <source>Closes the Control center (or this help window).</source>
        <translation>يغلق مركز التحكم (أو نافذة المساعدة هذه).</translation>
    </message>
    <message>
        <source>Moves between the category list, the filter field and the tools.</source>
        <translation>ينتقل بين قائمة الفئات وحقل التصفية والأدوات.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>مفاتيح الأسهم</translation>
    </message>
    <message>
        <source>Move within a list.</source>
        <translation>تتنقل داخل القائمة.</translation>
    </message>
    <message>
        <source>Starts the selected tool.</source>
        <translation>يشغّل الأداة المحددة.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>The size and position of the window, the division between the lists and the colours of the banner are kept in %1.</source>
        <translation>يُحفظ حجم النافذة وموضعها والفاصل بين القائمتين وألوان اللافتة في %1.</translation>
    </message>
    <message>
        <source>Control center help</source>
        <translation>مساعدة مركز التحكم</translation>
    </message>
    <message>
        <source>Where the categories come from</source>
        <translation>من أين تأتي الفئات</translation>
    </message>
    <message>
        <source>Categories and tools are desktop files in %1: a file can define a category, and a tool&apos;s file names the categories it belongs to. The settings tools that the desktop in use shows in its menus are added in categories of their own, such as &quot;Hardware&quot; and &quot;Look and feel&quot;, before &quot;Packages&quot;.</source>
        <translation>الفئات والأدوات ملفات من نوع desktop في %1: يمكن لملف أن يعرّف فئة، ويذكر ملف الأداة الفئات التي تنتمي إليها. أما أدوات الإعداد التي تعرضها بيئة سطح المكتب المستخدمة في قوائمها فتُضاف في فئات خاصة بها، مثل «العتاد» و«المظهر»، قبل «الحزم».</translation>
    </message>
    <message>
        <source>The category &quot;Packages&quot; lists the installed packages that ask questions when they are configured. Starting one opens a terminal window, which asks for the root password (or your own password, if you are in the group &quot;sudo&quot; and sudo is installed), asks the package&apos;s questions again, so that its configuration can be changed, and then says whether that worked. Hovering over a package shows what it is.</source>
        <translation>تسرد فئة «الحزم» الحزم المثبتة التي تطرح أسئلة عند إعدادها. يؤدي تشغيل إحداها إلى فتح نافذة طرفية تطلب كلمة مرور root (أو كلمة مرورك أنت إن كنت في المجموعة «sudo» وكان sudo مثبتًا)، ثم تطرح أسئلة الحزمة مجددًا ليمكن تغيير إعدادها، وتخبرك في النهاية هل نجح ذلك. وعند إبقاء الفأرة فوق حزمة يظهر ما هي.</translation>
    </message>
    <message>
        <source>Moves to the filter field and selects its text.</source>
        <translation>ينتقل إلى حقل التصفية ويحدد نصه.</translation>
    </message>
</context>
</TS>
