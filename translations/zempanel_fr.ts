<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ApplicationListWidget</name>
    <message>
        <source>A graphical configuration tool for programs using Qt 3</source>
        <translation>Un outil graphique de configuration des programmes utilisant Qt 3</translation>
    </message>
    <message>
        <source>A graphical configuration tool for programs using Qt 4</source>
        <translation>Un outil graphique de configuration des programmes utilisant Qt 4</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unable to start program</source>
        <translation>Impossible de lancer le programme</translation>
    </message>
    <message>
        <source>The entry has no command.</source>
        <translation>L’entrée n’a pas de commande.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>program: the reason the system gave</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No tools in this category</source>
        <translation>Aucun outil dans cette catégorie</translation>
    </message>
    <message>
        <source>No tools match &quot;%1&quot;</source>
        <translation>Aucun outil ne correspond à « %1 »</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Control center</source>
        <translation>Centre de contrôle</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Control center</source>
        <translation>Centre de contrôle</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Esc</source>
        <comment>Exit</comment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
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
        <translation>Saisissez le mot de passe root pour reconfigurer le paquet</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 has been finished. Press Enter to close terminal window.</source>
        <translation>La reconfiguration du paquet %1 est terminée. Appuyez sur Entrée pour fermer la fenêtre du terminal.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Paquets</translation>
    </message>
    <message>
        <source>Enter your own password to reconfigure package</source>
        <translation>Saisissez votre propre mot de passe pour reconfigurer le paquet</translation>
    </message>
    <message>
        <source>Reconfiguration of package %1 failed. Press Enter to close terminal window.</source>
        <translation>La reconfiguration du paquet %1 a échoué. Appuyez sur Entrée pour fermer la fenêtre du terminal.</translation>
    </message>
    <message>
        <source>Reconfigure package %1</source>
        <translation>Reconfigurer le paquet %1</translation>
    </message>
    <message>
        <source>Another package manager is running; try again when it has finished.</source>
        <translation>Un autre gestionnaire de paquets est en cours d&apos;exécution ; réessayez lorsqu&apos;il aura terminé.</translation>
    </message>
</context>
<context>
    <name>SettingsTools</name>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Displays, input devices, printers and other devices</source>
        <translation>Écrans, périphériques d&apos;entrée, imprimantes et autres périphériques</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Network connections and sharing</source>
        <translation>Connexions réseau et partage</translation>
    </message>
    <message>
        <source>Security and privacy</source>
        <translation>Sécurité et confidentialité</translation>
    </message>
    <message>
        <source>Passwords, keys, firewall and privacy</source>
        <translation>Mots de passe, clés, pare-feu et confidentialité</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Aids for seeing, hearing, typing and pointing</source>
        <translation>Aides pour la vue, l&apos;ouïe, la saisie et le pointage</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciels</translation>
    </message>
    <message>
        <source>Installing, updating and removing software</source>
        <translation>Installer, mettre à jour et supprimer des logiciels</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Settings of the whole computer</source>
        <translation>Paramètres de l&apos;ensemble de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Look and feel</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Appearance and behaviour of the desktop</source>
        <translation>Apparence et comportement du bureau</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Autres paramètres</translation>
    </message>
    <message>
        <source>Settings tools that fit no other category</source>
        <translation>Outils de configuration qui n&apos;entrent dans aucune autre catégorie</translation>
    </message>
    <message>
        <source>All settings</source>
        <translation>Tous les paramètres</translation>
    </message>
    <message>
        <source>The desktop&apos;s own settings window, every page in one place</source>
        <translation>La fenêtre de paramètres du bureau lui-même, toutes les pages au même endroit</translation>
    </message>
</context>
<context>
    <name>UnreadableSettings</name>
    <message>
        <source>The settings in %1 cannot be read; they are kept as %2, and this run starts with the defaults.</source>
        <translation>Les paramètres de %1 ne peuvent pas être lus&#xa0;; ils sont conservés sous %2 et ce lancement commence avec les valeurs par défaut.</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read and cannot be set aside; this run starts with the defaults and stores nothing.</source>
        <translation>Les paramètres de %1 ne peuvent être ni lus ni mis de côté&#xa0;; ce lancement commence avec les valeurs par défaut et n’enregistre rien.</translation>
    </message>
    <message>
        <source>Reading the settings in %1 takes too long; this run starts with the defaults and stores nothing.</source>
        <translation>La lecture des paramètres de %1 prend trop de temps&#xa0;; ce lancement commence avec les valeurs par défaut et n’enregistre rien.</translation>
    </message>
    <message>
        <source>The system-wide settings in %1 cannot be read safely; this run leaves them out.</source>
        <translation>Les paramètres système de %1 ne peuvent pas être lus sans risque&#xa0;; ce lancement les laisse de côté.</translation>
    </message>
