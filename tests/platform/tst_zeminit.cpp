// Start-up initialisation: names, settings location, translations and the
// icon theme.  Runs in a German locale with its own config folder; this
// program lives in a bin folder of its own, so that the catalogue it puts
// into ../share/zempanel/translations is seen by nothing else.

#include "zeminit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QTemporaryDir *configHome = nullptr;

bool writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

} // namespace

class TestZemInit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void setsUpApplication();

private:
    QString m_share;
    QTemporaryDir m_icons;
    bool m_haveCatalogue = false;
};

void TestZemInit::initTestCase()
{
    QCOMPARE(QLocale::system().name(), QStringLiteral("de_DE"));

    // The program's catalogue, made from a one-message source.
    m_share = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1String("/../share"));
    const QString translations = m_share + QLatin1String("/zempanel/translations");
    QVERIFY(QDir().mkpath(translations));
    const QString lrelease = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QLatin1String("/lrelease");
    if (QFileInfo(lrelease).isExecutable()) {
        const QString source = translations + QLatin1String("/zempanel_de.ts");
        QVERIFY(writeFile(source, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                  "<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de_DE\">\n"
                                  "<context><name>ZemTest</name>\n"
                                  "<message><source>Control center</source>"
                                  "<translation>Kontrollzentrum</translation></message>\n"
                                  "</context>\n</TS>\n"));
        QProcess process;
        process.start(lrelease, {QStringLiteral("-silent"), source, QStringLiteral("-qm"),
                                 translations + QLatin1String("/zempanel_de.qm")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        QFile::remove(source);
        m_haveCatalogue = true;
    }

    // A session without an icon theme of its own, with two themes installed.
    QVERIFY(m_icons.isValid());
    QVERIFY(writeFile(m_icons.filePath(QStringLiteral("Tango/index.theme")), "[Icon Theme]\nName=Tango\n"));
    QVERIFY(writeFile(m_icons.filePath(QStringLiteral("breeze/index.theme")), "[Icon Theme]\nName=breeze\n"));
    QVERIFY(QDir().mkpath(m_icons.filePath(QStringLiteral("Adwaita")))); // no index.theme: not a theme
    QIcon::setThemeSearchPaths({m_icons.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));
}

void TestZemInit::cleanupTestCase()
{
    if (!m_share.isEmpty())
        QDir(m_share).removeRecursively();
}

void TestZemInit::setsUpApplication()
{
    zemInit("9.8.7", "Control center");

    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("zem"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("zempanel"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("9.8.7"));
    QCOMPARE(QSettings().fileName(), configHome->filePath(QStringLiteral("zem/zempanel.conf")));

    QCOMPARE(QIcon::themeName(), QStringLiteral("breeze"));

    if (QFile::exists(QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QLatin1String("/qtbase_de.qm")))
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    else
        qWarning("Qt's German catalogue is not installed: Qt's own translator not checked");

    if (!m_haveCatalogue)
        QSKIP("lrelease is not installed: the program's catalogue is not checked");
    QCOMPARE(QCoreApplication::translate("ZemTest", "Control center"), QStringLiteral("Kontrollzentrum"));
    // The translator belongs to the application.
    QVERIFY(!qApp->findChildren<QTranslator *>().isEmpty());
}

int main(int argc, char **argv)
{
    QTemporaryDir config;
    if (!config.isValid())
        return 1;
    configHome = &config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("LC_ALL", "de_DE.UTF-8");
    qunsetenv("LANGUAGE");

    QApplication app(argc, argv);
    TestZemInit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zeminit.moc"
