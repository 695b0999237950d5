// Start-up initialisation: names, settings location, translations and the
// icon theme.  Runs in a German locale with its own config folder; this
// program lives in a bin folder of its own, so that the catalogue it puts
// into ../share/zempanel/translations is seen by nothing else.  Started as
// "tst_zeminit --translate CONTEXT TEXT" it prints that text as zemInit's
// translators give it, for copies of itself run from elsewhere.

#include "zeminit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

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
    void keepsTheProgramsName();
    void catalogueFolder_data();
    void catalogueFolder();
    void buildTreeOnlyFromIt();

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

// The program names itself; the platform keeps that name and files the
// settings under it.
void TestZemInit::keepsTheProgramsName()
{
    QCoreApplication::setApplicationName(QStringLiteral("zemsample"));
    auto restore = qScopeGuard([] { QCoreApplication::setApplicationName(QStringLiteral("zempanel")); });
    zemInit("9.8.7", "Control center");
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("zemsample"));
    QCOMPARE(QSettings().fileName(), configHome->filePath(QStringLiteral("zem/zemsample.conf")));
}

// Translators are installed anew for each case: the old ones go first.
void reinstallTranslators()
{
    qDeleteAll(qApp->findChildren<QTranslator *>());
    zemInit("9.8.7", "Control center");
}

// Who may change the folder that holds the catalogue, and whether the
// catalogue is read then.  Nobody but root and the user may: the catalogue
// holds every text, and the toolkit trusts what it reads from it.
void TestZemInit::catalogueFolder_data()
{
    QTest::addColumn<QString>("folder"); // below ../share: which one to change
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("owner"); // -1: ours
    QTest::addColumn<bool>("read");

    QTest::newRow("ours, 0755") << "zempanel/translations" << 0755 << -1 << true;
    QTest::newRow("writable by others") << "zempanel/translations" << 0757 << -1 << false;
    QTest::newRow("writable by the group") << "zempanel/translations" << 0775 << -1 << false;
    QTest::newRow("a folder above writable by others") << "zempanel" << 0777 << -1 << false;
    QTest::newRow("a folder above sticky and writable by all") << "zempanel" << 01777 << -1 << true;
    QTest::newRow("another user's") << "zempanel/translations" << 0755 << 65534 << false;
}

void TestZemInit::catalogueFolder()
{
    QFETCH(QString, folder);
    QFETCH(int, mode);
    QFETCH(int, owner);
    QFETCH(bool, read);
    if (!m_haveCatalogue)
        QSKIP("lrelease is not installed: there is no catalogue");
    if (owner >= 0 && ::geteuid() != 0)
        QSKIP("needs root to give the folder to another user");

    const QByteArray path = QFile::encodeName(m_share + QLatin1Char('/') + folder);
    struct stat before;
    QVERIFY(::stat(path.constData(), &before) == 0);
    auto restore = qScopeGuard([&] {
        QVERIFY(::chmod(path.constData(), before.st_mode & 07777) == 0);
        QVERIFY(::chown(path.constData(), before.st_uid, before.st_gid) == 0);
        reinstallTranslators();
    });
    QVERIFY(::chmod(path.constData(), mode_t(mode)) == 0);
    if (owner >= 0)
        QVERIFY(::chown(path.constData(), uid_t(owner), gid_t(-1)) == 0);

    reinstallTranslators();
    QCOMPARE(QCoreApplication::translate("ZemTest", "Control center"),
             read ? QStringLiteral("Kontrollzentrum") : QStringLiteral("Control center"));
}

// A binary of the build tree reads the build tree's catalogue; a copy of it
// anywhere else, as an installed one, does not.
void TestZemInit::buildTreeOnlyFromIt()
{
    if (!QFile::exists(QStringLiteral(ZEM_TEST_BINARY_DIR "/../../translations/zempanel_ru.qm")))
        QSKIP("the build tree has no Russian catalogue");
    QTemporaryDir elsewhere(QDir::tempPath() + QStringLiteral("/zeminit-XXXXXX"));
    QVERIFY(elsewhere.isValid());
    const QString copy = elsewhere.filePath(QStringLiteral("bin/tst_zeminit"));
    QVERIFY(QDir().mkpath(elsewhere.filePath(QStringLiteral("bin"))));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));

    auto translated = [](const QString &program) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8"));
        process.setProcessEnvironment(env);
        process.start(program, {QStringLiteral("--translate"), QStringLiteral("MainWindow"),
                                QStringLiteral("Control center")});
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QStringLiteral("(failed: %1)").arg(QString::fromLocal8Bit(process.readAllStandardError()));
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    };
    QCOMPARE(translated(QCoreApplication::applicationFilePath()), QStringLiteral("Центр управления"));
    QCOMPARE(translated(copy), QStringLiteral("Control center"));
}

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--translate") == 0) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("zempanel"));
        zemInit("9.8.7", "Control center");
        std::printf("%s\n", QCoreApplication::translate(argv[2], argv[3]).toUtf8().constData());
        return 0;
    }

    QTemporaryDir config;
    if (!config.isValid())
        return 1;
    configHome = &config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("LC_ALL", "de_DE.UTF-8");
    qunsetenv("LANGUAGE");

    QApplication app(argc, argv);
    // As the program names itself.
    QCoreApplication::setApplicationName(QStringLiteral("zempanel"));
    TestZemInit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zeminit.moc"
