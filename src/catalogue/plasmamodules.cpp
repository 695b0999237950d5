/*
 * Indexes the metadata of settings plugins and the tree of their categories, both read from disk
 * once, in the constructor. Later queries use only the two maps, keyed by module name and category
 * id. A module name is the plugin's file name without ".so", and moduleOf() takes the name to ask
 * for from an entry's command. In both maps the first folder that supplies a key wins, so the
 * order of the folder lists is their precedence.
 */
#include "plasmamodules.h"

#include "desktopentries.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QProcess>

namespace {

const QLatin1String parentKey("X-KDE-System-Settings-Parent-Category");

// A category tree that leads back into itself ends here.
constexpr int MaxDepth = 16;

} // namespace

PlasmaModules::PlasmaModules(const QStringList &pluginFolders, const QStringList &categoryFolders)
{
    for (const QString &folder : pluginFolders) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList(QStringList(QStringLiteral("*.so")), QDir::Files | QDir::Readable)) {
            const QString module = QFileInfo(name).completeBaseName();
            // Tested before the plugin is opened, so a shadowed copy costs no read. A plugin
            // without metadata still takes its name, with an empty object.
            if (m_metaData.contains(module))
                continue;
            // metaData() reads the plugin's metadata section from the file;
            // the library is not loaded, so none of its code runs.
            const QPluginLoader plugin(dir.filePath(name));
            m_metaData.insert(module, plugin.metaData().value(QLatin1String("MetaData")).toObject());
        }
    }
    for (const QString &folder : categoryFolders) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList(QStringList(QStringLiteral("*.desktop")), QDir::Files | QDir::Readable)) {
            const AppEntry category = readDesktopFile(dir.filePath(name));
            const QString id = category.value(QStringLiteral("X-KDE-System-Settings-Category")).toString();
            // A category without a parent is stored with an empty one, which ends the walk in
            // categories().
            if (!id.isEmpty() && !m_parentCategory.contains(id))
                m_parentCategory.insert(id, category.value(parentKey).toString());
        }
    }
}

PlasmaModules PlasmaModules::installed(const QStringList &dataFolders)
{
    QStringList roots;
    // An unset variable splits into one empty item, which the test for a leading "/" drops along
    // with relative paths. These folders come before Qt's own and so take precedence.
    for (const QString &path : QString::fromLocal8Bit(qgetenv("QT_PLUGIN_PATH")).split(QLatin1Char(':'))) {
        if (path.startsWith(QLatin1Char('/')))
            roots.append(path);
    }
    roots.append(QLibraryInfo::location(QLibraryInfo::PluginsPath));
    QStringList plugins;
    for (const QString &root : qAsConst(roots)) {
        plugins << root + QLatin1String("/plasma/kcms/systemsettings")
                << root + QLatin1String("/plasma/kcms/systemsettings_qwidgets");
    }
    QStringList categories;
    for (const QString &folder : dataFolders)
        categories.append(folder + QLatin1String("/systemsettings/categories"));
    return PlasmaModules(plugins, categories);
}

bool PlasmaModules::isModuleEntry(const AppEntry &entry)
{
    return entry.value(QStringLiteral("X-KDE-AliasFor")).toString() == QLatin1String("systemsettings");
}

QString PlasmaModules::moduleOf(const AppEntry &entry)
{
    // The second word of the command: "systemsettings kcm_x" gives "kcm_x", and a command of one
    // word gives a null string.
    return QProcess::splitCommand(entry.value(QStringLiteral("Exec")).toString()).value(1);
}

AppEntry PlasmaModules::texts(const QString &module, const LocaleKeys &locale) const
{
    AppEntry texts;
    const QJsonObject metaData = m_metaData.value(module);
    const QJsonObject plugin = metaData.value(QLatin1String("KPlugin")).toObject();
    // The empty suffix stands for the plain keys. Each suffix fills its own key, such as "Comment"
    // and "Comment[de]", so the choice between them is left to the reader of the entry. Empty
    // values are left out and cannot hide a filled fallback.
    QStringList suffixes{QString()};
    for (const QString &suffix : locale.suffixes())
        suffixes.append(QLatin1Char('[') + suffix + QLatin1Char(']'));
    for (const QString &suffix : qAsConst(suffixes)) {
        const QString description = plugin.value(QLatin1String("Description") + suffix).toString();
        if (!description.isEmpty())
            texts.insert(QLatin1String("Comment") + suffix, description);
        // A list of the metadata's own, with "," between the items.
        const QString keywords = metaData.value(QLatin1String("X-KDE-Keywords") + suffix).toString();
        if (!keywords.isEmpty())
            texts.insert(QLatin1String("Keywords") + suffix, QString(keywords).replace(QLatin1Char(','), QLatin1Char(';')));
    }
    return texts;
}

QStringList PlasmaModules::categories(const QString &module) const
{
    QStringList chain;
    QString category = m_metaData.value(module).value(parentKey).toString();
    // Goes from the module's own category up to the root. If A has parent B and B has parent A,
    // the chain stops at A, B. An id without a known parent is still appended and ends it.
    while (!category.isEmpty() && chain.size() < MaxDepth && !chain.contains(category)) {
        chain.append(category);
        category = m_parentCategory.value(category);
    }
    return chain;
}
