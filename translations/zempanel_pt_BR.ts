<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ApplicationListWidget</name>
    <message>
        <source>A graphical configuration tool for programs using Qt 3</source>
        <translation>Uma ferramenta gráfica de configuração para programas que usam Qt 3</translation>
    </message>
    <message>
        <source>A graphical configuration tool for programs using Qt 4</source>
        <translation>Uma ferramenta gráfica de configuração para programas que usam Qt 4</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Unable to start program</source>
        <translation>Não foi possível iniciar o programa</translation>
    </message>
    <message>
        <source>The entry has no command.</source>
        <translation>A entrada não tem comando.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>program: the reason the system gave</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No tools in this category</source>
        <translation>Nenhuma ferramenta nesta categoria</translation>
    </message>
    <message>
        <source>No tools match &quot;%1&quot;</source>
        <translation>Nenhuma ferramenta corresponde a “%1”</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Control center</source>
        <translation>Centro de controle</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Control center</source>
        <translation>Centro de controle</translation>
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
        <translation>Categorias</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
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
        <translation>Digite a senha de root para reconfigurar o pacote</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 has been finished. Press Enter to close terminal window.</source>
        <translation>A reconfiguração do pacote %1 foi concluída. Pressione Enter para fechar a janela do terminal.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pacotes</translation>
    </message>
    <message>
        <source>Enter your own password to reconfigure package</source>
        <translation>Digite a sua própria senha para reconfigurar o pacote</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 failed. Press Enter to close terminal window.</source>
        <translation>A reconfiguração do pacote %1 falhou. Pressione Enter para fechar a janela do terminal.</translation>
    </message>
    <message>
        <source>Reconfigure package %1</source>
        <translation>Reconfigurar o pacote %1</translation>
    </message>
    <message>
        <source>Another package manager is running; try again when it has finished.</source>
        <translation>Outro gerenciador de pacotes está em execução; tente novamente quando ele terminar.</translation>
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
        <translation>Telas, dispositivos de entrada, impressoras e outros dispositivos</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Network connections and sharing</source>
        <translation>Conexões de rede e compartilhamento</translation>
    </message>
    <message>
        <source>Security and privacy</source>
        <translation>Segurança e privacidade</translation>
    </message>
    <message>
        <source>Passwords, keys, firewall and privacy</source>
        <translation>Senhas, chaves, firewall e privacidade</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Aids for seeing, hearing, typing and pointing</source>
        <translation>Recursos de apoio para ver, ouvir, digitar e apontar</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Installing, updating and removing software</source>
        <translation>Instalar, atualizar e remover software</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Settings of the whole computer</source>
        <translation>Configurações de todo o computador</translation>
    </message>
    <message>
        <source>Look and feel</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Appearance and behaviour of the desktop</source>
        <translation>Aparência e comportamento da área de trabalho</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Outras configurações</translation>
    </message>
    <message>
        <source>Settings tools that fit no other category</source>
        <translation>Ferramentas de configuração que não se encaixam em outra categoria</translation>
    </message>
    <message>
        <source>All settings</source>
        <translation>Todas as configurações</translation>
    </message>
    <message>
        <source>The desktop&apos;s own settings window, every page in one place</source>
        <translation>A janela de configurações do próprio ambiente, todas as páginas em um só lugar</translation>
    </message>
</context>
<context>
    <name>UnreadableSettings</name>
    <message>
        <source>The settings in %1 cannot be read; they are kept as %2, and this run starts with the defaults.</source>
        <translation>As configurações em %1 não podem ser lidas; elas são mantidas como %2 e esta execução começa com os valores padrão.</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read and cannot be set aside; this run starts with the defaults and stores nothing.</source>
        <translation>As configurações em %1 não podem ser lidas nem postas de lado; esta execução começa com os valores padrão e não salva nada.</translation>
    </message>
    <message>
        <source>Reading the settings in %1 takes too long; this run starts with the defaults and stores nothing.</source>
        <translation>A leitura das configurações em %1 está demorando demais; esta execução começa com os valores padrão e não salva nada.</translation>
    </message>
    <message>
        <source>The system-wide settings in %1 cannot be read safely; this run leaves them out.</source>
        <translation>As configurações de todo o sistema em %1 não podem ser lidas com segurança; esta execução as deixa de fora.</translation>
    </message>
