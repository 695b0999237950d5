<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>ApplicationListWidget</name>
    <message>
        <source>A graphical configuration tool for programs using Qt 3</source>
        <translation>Qt 3 kullanan programlar için grafik bir yapılandırma aracı</translation>
    </message>
    <message>
        <source>A graphical configuration tool for programs using Qt 4</source>
        <translation>Qt 4 kullanan programlar için grafik bir yapılandırma aracı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Unable to start program</source>
        <translation>Program başlatılamadı</translation>
    </message>
    <message>
        <source>The entry has no command.</source>
        <translation>Girdinin komutu yok.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>program: the reason the system gave</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No tools in this category</source>
        <translation>Bu kategoride araç yok</translation>
    </message>
    <message>
        <source>No tools match &quot;%1&quot;</source>
        <translation>“%1” ile eşleşen araç yok</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Control center</source>
        <translation>Denetim Merkezi</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Control center</source>
        <translation>Denetim Merkezi</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Süzgeç</translation>
    </message>
    <message>
        <source>Esc</source>
        <comment>Exit</comment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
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
        <translation>Şu paketi yeniden yapılandırmak için root parolasını girin:</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 has been finished. Press Enter to close terminal window.</source>
        <translation>%1 paketinin yeniden yapılandırılması tamamlandı. Uçbirim penceresini kapatmak için Enter tuşuna basın.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Paketler</translation>
    </message>
    <message>
        <source>Enter your own password to reconfigure package</source>
        <translation>Şu paketi yeniden yapılandırmak için kendi parolanızı girin:</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 failed. Press Enter to close terminal window.</source>
        <translation>%1 paketinin yeniden yapılandırılması başarısız oldu. Uçbirim penceresini kapatmak için Enter tuşuna basın.</translation>
    </message>
    <message>
        <source>Reconfigure package %1</source>
        <translation>%1 paketini yeniden yapılandır</translation>
    </message>
    <message>
        <source>Another package manager is running; try again when it has finished.</source>
        <translation>Başka bir paket yöneticisi çalışıyor; o bittiğinde yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>SettingsTools</name>
    <message>
        <source>Hardware</source>
        <translation>Donanım</translation>
    </message>
    <message>
        <source>Displays, input devices, printers and other devices</source>
        <translation>Ekranlar, giriş aygıtları, yazıcılar ve diğer aygıtlar</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Network connections and sharing</source>
        <translation>Ağ bağlantıları ve paylaşım</translation>
    </message>
    <message>
        <source>Security and privacy</source>
        <translation>Güvenlik ve Gizlilik</translation>
    </message>
    <message>
        <source>Passwords, keys, firewall and privacy</source>
        <translation>Parolalar, anahtarlar, güvenlik duvarı ve gizlilik</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Erişilebilirlik</translation>
    </message>
    <message>
        <source>Aids for seeing, hearing, typing and pointing</source>
        <translation>Görme, işitme, yazma ve işaretleme için yardımcılar</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Yazılım</translation>
    </message>
    <message>
        <source>Installing, updating and removing software</source>
        <translation>Yazılım kurma, güncelleme ve kaldırma</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Settings of the whole computer</source>
        <translation>Bilgisayarın tamamına ilişkin ayarlar</translation>
    </message>
    <message>
        <source>Look and feel</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Appearance and behaviour of the desktop</source>
        <translation>Masaüstünün görünümü ve davranışı</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Diğer Ayarlar</translation>
    </message>
    <message>
        <source>Settings tools that fit no other category</source>
        <translation>Başka bir kategoriye uymayan ayar araçları</translation>
    </message>
    <message>
        <source>All settings</source>
        <translation>Tüm ayarlar</translation>
    </message>
    <message>
        <source>The desktop&apos;s own settings window, every page in one place</source>
        <translation>Masaüstünün kendi ayarlar penceresi, tüm sayfalar tek bir yerde</translation>
    </message>
</context>
<context>
    <name>UnreadableSettings</name>
    <message>
        <source>The settings in %1 cannot be read; they are kept as %2, and this run starts with the defaults.</source>
        <translation>%1 içindeki ayarlar okunamıyor; %2 olarak saklandılar ve bu çalıştırma varsayılan değerlerle başlıyor.</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read and cannot be set aside; this run starts with the defaults and stores nothing.</source>
        <translation>%1 içindeki ayarlar okunamıyor ve bir kenara alınamıyor; bu çalıştırma varsayılan değerlerle başlıyor ve hiçbir şey kaydetmiyor.</translation>
    </message>
    <message>
        <source>Reading the settings in %1 takes too long; this run starts with the defaults and stores nothing.</source>
        <translation>%1 içindeki ayarların okunması çok uzun sürüyor; bu çalıştırma varsayılan değerlerle başlıyor ve hiçbir şey kaydetmiyor.</translation>
    </message>
    <message>
        <source>The system-wide settings in %1 cannot be read safely; this run leaves them out.</source>
        <translation>%1 içindeki sistem geneli ayarlar güvenle okunamıyor; bu çalıştırma onları dışarıda bırakıyor.</translation>
    </message>
