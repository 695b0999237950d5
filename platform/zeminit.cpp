#include "zeminit.h"

#include "zemchooseicontheme.h"

#include <QCoreApplication>
#include <QDir>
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
        if (dir.isEmpty())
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

    QCoreApplication::setOrganizationName(QStringLiteral("zem"));
    QCoreApplication::setApplicationName(QStringLiteral("zempanel"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(version ? version : ""));

    if (!QCoreApplication::instance())
        return;

    const QLocale locale = QLocale::system();
    installTranslator(locale, QStringLiteral("qtbase"),
                      {QLibraryInfo::location(QLibraryInfo::TranslationsPath)});

    // The program's own catalogue: next to the binary first, so that an
    // unpacked package finds its own, then the installed one, then the one
    // in the build tree.
    QStringList dirs{QDir::cleanPath(QCoreApplication::applicationDirPath()
                                     + QLatin1String("/../share/zempanel/translations"))};
#ifdef ZEM_TRANSLATIONS_DIR
    dirs << QStringLiteral(ZEM_TRANSLATIONS_DIR);
#endif
#ifdef ZEM_BUILD_TRANSLATIONS_DIR
    dirs << QStringLiteral(ZEM_BUILD_TRANSLATIONS_DIR);
#endif
    dirs.removeDuplicates();
    installTranslator(locale, QStringLiteral("zempanel"), dirs);

    // Icon themes are a matter of the GUI only.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    const QString theme = zemChooseIconTheme(QIcon::themeName(), QIcon::themeSearchPaths());
    if (theme != QIcon::themeName())
        QIcon::setThemeName(theme);
}
