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
        <source>The category &quot;Packages&quot; lists the installed packages that ask questions when they are configured. Starting one opens a terminal window, which asks for the root password and then asks the package&apos;s questions again, so that its configuration can be changed.</source>
        <translation>「パッケージ」カテゴリーには、設定時に質問をするインストール済みのパッケージが表示されます。起動すると端末ウィンドウが開き、root のパスワードを尋ねたあと、パッケージの質問をもう一度表示するので、その設定を変更できます。</translation>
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
</context>
</TS>