</context>
<context>
    <name>ZemHelp</name>
    <message>
        <source>Control center</source>
        <translation>Centro de controle</translation>
    </message>
    <message>
        <source>The Control center gathers the configuration tools of this computer in one window and starts them.</source>
        <translation>O Centro de controle reúne as ferramentas de configuração deste computador em uma única janela e as inicia.</translation>
    </message>
    <message>
        <source>Finding a tool</source>
        <translation>Encontrar uma ferramenta</translation>
    </message>
    <message>
        <source>The list on the left shows the categories. Choose one to see its tools as icons on the right; resting the mouse on an icon shows what the tool does.</source>
        <translation>A lista à esquerda mostra as categorias. Escolha uma para ver suas ferramentas como ícones à direita; ao deixar o mouse sobre um ícone, aparece o que a ferramenta faz.</translation>
    </message>
    <message>
        <source>Type part of a name into the filter field below the categories to narrow both lists: only the categories and tools whose names contain the text are shown. Empty the field to see everything again.</source>
        <translation>Digite parte de um nome no campo de filtro abaixo das categorias para restringir as duas listas: só são mostradas as categorias e ferramentas cujos nomes contêm o texto. Esvazie o campo para ver tudo de novo.</translation>
    </message>
    <message>
        <source>Starting a tool</source>
        <translation>Iniciar uma ferramenta</translation>
    </message>
    <message>
        <source>One click on an icon starts the tool. A tool that cannot be started is reported in a message box. Tools run on their own: closing the Control center does not close them.</source>
        <translation>Um clique em um ícone inicia a ferramenta. Uma ferramenta que não pode ser iniciada é informada em uma caixa de mensagem. As ferramentas funcionam de forma independente: fechar o Centro de controle não as fecha.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pacotes</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Closes the Control center (or this help window).</source>
        <translation>Fecha o Centro de controle (ou esta janela de ajuda).</translation>
    </message>
    <message>
        <source>Moves between the category list, the filter field and the tools.</source>
        <translation>Alterna entre a lista de categorias, o campo de filtro e as ferramentas.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Teclas de seta</translation>
    </message>
    <message>
        <source>Move within a list.</source>
        <translation>Movem dentro de uma lista.</translation>
    </message>
    <message>
        <source>Starts the selected tool.</source>
        <translation>Inicia a ferramenta selecionada.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>The size and position of the window, the division between the lists and the colours of the banner are kept in %1.</source>
        <translation>O tamanho e a posição da janela, a divisão entre as listas e as cores do banner são guardados em %1.</translation>
    </message>
    <message>
        <source>Control center help</source>
        <translation>Ajuda do Centro de controle</translation>
    </message>
    <message>
        <source>Where the categories come from</source>
        <translation>De onde vêm as categorias</translation>
    </message>
    <message>
        <source>Categories and tools are desktop files in %1: a file can define a category, and a tool&apos;s file names the categories it belongs to. The settings tools that the desktop in use shows in its menus are added in categories of their own, such as &quot;Hardware&quot; and &quot;Look and feel&quot;, before &quot;Packages&quot;.</source>
        <translation>Categorias e ferramentas são arquivos .desktop em %1: um arquivo pode definir uma categoria, e o arquivo de uma ferramenta indica as categorias a que ela pertence. As ferramentas de configuração que a área de trabalho em uso mostra em seus menus são adicionadas em categorias próprias, como “Hardware” e “Aparência”, antes de “Pacotes”.</translation>
    </message>
    <message>
        <source>The category &quot;Packages&quot; lists the installed packages that ask questions when they are configured. Starting one opens a terminal window, which asks for the root password (or your own password, if you are in the group &quot;sudo&quot; and sudo is installed), asks the package&apos;s questions again, so that its configuration can be changed, and then says whether that worked. Hovering over a package shows what it is.</source>
        <translation>A categoria “Pacotes” lista os pacotes instalados que fazem perguntas ao serem configurados. Iniciar um deles abre uma janela de terminal, que pede a senha de root (ou a sua própria senha, se você estiver no grupo “sudo” e o sudo estiver instalado), faz de novo as perguntas do pacote, para que a configuração dele possa ser alterada, e no fim informa se deu certo. Ao deixar o mouse sobre um pacote, aparece o que ele é.</translation>
    </message>
    <message>
        <source>Moves to the filter field and selects its text.</source>
        <translation>Vai para o campo de filtro e seleciona o texto dele.</translation>
    </message>
</context>
</TS>