</context>
<context>
    <name>ZemHelp</name>
    <message>
        <source>Control center</source>
        <translation>Centre de contrôle</translation>
    </message>
    <message>
        <source>The Control center gathers the configuration tools of this computer in one window and starts them.</source>
        <translation>Le Centre de contrôle rassemble les outils de configuration de cet ordinateur dans une seule fenêtre et les lance.</translation>
    </message>
    <message>
        <source>Finding a tool</source>
        <translation>Trouver un outil</translation>
    </message>
    <message>
        <source>The list on the left shows the categories. Choose one to see its tools as icons on the right; resting the mouse on an icon shows what the tool does.</source>
        <translation>La liste de gauche présente les catégories. Choisissez-en une pour voir ses outils sous forme d&apos;icônes à droite&#xa0;; en laissant la souris sur une icône, vous voyez ce que fait l&apos;outil.</translation>
    </message>
    <message>
        <source>Type part of a name into the filter field below the categories to narrow both lists: only the categories and tools whose names contain the text are shown. Empty the field to see everything again.</source>
        <translation>Saisissez une partie d&apos;un nom dans le champ de filtre sous les catégories pour restreindre les deux listes&#xa0;: seuls les catégories et les outils dont le nom contient ce texte sont affichés. Videz le champ pour tout revoir.</translation>
    </message>
    <message>
        <source>Starting a tool</source>
        <translation>Lancer un outil</translation>
    </message>
    <message>
        <source>One click on an icon starts the tool. A tool that cannot be started is reported in a message box. Tools run on their own: closing the Control center does not close them.</source>
        <translation>Un clic sur une icône lance l&apos;outil. Un outil qui ne peut pas être lancé est signalé dans une boîte de dialogue. Les outils fonctionnent indépendamment&#xa0;: fermer le Centre de contrôle ne les ferme pas.</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Paquets</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Closes the Control center (or this help window).</source>
        <translation>Ferme le Centre de contrôle (ou cette fenêtre d&apos;aide).</translation>
    </message>
    <message>
        <source>Moves between the category list, the filter field and the tools.</source>
        <translation>Passe de la liste des catégories au champ de filtre et aux outils.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Touches fléchées</translation>
    </message>
    <message>
        <source>Move within a list.</source>
        <translation>Déplacent dans une liste.</translation>
    </message>
    <message>
        <source>Starts the selected tool.</source>
        <translation>Lance l&apos;outil sélectionné.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>The size and position of the window, the division between the lists and the colours of the banner are kept in %1.</source>
        <translation>La taille et la position de la fenêtre, la séparation entre les listes et les couleurs du bandeau sont enregistrées dans %1.</translation>
    </message>
    <message>
        <source>Control center help</source>
        <translation>Aide du Centre de contrôle</translation>
    </message>
    <message>
        <source>Where the categories come from</source>
        <translation>D&apos;où viennent les catégories</translation>
    </message>
    <message>
        <source>Categories and tools are desktop files in %1: a file can define a category, and a tool&apos;s file names the categories it belongs to. The settings tools that the desktop in use shows in its menus are added in categories of their own, such as &quot;Hardware&quot; and &quot;Look and feel&quot;, before &quot;Packages&quot;.</source>
        <translation>Les catégories et les outils sont des fichiers .desktop dans %1&#xa0;: un fichier peut définir une catégorie, et le fichier d&apos;un outil nomme les catégories auxquelles il appartient. Les outils de configuration que le bureau utilisé affiche dans ses menus sont ajoutés dans leurs propres catégories, comme «&#xa0;Matériel&#xa0;» et «&#xa0;Apparence&#xa0;», avant «&#xa0;Paquets&#xa0;».</translation>
    </message>
    <message>
        <source>The category &quot;Packages&quot; lists the installed packages that ask questions when they are configured. Starting one opens a terminal window, which asks for the root password (or your own password, if you are in the group &quot;sudo&quot; and sudo is installed), asks the package&apos;s questions again, so that its configuration can be changed, and then says whether that worked. Hovering over a package shows what it is.</source>
        <translation>La catégorie «&#xa0;Paquets&#xa0;» liste les paquets installés qui posent des questions lors de leur configuration. En lancer un ouvre une fenêtre de terminal qui demande le mot de passe root (ou votre propre mot de passe si vous faites partie du groupe «&#xa0;sudo&#xa0;» et que sudo est installé), pose à nouveau les questions du paquet afin de pouvoir modifier sa configuration, puis indique si l&apos;opération a réussi. En laissant la souris sur un paquet, vous voyez de quoi il s&apos;agit.</translation>
    </message>
    <message>
        <source>Moves to the filter field and selects its text.</source>
        <translation>Place le curseur dans le champ de filtre et sélectionne son texte.</translation>
    </message>
</context>
</TS>
