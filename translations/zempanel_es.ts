<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ApplicationListWidget</name>
    <message>
        <source>A graphical configuration tool for programs using Qt 3</source>
        <translation>Una herramienta gráfica de configuración para programas que usan Qt 3</translation>
    </message>
    <message>
        <source>A graphical configuration tool for programs using Qt 4</source>
        <translation>Una herramienta gráfica de configuración para programas que usan Qt 4</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unable to start program</source>
        <translation>No se pudo iniciar el programa</translation>
    </message>
    <message>
        <source>The entry has no command.</source>
        <translation>La entrada no tiene ninguna orden.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>program: the reason the system gave</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No tools in this category</source>
        <translation>No hay herramientas en esta categoría</translation>
    </message>
    <message>
        <source>No tools match &quot;%1&quot;</source>
        <translation>Ninguna herramienta coincide con «%1»</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Control center</source>
        <translation>Centro de control</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Control center</source>
        <translation>Centro de control</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Esc</source>
        <comment>Exit</comment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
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
        <translation>Introduzca la contraseña de root para reconfigurar el paquete</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 has been finished. Press Enter to close terminal window.</source>
        <translation>La reconfiguración del paquete %1 ha terminado. Pulse Intro para cerrar la ventana del terminal.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <source>Enter your own password to reconfigure package</source>
        <translation>Introduzca su propia contraseña para reconfigurar el paquete</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 failed. Press Enter to close terminal window.</source>
        <translation>La reconfiguración del paquete %1 ha fallado. Pulse Intro para cerrar la ventana del terminal.</translation>
    </message>
    <message>
        <source>Reconfigure package %1</source>
        <translation>Reconfigurar el paquete %1</translation>
    </message>
    <message>
        <source>Another package manager is running; try again when it has finished.</source>
        <translation>Hay otro gestor de paquetes en ejecución; inténtelo de nuevo cuando haya terminado.</translation>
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
        <translation>Pantallas, dispositivos de entrada, impresoras y otros dispositivos</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Network connections and sharing</source>
        <translation>Conexiones de red y uso compartido</translation>
    </message>
    <message>
        <source>Security and privacy</source>
        <translation>Seguridad y privacidad</translation>
    </message>
    <message>
        <source>Passwords, keys, firewall and privacy</source>
        <translation>Contraseñas, claves, cortafuegos y privacidad</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Aids for seeing, hearing, typing and pointing</source>
        <translation>Ayudas para ver, oír, escribir y señalar</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Installing, updating and removing software</source>
        <translation>Instalar, actualizar y eliminar software</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Settings of the whole computer</source>
        <translation>Configuración de todo el equipo</translation>
    </message>
    <message>
        <source>Look and feel</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Appearance and behaviour of the desktop</source>
        <translation>Aspecto y comportamiento del escritorio</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Otras opciones</translation>
    </message>
    <message>
        <source>Settings tools that fit no other category</source>
        <translation>Herramientas de configuración que no encajan en otra categoría</translation>
    </message>
    <message>
        <source>All settings</source>
        <translation>Toda la configuración</translation>
    </message>
    <message>
        <source>The desktop&apos;s own settings window, every page in one place</source>
        <translation>La ventana de configuración propia del escritorio, todas las páginas en un solo lugar</translation>
    </message>
</context>
<context>
    <name>UnreadableSettings</name>
    <message>
        <source>The settings in %1 cannot be read; they are kept as %2, and this run starts with the defaults.</source>
        <translation>La configuración de %1 no se puede leer; se conserva como %2 y esta ejecución empieza con los valores predeterminados.</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read and cannot be set aside; this run starts with the defaults and stores nothing.</source>
        <translation>La configuración de %1 no se puede leer ni apartar; esta ejecución empieza con los valores predeterminados y no guarda nada.</translation>
    </message>
    <message>
        <source>Reading the settings in %1 takes too long; this run starts with the defaults and stores nothing.</source>
        <translation>La lectura de la configuración de %1 tarda demasiado; esta ejecución empieza con los valores predeterminados y no guarda nada.</translation>
    </message>
    <message>
        <source>The system-wide settings in %1 cannot be read safely; this run leaves them out.</source>
        <translation>La configuración de todo el sistema en %1 no se puede leer de forma segura; esta ejecución la omite.</translation>
    </message>