</context>
<context>
    <name>ZemHelp</name>
    <message>
        <source>Control center</source>
        <translation>Denetim Merkezi</translation>
    </message>
    <message>
        <source>The Control center gathers the configuration tools of this computer in one window and starts them.</source>
        <translation>Denetim Merkezi, bu bilgisayarın yapılandırma araçlarını tek bir pencerede toplar ve başlatır.</translation>
    </message>
    <message>
        <source>Finding a tool</source>
        <translation>Araç bulma</translation>
    </message>
    <message>
        <source>The list on the left shows the categories. Choose one to see its tools as icons on the right; resting the mouse on an icon shows what the tool does.</source>
        <translation>Soldaki liste kategorileri gösterir. Araçlarını sağda simgeler olarak görmek için bir kategori seçin; fareyi bir simgenin üzerinde beklettiğinizde aracın ne yaptığı görünür.</translation>
    </message>
    <message>
        <source>Type part of a name into the filter field below the categories to narrow both lists: only the categories and tools whose names contain the text are shown. Empty the field to see everything again.</source>
        <translation>İki listeyi daraltmak için kategorilerin altındaki süzgeç alanına bir adın bir bölümünü yazın: yalnızca adı bu metni içeren kategoriler ve araçlar gösterilir. Her şeyi yeniden görmek için alanı boşaltın.</translation>
    </message>
    <message>
        <source>Starting a tool</source>
        <translation>Araç başlatma</translation>
    </message>
    <message>
        <source>One click on an icon starts the tool. A tool that cannot be started is reported in a message box. Tools run on their own: closing the Control center does not close them.</source>
        <translation>Bir simgeye bir kez tıklamak aracı başlatır. Başlatılamayan bir araç bir ileti kutusunda bildirilir. Araçlar bağımsız çalışır: Denetim Merkezi&apos;ni kapatmak onları kapatmaz.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Paketler</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tuşlar</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Bu yardımı gösterir.</translation>
    </message>
    <message>
        <source>Closes the Control center (or this help window).</source>
        <translation>Denetim Merkezi&apos;ni (ya da bu yardım penceresini) kapatır.</translation>
    </message>
    <message>
        <source>Moves between the category list, the filter field and the tools.</source>
        <translation>Kategori listesi, süzgeç alanı ve araçlar arasında geçiş yapar.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Ok tuşları</translation>
    </message>
    <message>
        <source>Move within a list.</source>
        <translation>Liste içinde hareket eder.</translation>
    </message>
    <message>
        <source>Starts the selected tool.</source>
        <translation>Seçili aracı başlatır.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>The size and position of the window, the division between the lists and the colours of the banner are kept in %1.</source>
        <translation>Pencerenin boyutu ve konumu, listeler arasındaki bölme ve afişin renkleri %1 dosyasında saklanır.</translation>
    </message>
    <message>
        <source>Control center help</source>
        <translation>Denetim Merkezi Yardımı</translation>
    </message>
    <message>
        <source>Where the categories come from</source>
        <translation>Kategoriler nereden gelir</translation>
    </message>
    <message>
        <source>Categories and tools are desktop files in %1: a file can define a category, and a tool&apos;s file names the categories it belongs to. The settings tools that the desktop in use shows in its menus are added in categories of their own, such as &quot;Hardware&quot; and &quot;Look and feel&quot;, before &quot;Packages&quot;.</source>
        <translation>Kategoriler ve araçlar %1 içindeki .desktop dosyalarıdır: bir dosya bir kategori tanımlayabilir, bir aracın dosyası da aracın ait olduğu kategorileri belirtir. Kullanılan masaüstünün menülerinde gösterdiği ayar araçları, “Donanım” ve “Görünüm” gibi kendi kategorilerine, “Paketler” kategorisinden önce eklenir.</translation>
    </message>
    <message>
        <source>The category &quot;Packages&quot; lists the installed packages that ask questions when they are configured. Starting one opens a terminal window, which asks for the root password (or your own password, if you are in the group &quot;sudo&quot; and sudo is installed), asks the package&apos;s questions again, so that its configuration can be changed, and then says whether that worked. Hovering over a package shows what it is.</source>
        <translation>“Paketler” kategorisi, yapılandırılırken soru soran kurulu paketleri listeler. Birini başlatmak bir uçbirim penceresi açar; bu pencere root parolasını (ya da “sudo” grubundaysanız ve sudo kuruluysa kendi parolanızı) sorar, paketin yapılandırması değiştirilebilsin diye paketin sorularını yeniden sorar ve sonunda bunun başarılı olup olmadığını bildirir. Fareyi bir paketin üzerinde beklettiğinizde paketin ne olduğu görünür.</translation>
    </message>
    <message>
        <source>Moves to the filter field and selects its text.</source>
        <translation>Süzgeç alanına geçer ve içindeki metni seçer.</translation>
    </message>
</context>
</TS>
