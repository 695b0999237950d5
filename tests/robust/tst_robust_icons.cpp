// Hostile icon themes in a user's home: theme files that are FIFOs, theme
// names that lead out of the icon folders to another user's files, caches
// and names crafted to make each lookup slow, and parent chains too long to
// follow.  The real program, run as a throwaway user, still shows its
// window in bounded time and ends normally.
#include "robust.h"

#include <QTemporaryDir>

#include <memory>

#include <sys/stat.h>

namespace {

const QString Title = QStringLiteral("Control center");

// A start that takes longer than this counts as hanging.
constexpr int Bound = 10000;

bool makeFifo(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    return ::mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
}

// An icon-theme.cache whose one icon `name` is listed in the folder
// "48x48/apps" `times` times over: big-endian offsets as the cache tool
// writes them.
QByteArray repeatedCache(const QByteArray &name, int times)
{
    QByteArray data(12, '\0');
    const auto put32 = [&data](quint32 v) {
        for (int bits = 24; bits >= 0; bits -= 8)
            data.append(char(v >> bits));
    };
    const auto set32 = [&data](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            data[at + i] = char(v >> (24 - 8 * i));
    };
    const auto string = [&data](const QByteArray &s) {
        const quint32 at = quint32(data.size());
        data.append(s);
        do
            data.append('\0');
        while (data.size() % 4);
        return at;
    };
    const quint32 dirName = string("48x48/apps");
    const quint32 iconName = string(name);
    const quint32 images = quint32(data.size());
    put32(quint32(times));
    for (int i = 0; i < times; ++i) {
        put32(4); // folder 0, which holds name.png
        put32(0);
    }
    const quint32 node = quint32(data.size());
    put32(0xffffffffu);
    put32(iconName);
    put32(images);
    const quint32 hashTable = quint32(data.size());
    put32(1); // one bucket
    put32(node);
    const quint32 dirList = quint32(data.size());
    put32(1);
    put32(dirName);
    data[1] = 1; // major version
    set32(4, hashTable);
    set32(8, dirList);
    return data;
}

} // namespace

class RobustIcons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void hostileThemes_data();
    void hostileThemes();

private:
    robust::Display m_display;
    robust::ThrowawayUser m_user;
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_dir;
};

void RobustIcons::initTestCase()
{
    if (!robust::inPrivateNamespace())
        QSKIP("needs root for a private mount namespace and a throwaway user");
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty() || !m_display.start())
        QSKIP("needs Xvfb and xdotool");
    QVERIFY(m_user.create());
}

void RobustIcons::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    m_dir = m_tmp->path();
    QVERIFY(::chmod(QFile::encodeName(m_dir).constData(), 0755) == 0);
}

void RobustIcons::cleanup()
{
    robust::unmount(QStringLiteral("/usr/share/applications"));
    robust::run(QStringLiteral("rm"), {QStringLiteral("-rf"), m_dir});
    m_tmp.reset();
}

// Each row a home of the throwaway user's with one hostile thing in its
// ~/.local/share/icons, and the icon names its tools use.
void RobustIcons::hostileThemes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("tools"); // how many tools the catalogue has

    QTest::newRow("index.theme a FIFO") << "index-fifo" << 3;
    QTest::newRow("icon-theme.cache a FIFO") << "cache-fifo" << 3;
    QTest::newRow("image a FIFO") << "image-fifo" << 3;
    QTest::newRow("Inherits leads to another user's FIFO") << "inherits-outside" << 3;
    QTest::newRow("Inherits chain of 60,000 themes") << "inherits-chain" << 3;
    QTest::newRow("icon-theme.cache naming one icon 300,000 times") << "cache-repeated" << 3;
    QTest::newRow("icon name of 20,000 dashes") << "dashes" << 3;
    QTest::newRow("10,000 tools, user hicolor folder without cache") << "uncached" << 10000;
}

