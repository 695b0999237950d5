#pragma once

#include "appentry.h"
#include "localekeys.h"

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Where the Plasma desktop's System Settings files its modules, from the
// metadata KDE installs: each module plugin's
// "X-KDE-System-Settings-Parent-Category", read from the plugin file without
// loading it, and the category tree of System Settings' category files
// ("X-KDE-System-Settings-Category" below
// "X-KDE-System-Settings-Parent-Category").
class PlasmaModules
{
public:
    // Knows no module.
    PlasmaModules() = default;

    // The plugins "*.so" of `pluginFolders` (the first folder that holds a
    // module decides) and the "*.desktop" category files of
    // `categoryFolders` (likewise).
    PlasmaModules(const QStringList &pluginFolders, const QStringList &categoryFolders);

    // The folders System Settings reads: the module folders below Qt's
    // plugin folders, the category folder below each of `dataFolders`.
    static PlasmaModules installed(const QStringList &dataFolders);

    // Whether `entry` stands for a module of System Settings: an alias of it
    // ("X-KDE-AliasFor" "systemsettings"), such as kcm_*.desktop.
    static bool isModuleEntry(const AppEntry &entry);

    // The module an alias opens: the argument of its command, as in
    // "systemsettings kcm_mouse".
    static QString moduleOf(const AppEntry &entry);

    // The module's category and each category above it, nearest first;
    // none for a module that System Settings files nowhere.
    QStringList categories(const QString &module) const;

    // What the module says about itself, which its alias's desktop file
    // does not: its metadata's description as "Comment" and its keywords as
    // "Keywords", plain and in the localized forms that `locale` reads.
    AppEntry texts(const QString &module, const LocaleKeys &locale) const;

private:
    QHash<QString, QJsonObject> m_metaData; // each module's, by its name
    QHash<QString, QString> m_parentCategory;
};
