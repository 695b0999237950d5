#include "zeminit.h"

#include "ownfolder.h"
#include "zemchooseicontheme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>


namespace {

// Loads the catalogue `name`_<language>.qm for `locale` from the first of
// `dirs` that has one and installs it; the translator belongs to the
// application.  Returns whether one was installed.
bool installTranslator(const QLocale &locale, const QString &name, const QStringList &dirs)
{
    QCoreApplication *app = QCoreApplication::instance();
    for (const QString &dir : dirs) {
        if (dir.isEmpty() || !OwnFolder::isTrusted(dir))
            continue;
        auto *translator = new QTranslator(app);
        if (translator->load(locale, name, QStringLiteral("_"), dir)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        delete translator;
    }
    return false;
}

} // namespace

void zemInit(const char *version, const char *title)
{
    // The application's display name is left alone: Qt would append it to
    // every window title, and the main window's translated title would then
    // be followed by the untranslated one.
    Q_UNUSED(title)

    // The desktop's name; the program's is its own (QCoreApplication's).
    QCoreApplication::setOrganizationName(QStringLiteral("zem"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(version ? version : ""));

    if (!QCoreApplication::instance())
        return;

    const QLocale locale = QLocale::system();
    installTranslator(locale, QStringLiteral("qtbase"),
                      {QLibraryInfo::location(QLibraryInfo::TranslationsPath)});

    // The program's own catalogue: the installed one, found next to the
    // binary first, so that an unpacked package finds its own.  The build
    // tree's only for a binary that runs from the build tree (and only when
    // the build was made with it), so that an installed one never looks there.
    const QString name = QCoreApplication::applicationName();
    const QString own = QLatin1Char('/') + name + QLatin1String("/translations");
    const QString binaryDir = QCoreApplication::applicationDirPath();
    QStringList dirs{QDir::cleanPath(binaryDir + QLatin1String("/../share") + own)};
#ifdef ZEM_DATA_DIR
    dirs << QStringLiteral(ZEM_DATA_DIR) + own;
#endif
#ifdef ZEM_BUILD_TREE
    const QString buildTree = QFileInfo(QStringLiteral(ZEM_BUILD_TREE)).canonicalFilePath();
    const QString running = QFileInfo(binaryDir).canonicalFilePath() + QLatin1Char('/');
    if (!buildTree.isEmpty() && running.startsWith(buildTree + QLatin1Char('/')))
        dirs << buildTree + QLatin1String("/translations");
#endif
    dirs.removeDuplicates();
    installTranslator(locale, name, dirs);
    // Qt takes the window's direction from this text; the program's own
    // catalogue carries it so that a right-to-left language mirrors the
    // window even without Qt's translations installed.
    static const char direction[] = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");
    Q_UNUSED(direction)

    // Icon themes are a matter of the GUI only.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    const QString theme = zemChooseIconTheme(QIcon::themeName(), QIcon::themeSearchPaths());
    if (theme != QIcon::themeName())
        QIcon::setThemeName(theme);
}