void RobustIcons::hostileThemes()
{
    QFETCH(QString, kind);
    QFETCH(int, tools);
    const uid_t uid = m_user.uid;
    const gid_t gid = m_user.gid;
    const QString home = m_dir + QStringLiteral("/home");
    const QString icons = home + QStringLiteral("/.local/share/icons");
    const QString hicolor = icons + QStringLiteral("/hicolor");
    QStringList fifos;
    QByteArray iconName = "zem-tool";

    const QByteArray hicolorIndex = "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
                                    "[48x48/apps]\nSize=48\nType=Threshold\n";
    if (kind == QLatin1String("index-fifo")) {
        QVERIFY(makeFifo(hicolor + QStringLiteral("/index.theme")));
        fifos << hicolor + QStringLiteral("/index.theme");
    } else if (kind == QLatin1String("cache-fifo")) {
        QVERIFY(makeFifo(hicolor + QStringLiteral("/icon-theme.cache")));
        fifos << hicolor + QStringLiteral("/icon-theme.cache");
    } else if (kind == QLatin1String("image-fifo")) {
        QVERIFY(makeFifo(hicolor + QStringLiteral("/48x48/apps/zem-tool.png")));
        fifos << hicolor + QStringLiteral("/48x48/apps/zem-tool.png");
    } else if (kind == QLatin1String("inherits-outside")) {
        // Another user's folder that anyone may write to, holding a theme
        // whose index is that user's FIFO.
        const QString shared = m_dir + QStringLiteral("/shared");
        QVERIFY(QDir().mkpath(shared + QStringLiteral("/theme")));
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
        QVERIFY(makeFifo(shared + QStringLiteral("/theme/index.theme")));
        fifos << shared + QStringLiteral("/theme/index.theme");
        QString up;
        for (int i = 0; i < 12; ++i)
            up += QStringLiteral("../");
        QVERIFY(robust::writeFile(hicolor + QStringLiteral("/index.theme"),
                                  "[Icon Theme]\nName=Hicolor\nInherits=" + QFile::encodeName(up + shared)
                                      + "/theme\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\n"));
    } else if (kind == QLatin1String("inherits-chain")) {
        QVERIFY(robust::writeFile(hicolor + QStringLiteral("/index.theme"),
                                  "[Icon Theme]\nName=Hicolor\nInherits=t0\n"));
        const int length = 60000;
        for (int i = 0; i < length; ++i) {
            const QString dir = icons + QStringLiteral("/t%1").arg(i);
            QVERIFY(QDir().mkdir(dir));
            const QByteArray next = i + 1 < length ? "Inherits=t" + QByteArray::number(i + 1) + '\n' : "";
            QVERIFY(robust::writeFile(dir + QStringLiteral("/index.theme"), "[Icon Theme]\nName=T\n" + next));
        }
    } else if (kind == QLatin1String("cache-repeated")) {
        QVERIFY(robust::writeFile(hicolor + QStringLiteral("/index.theme"), hicolorIndex));
        QVERIFY(QDir().mkpath(hicolor + QStringLiteral("/48x48/apps")));
        // Older than the cache, which is then used.
        const QString cache = hicolor + QStringLiteral("/icon-theme.cache");
        QVERIFY(robust::writeFile(cache, repeatedCache(iconName, 300000)));
        QVERIFY(!robust::run(QStringLiteral("touch"), {QStringLiteral("-d"), QStringLiteral("1 hour ago"),
                                                       hicolor + QStringLiteral("/48x48/apps"),
                                                       hicolor + QStringLiteral("/48x48"), hicolor})
                     .isNull());
    } else if (kind == QLatin1String("dashes") || kind == QLatin1String("uncached")) {
        if (kind == QLatin1String("dashes")) {
            iconName = "zem";
            for (int i = 0; i < 20000; ++i)
                iconName += "-x";
        }
        // As programs install their icons: a few images, no cache.
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(QDir().mkpath(hicolor + QStringLiteral("/48x48/apps")));
        for (int i = 0; i < 5; ++i)
            QVERIFY(image.save(hicolor + QStringLiteral("/48x48/apps/installed-%1.png").arg(i)));
    }
    // Everything in the home is the user's.
    QVERIFY(QDir().mkpath(home + QStringLiteral("/.config")));
    QVERIFY(!robust::run(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("%1:%2").arg(uid).arg(gid), home})
                 .isNull());
    const QString run = m_dir + QStringLiteral("/run");
    QVERIFY(QDir().mkpath(run));
    QVERIFY(::chmod(QFile::encodeName(run).constData(), 0700) == 0 && ::chown(QFile::encodeName(run).constData(), uid, gid) == 0);

    // The catalogue: one category, its tools each with a name of their own
    // for the icon looked up (the last ones found, or not).
    const QString applications = m_dir + QStringLiteral("/applications");
    QVERIFY(robust::writeFile(applications + QStringLiteral("/group.desktop"),
                              "[Desktop Entry]\nName=Hardware\nIcon=" + iconName
                                  + "\nExec=/bin/true\nNoDisplay=true\nOnlyShowIn=X-SuSE-YaST\n"
                                    "Categories=X-SuSE-YaST;\nX-SuSE-YaST-Group=Hardware\n"));
    for (int i = 0; i < tools; ++i) {
        const QByteArray icon = tools > 3 ? "zem-tool-" + QByteArray::number(i) + "-some-more" : iconName;
        QVERIFY(robust::writeFile(applications + QStringLiteral("/tool%1.desktop").arg(i),
                                  "[Desktop Entry]\nType=Application\nName=Tool " + QByteArray::number(i)
                                      + "\nIcon=" + icon
                                      + "\nExec=/bin/true\nCategories=Settings;\nX-SuSE-YaST-Group=Hardware\n"));
    }
    QVERIFY(robust::bindMount(applications, QStringLiteral("/usr/share/applications"), true));

    QProcessEnvironment env = m_display.environment(QProcessEnvironment::systemEnvironment());
    env.insert(QStringLiteral("HOME"), home);
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    env.remove(QStringLiteral("XDG_CACHE_HOME"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
    robust::ChildProcess program;
    program.setProcessEnvironment(env);
    const QStringList command = m_user.command(QStringLiteral(ZEMPANEL_BINARY), {});
    QElapsedTimer clock;
    clock.start();
    program.start(QStringLiteral("setpriv"), command);
    const QString window = m_display.waitForWindow(Title, Bound, &program);
    const qint64 ms = clock.elapsed();
    if (window.isEmpty()) {
        robust::releaseFifos(fifos);
        const bool ended = program.state() == QProcess::NotRunning || program.waitForFinished(0);
        QFAIL(qPrintable(ended ? QStringLiteral("no window: the program ended, status %1 (%2)")
                                     .arg(program.exitCode())
                                     .arg(program.exitStatus() == QProcess::CrashExit ? "crashed" : "exited")
                               : QStringLiteral("no window after %1 ms").arg(ms)));
    }
    qInfo("window up after %lld ms", ms);
    QVERIFY(m_display.key(window, QStringLiteral("Escape")));
    const bool closed = program.waitForFinished(5000);
    robust::releaseFifos(fifos);
    QVERIFY2(closed, "Escape did not close the window");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

ROBUST_TEST_MAIN(RobustIcons)
#include "tst_robust_icons.moc"