</context>
<context>
    <name>ZemHelp</name>
    <message>
        <source>Control center</source>
        <translation>Centro de control</translation>
    </message>
    <message>
        <source>The Control center gathers the configuration tools of this computer in one window and starts them.</source>
        <translation>El Centro de control reúne las herramientas de configuración de este equipo en una sola ventana y las inicia.</translation>
    </message>
    <message>
        <source>Finding a tool</source>
        <translation>Buscar una herramienta</translation>
    </message>
    <message>
        <source>The list on the left shows the categories. Choose one to see its tools as icons on the right; resting the mouse on an icon shows what the tool does.</source>
        <translation>La lista de la izquierda muestra las categorías. Elija una para ver sus herramientas como iconos a la derecha; si deja el ratón sobre un icono, verá qué hace la herramienta.</translation>
    </message>
    <message>
        <source>Type part of a name into the filter field below the categories to narrow both lists: only the categories and tools whose names contain the text are shown. Empty the field to see everything again.</source>
        <translation>Escriba parte de un nombre en el campo de filtro, debajo de las categorías, para acotar ambas listas: solo se muestran las categorías y herramientas cuyos nombres contienen el texto. Vacíe el campo para volver a verlo todo.</translation>
    </message>
    <message>
        <source>Starting a tool</source>
        <translation>Iniciar una herramienta</translation>
    </message>
    <message>
        <source>One click on an icon starts the tool. A tool that cannot be started is reported in a message box. Tools run on their own: closing the Control center does not close them.</source>
        <translation>Un clic en un icono inicia la herramienta. Si una herramienta no se puede iniciar, se indica en un cuadro de mensaje. Las herramientas funcionan por su cuenta: cerrar el Centro de control no las cierra.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Closes the Control center (or this help window).</source>
        <translation>Cierra el Centro de control (o esta ventana de ayuda).</translation>
    </message>
    <message>
        <source>Moves between the category list, the filter field and the tools.</source>
        <translation>Pasa de la lista de categorías al campo de filtro y a las herramientas.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Teclas de flecha</translation>
    </message>
    <message>
        <source>Move within a list.</source>
        <translation>Mueven dentro de una lista.</translation>
    </message>
    <message>
        <source>Starts the selected tool.</source>
        <translation>Inicia la herramienta seleccionada.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>The size and position of the window, the division between the lists and the colours of the banner are kept in %1.</source>
        <translation>El tamaño y la posición de la ventana, la división entre las listas y los colores del banner se guardan en %1.</translation>
    </message>
    <message>
        <source>Control center help</source>
        <translation>Ayuda del Centro de control</translation>
    </message>
    <message>
        <source>Where the categories come from</source>
        <translation>De dónde vienen las categorías</translation>
    </message>
    <message>
        <source>Categories and tools are desktop files in %1: a file can define a category, and a tool&apos;s file names the categories it belongs to. The settings tools that the desktop in use shows in its menus are added in categories of their own, such as &quot;Hardware&quot; and &quot;Look and feel&quot;, before &quot;Packages&quot;.</source>
        <translation>Las categorías y las herramientas son archivos .desktop en %1: un archivo puede definir una categoría, y el archivo de una herramienta nombra las categorías a las que pertenece. Las herramientas de configuración que el escritorio en uso muestra en sus menús se añaden en categorías propias, como «Hardware» y «Apariencia», antes de «Paquetes».</translation>
    </message>
    <message>
        <source>The category &quot;Packages&quot; lists the installed packages that ask questions when they are configured. Starting one opens a terminal window, which asks for the root password (or your own password, if you are in the group &quot;sudo&quot; and sudo is installed), asks the package&apos;s questions again, so that its configuration can be changed, and then says whether that worked. Hovering over a package shows what it is.</source>
        <translation>La categoría «Paquetes» muestra los paquetes instalados que hacen preguntas al configurarse. Al iniciar uno se abre una ventana de terminal que pide la contraseña de root (o su propia contraseña, si pertenece al grupo «sudo» y sudo está instalado), vuelve a hacer las preguntas del paquete para que pueda cambiar su configuración y, al final, indica si ha funcionado. Si deja el ratón sobre un paquete, verá qué es.</translation>
    </message>
    <message>
        <source>Moves to the filter field and selects its text.</source>
        <translation>Va al campo de filtro y selecciona su texto.</translation>
    </message>
</context>
</TS>
