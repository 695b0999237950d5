<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ApplicationListWidget</name>
    <message>
        <source>A graphical configuration tool for programs using Qt 3</source>
        <translation>Qt 3 を使用するプログラム用のグラフィカルな設定ツール</translation>
    </message>
    <message>
        <source>A graphical configuration tool for programs using Qt 4</source>
        <translation>Qt 4 を使用するプログラム用のグラフィカルな設定ツール</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Unable to start program</source>
        <translation>プログラムを起動できません</translation>
    </message>
    <message>
        <source>The entry has no command.</source>
        <translation>この項目にはコマンドがありません。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>program: the reason the system gave</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No tools in this category</source>
        <translation>このカテゴリーにはツールがありません</translation>
    </message>
    <message>
        <source>No tools match &quot;%1&quot;</source>
        <translation>「%1」に一致するツールはありません</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Control center</source>
        <translation>コントロールセンター</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Control center</source>
        <translation>コントロールセンター</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Esc</source>
        <comment>Exit</comment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>カテゴリー</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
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
        <translation>次のパッケージを再設定するには root のパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 has been finished. Press Enter to close terminal window.</source>
        <translation>パッケージ %1 の再設定が完了しました。Enter キーを押すと端末ウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>Enter your own password to reconfigure package</source>
        <translation>次のパッケージを再設定するには、ご自分のパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 failed. Press Enter to close terminal window.</source>
        <translation>パッケージ %1 の再設定に失敗しました。Enter キーを押すと端末ウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>Reconfigure package %1</source>
        <translation>パッケージ %1 の再設定</translation>
    </message>
    <message>
        <source>Another package manager is running; try again when it has finished.</source>
        <translation>別のパッケージマネージャーが実行中です。終了してからもう一度試してください。</translation>
    </message>
</context>
<context>
    <name>SettingsTools</name>
    <message>
        <source>Hardware</source>
        <translation>ハードウェア</translation>
    </message>
    <message>
        <source>Displays, input devices, printers and other devices</source>
        <translation>ディスプレイ、入力デバイス、プリンターなどのデバイス</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Network connections and sharing</source>
        <translation>ネットワーク接続と共有</translation>
    </message>
    <message>
        <source>Security and privacy</source>
        <translation>セキュリティとプライバシー</translation>
    </message>
    <message>
        <source>Passwords, keys, firewall and privacy</source>
        <translation>パスワード、鍵、ファイアウォール、プライバシー</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Aids for seeing, hearing, typing and pointing</source>
        <translation>見る、聞く、入力する、ポインターを操作するための支援機能</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>Installing, updating and removing software</source>
        <translation>ソフトウェアのインストール、更新、削除</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Settings of the whole computer</source>
        <translation>コンピューター全体の設定</translation>
    </message>
    <message>
        <source>Look and feel</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Appearance and behaviour of the desktop</source>
        <translation>デスクトップの外観と動作</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>その他の設定</translation>
    </message>
    <message>
        <source>Settings tools that fit no other category</source>
        <translation>ほかのカテゴリーに当てはまらない設定ツール</translation>
    </message>
    <message>
        <source>All settings</source>
        <translation>すべての設定</translation>
    </message>
    <message>
        <source>The desktop&apos;s own settings window, every page in one place</source>
        <translation>デスクトップ自身の設定ウィンドウ（すべてのページを一か所に）</translation>
    </message>
</context>
<context>
    <name>UnreadableSettings</name>
    <message>
        <source>The settings in %1 cannot be read; they are kept as %2, and this run starts with the defaults.</source>
        <translation>%1 の設定を読み込めません。設定は %2 として保管され、今回は既定値で起動します。</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read and cannot be set aside; this run starts with the defaults and stores nothing.</source>
        <translation>%1 の設定を読み込めず、退避することもできません。今回は既定値で起動し、何も保存しません。</translation>
    </message>
    <message>
        <source>Reading the settings in %1 takes too long; this run starts with the defaults and stores nothing.</source>
        <translation>%1 の設定の読み込みに時間がかかりすぎています。今回は既定値で起動し、何も保存しません。</translation>
    </message>
    <message>
        <source>The system-wide settings in %1 cannot be read safely; this run leaves them out.</source>
        <translation>%1 のシステム全体の設定を安全に読み込めません。今回はこの設定を使いません。</translation>
    </message>
