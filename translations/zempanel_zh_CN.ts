<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ApplicationListWidget</name>
    <message>
        <source>A graphical configuration tool for programs using Qt 3</source>
        <translation>适用于 Qt 3 程序的图形化配置工具</translation>
    </message>
    <message>
        <source>A graphical configuration tool for programs using Qt 4</source>
        <translation>适用于 Qt 4 程序的图形化配置工具</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Unable to start program</source>
        <translation>无法启动程序</translation>
    </message>
    <message>
        <source>The entry has no command.</source>
        <translation>该条目没有命令。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>program: the reason the system gave</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>No tools in this category</source>
        <translation>此类别中没有工具</translation>
    </message>
    <message>
        <source>No tools match &quot;%1&quot;</source>
        <translation>没有与“%1”匹配的工具</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Control center</source>
        <translation>控制中心</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Control center</source>
        <translation>控制中心</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Esc</source>
        <comment>Exit</comment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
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
        <translation>请输入 root 密码以重新配置软件包</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 has been finished. Press Enter to close terminal window.</source>
        <translation>软件包 %1 已重新配置完毕。按 Enter 键关闭终端窗口。</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>软件包</translation>
    </message>
    <message>
        <source>Enter your own password to reconfigure package</source>
        <translation>请输入您自己的密码以重新配置软件包</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 failed. Press Enter to close terminal window.</source>
        <translation>软件包 %1 重新配置失败。按 Enter 键关闭终端窗口。</translation>
    </message>
    <message>
        <source>Reconfigure package %1</source>
        <translation>重新配置软件包 %1</translation>
    </message>
    <message>
        <source>Another package manager is running; try again when it has finished.</source>
        <translation>另一个软件包管理器正在运行；请在它结束后重试。</translation>
    </message>
</context>
<context>
    <name>SettingsTools</name>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Displays, input devices, printers and other devices</source>
        <translation>显示器、输入设备、打印机及其他设备</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Network connections and sharing</source>
        <translation>网络连接与共享</translation>
    </message>
    <message>
        <source>Security and privacy</source>
        <translation>安全与隐私</translation>
    </message>
    <message>
        <source>Passwords, keys, firewall and privacy</source>
        <translation>密码、密钥、防火墙与隐私</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Aids for seeing, hearing, typing and pointing</source>
        <translation>视觉、听觉、打字和指点方面的辅助</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Installing, updating and removing software</source>
        <translation>安装、更新和删除软件</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Settings of the whole computer</source>
        <translation>整台计算机的设置</translation>
    </message>
    <message>
        <source>Look and feel</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Appearance and behaviour of the desktop</source>
        <translation>桌面的外观和行为</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>其他设置</translation>
    </message>
    <message>
        <source>Settings tools that fit no other category</source>
        <translation>不属于其他类别的设置工具</translation>
    </message>
    <message>
        <source>All settings</source>
        <translation>所有设置</translation>
    </message>
    <message>
        <source>The desktop&apos;s own settings window, every page in one place</source>
        <translation>桌面环境自带的设置窗口，所有页面集中在一处</translation>
    </message>
</context>
<context>
    <name>UnreadableSettings</name>
    <message>
        <source>The settings in %1 cannot be read; they are kept as %2, and this run starts with the defaults.</source>
        <translation>无法读取 %1 中的设置；已将其保存为 %2，本次运行使用默认设置。</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read and cannot be set aside; this run starts with the defaults and stores nothing.</source>
        <translation>无法读取 %1 中的设置，也无法将其移到一旁；本次运行使用默认设置，且不保存任何内容。</translation>
    </message>
    <message>
        <source>Reading the settings in %1 takes too long; this run starts with the defaults and stores nothing.</source>
        <translation>读取 %1 中的设置耗时过长；本次运行使用默认设置，且不保存任何内容。</translation>
    </message>
    <message>
        <source>The system-wide settings in %1 cannot be read safely; this run leaves them out.</source>
        <translation>无法安全地读取 %1 中的系统级设置；本次运行将其略过。</translation>
    </message>