</context>
<context>
    <name>ZemHelp</name>
    <message>
        <source>Control center</source>
        <translation>コントロールセンター</translation>
    </message>
    <message>
        <source>The Control center gathers the configuration tools of this computer in one window and starts them.</source>
        <translation>コントロールセンターは、このコンピューターの設定ツールを 1 つのウィンドウにまとめ、そこから起動します。</translation>
    </message>
    <message>
        <source>Finding a tool</source>
        <translation>ツールを探す</translation>
    </message>
    <message>
        <source>The list on the left shows the categories. Choose one to see its tools as icons on the right; resting the mouse on an icon shows what the tool does.</source>
        <translation>左側の一覧にはカテゴリーが表示されます。カテゴリーを選ぶと、そのツールが右側にアイコンで表示されます。アイコンの上にマウスを置くと、そのツールの説明が表示されます。</translation>
    </message>
    <message>
        <source>Type part of a name into the filter field below the categories to narrow both lists: only the categories and tools whose names contain the text are shown. Empty the field to see everything again.</source>
        <translation>カテゴリーの下にあるフィルター欄に名前の一部を入力すると両方の一覧が絞り込まれ、名前にその文字列を含むカテゴリーとツールだけが表示されます。欄を空にすると、再びすべてが表示されます。</translation>
    </message>
    <message>
        <source>Starting a tool</source>
        <translation>ツールを起動する</translation>
    </message>
    <message>
        <source>One click on an icon starts the tool. A tool that cannot be started is reported in a message box. Tools run on their own: closing the Control center does not close them.</source>
        <translation>アイコンを 1 回クリックするとツールが起動します。起動できなかったツールはメッセージボックスでお知らせします。ツールは独立して動作するため、コントロールセンターを閉じてもツールは閉じません。</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Closes the Control center (or this help window).</source>
        <translation>コントロールセンター (またはこのヘルプウィンドウ) を閉じます。</translation>
    </message>
    <message>
        <source>Moves between the category list, the filter field and the tools.</source>
        <translation>カテゴリー一覧、フィルター欄、ツールの間を移動します。</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>矢印キー</translation>
    </message>
    <message>
        <source>Move within a list.</source>
        <translation>一覧の中を移動します。</translation>
    </message>
    <message>
        <source>Starts the selected tool.</source>
        <translation>選択したツールを起動します。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The size and position of the window, the division between the lists and the colours of the banner are kept in %1.</source>
        <translation>ウィンドウのサイズと位置、一覧の間の区切り位置、バナーの色は %1 に保存されます。</translation>
    </message>
    <message>
        <source>Control center help</source>
        <translation>コントロールセンターのヘルプ</translation>
    </message>
    <message>
        <source>Where the categories come from</source>
        <translation>カテゴリーの出どころ</translation>
    </message>
    <message>
        <source>Categories and tools are desktop files in %1: a file can define a category, and a tool&apos;s file names the categories it belongs to. The settings tools that the desktop in use shows in its menus are added in categories of their own, such as &quot;Hardware&quot; and &quot;Look and feel&quot;, before &quot;Packages&quot;.</source>
        <translation>カテゴリーとツールは %1 にある .desktop ファイルです。ファイルはカテゴリーを定義でき、ツールのファイルはそのツールが属するカテゴリーを指定します。使用中のデスクトップがメニューに表示する設定ツールは、「ハードウェア」や「外観」などの専用のカテゴリーに、「パッケージ」の前に追加されます。</translation>
    </message>
    <message>
        <source>The category &quot;Packages&quot; lists the installed packages that ask questions when they are configured. Starting one opens a terminal window, which asks for the root password (or your own password, if you are in the group &quot;sudo&quot; and sudo is installed), asks the package&apos;s questions again, so that its configuration can be changed, and then says whether that worked. Hovering over a package shows what it is.</source>
        <translation>「パッケージ」カテゴリーには、設定時に質問をするインストール済みのパッケージが表示されます。起動すると端末ウィンドウが開き、root のパスワード (「sudo」グループに属していて sudo がインストールされている場合はご自分のパスワード) を尋ね、設定を変更できるようにパッケージの質問をもう一度表示し、最後にそれが成功したかどうかを知らせます。パッケージの上にマウスを置くと、それが何のパッケージかが表示されます。</translation>
    </message>
    <message>
        <source>Moves to the filter field and selects its text.</source>
        <translation>フィルター欄に移動し、その文字列を選択します。</translation>
    </message>
</context>
</TS>