</context>
<context>
    <name>ZemHelp</name>
    <message>
        <source>Control center</source>
        <translation>控制中心</translation>
    </message>
    <message>
        <source>The Control center gathers the configuration tools of this computer in one window and starts them.</source>
        <translation>控制中心将本计算机的配置工具集中在一个窗口中，并可从这里启动它们。</translation>
    </message>
    <message>
        <source>Finding a tool</source>
        <translation>查找工具</translation>
    </message>
    <message>
        <source>The list on the left shows the categories. Choose one to see its tools as icons on the right; resting the mouse on an icon shows what the tool does.</source>
        <translation>左侧列表显示各个类别。选择一个类别，右侧会以图标形式显示其中的工具；将鼠标停留在图标上，可以看到该工具的用途。</translation>
    </message>
    <message>
        <source>Type part of a name into the filter field below the categories to narrow both lists: only the categories and tools whose names contain the text are shown. Empty the field to see everything again.</source>
        <translation>在类别下方的筛选框中输入名称的一部分，即可缩小两个列表的范围：只显示名称中包含该文字的类别和工具。清空筛选框即可重新显示全部内容。</translation>
    </message>
    <message>
        <source>Starting a tool</source>
        <translation>启动工具</translation>
    </message>
    <message>
        <source>One click on an icon starts the tool. A tool that cannot be started is reported in a message box. Tools run on their own: closing the Control center does not close them.</source>
        <translation>单击图标即可启动工具。无法启动的工具会在消息框中报告。工具独立运行：关闭控制中心不会关闭它们。</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>软件包</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>Closes the Control center (or this help window).</source>
        <translation>关闭控制中心（或此帮助窗口）。</translation>
    </message>
    <message>
        <source>Moves between the category list, the filter field and the tools.</source>
        <translation>在类别列表、筛选框和工具之间切换。</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>方向键</translation>
    </message>
    <message>
        <source>Move within a list.</source>
        <translation>在列表中移动。</translation>
    </message>
    <message>
        <source>Starts the selected tool.</source>
        <translation>启动所选工具。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>The size and position of the window, the division between the lists and the colours of the banner are kept in %1.</source>
        <translation>窗口的大小和位置、列表之间的分隔位置以及横幅的颜色保存在 %1 中。</translation>
    </message>
    <message>
        <source>Control center help</source>
        <translation>控制中心帮助</translation>
    </message>
    <message>
        <source>Where the categories come from</source>
        <translation>类别从何而来</translation>
    </message>
    <message>
        <source>Categories and tools are desktop files in %1: a file can define a category, and a tool&apos;s file names the categories it belongs to. The settings tools that the desktop in use shows in its menus are added in categories of their own, such as &quot;Hardware&quot; and &quot;Look and feel&quot;, before &quot;Packages&quot;.</source>
        <translation>类别和工具都是 %1 中的 .desktop 文件：一个文件可以定义一个类别，工具的文件则写明它所属的类别。当前桌面在其菜单中显示的设置工具会被加入各自的类别，例如“硬件”和“外观”，排在“软件包”之前。</translation>
    </message>
    <message>
        <source>The category &quot;Packages&quot; lists the installed packages that ask questions when they are configured. Starting one opens a terminal window, which asks for the root password (or your own password, if you are in the group &quot;sudo&quot; and sudo is installed), asks the package&apos;s questions again, so that its configuration can be changed, and then says whether that worked. Hovering over a package shows what it is.</source>
        <translation>“软件包”类别列出了在配置时会提出问题的已安装软件包。启动其中一个会打开终端窗口，先询问 root 密码（如果您属于“sudo”组且已安装 sudo，则询问您自己的密码），然后再次提出该软件包的问题，以便更改其配置，最后告知是否成功。将鼠标停留在软件包上，可以看到它是什么。</translation>
    </message>
    <message>
        <source>Moves to the filter field and selects its text.</source>
        <translation>转到筛选框并选中其中的文字。</translation>
    </message>
</context>
</TS>
