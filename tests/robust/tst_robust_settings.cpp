// Hostile settings: garbage under every key the window and the banner read,
// settings files that are no INI files, and config folders that cannot be
// written.  The window opens with the defaults or the stored values, and
// nothing the user stored is lost or cut short.
#include "robust.h"

#include "logowidget.h"
#include "mainwindow.h"
#include "zeminit.h"

#include <QDataStream>
#include <QDateTime>
#include <QDesktopWidget>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QScopeGuard>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>

#include <climits>
#include <memory>

namespace {

const QString Title = QStringLiteral("Control center");

// The keys the window reads, and the banner's.
const QStringList StateKeys = {QStringLiteral("WindowState"), QStringLiteral("SplitterState"),
                               QStringLiteral("Geometry")};
const QStringList LogoKeys = {QStringLiteral("Logo/VGradient/Start"),
                              QStringLiteral("Logo/VGradient/End"),
                              QStringLiteral("Logo/HGradient/Start"),
                              QStringLiteral("Logo/HGradient/End"),
                              QStringLiteral("Logo/BGradient/Start"),
                              QStringLiteral("Logo/BGradient/End"),
                              QStringLiteral("Logo/Pen")};

// The settings file below a config folder, as the program names it.
QString settingsFile(const QString &configDir)
{
    return configDir + QStringLiteral("/zem/zempanel.conf");
}

// Points the default QSettings of this process at `configDir`.
void useConfigDir(const QString &configDir)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configDir);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configDir);
}

// Every key and value the settings below `configDir` hold, as read back.
QVariantMap stored(const QString &configDir)
{
    useConfigDir(configDir);
    QSettings settings;
    QVariantMap result;
    for (const QString &key : settings.allKeys())
        result.insert(key, settings.value(key));
    return result;
}

// The text QSettings writes for `value`, to put into hand-made files.
QByteArray iniText(const QVariant &value)
{
    QTemporaryDir tmp;
    const QString path = tmp.path() + QStringLiteral("/v.ini");
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("v"), value);
    }
    const QByteArray text = robust::readFile(path);
    const int start = text.indexOf("\nv=") + 3;
    return text.mid(start, text.indexOf('\n', start) - start);
}

// A serialised QVariant as the INI text of an "@Variant(...)" value.
QByteArray variantText(const QByteArray &stream)
{
    QByteArray text = "@Variant(";
    for (const char c : stream)
        text += "\\x" + QByteArray::number(uchar(c), 16);
    return text + ')';
}

template<typename... Parts> QByteArray streamed(const Parts &...parts)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_0);
    (void)std::initializer_list<int>{(stream << parts, 0)...};
    return bytes;
}

// A geometry record laid out as QWidget::saveGeometry() writes it on this
// screen.
QByteArray geometryRecord(const QRect &frame, const QRect &normal, qint32 screen, quint8 maximized,
                          quint8 fullScreen, const QRect &geometry = QRect())
{
    const qint32 screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    return streamed(quint32(0x1D9D0CB), quint16(3), quint16(0), frame, normal, screen, maximized, fullScreen,
                    screenWidth, geometry.isNull() ? normal : geometry);
}

// A settings file with `value` as the text of every key the program reads.
QByteArray fileWithEveryKey(const QByteArray &value)
{
    QByteArray file = "[General]\n";
    for (const QString &key : StateKeys)
        file += key.toLatin1() + '=' + value + '\n';
    file += "\n[Logo]\n";
    for (const QString &key : LogoKeys)
        file += key.mid(5).replace(QLatin1Char('/'), QLatin1Char('\\')).toLatin1() + '=' + value + '\n';
    return file;
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect defaultRect()
{
    const QDesktopWidget *desktop = QApplication::desktop();
    return QRect(0, 0, desktop->width() * 5 / 6, desktop->height() * 5 / 6);
}

// What a window made from the settings below `configDir` showed.
struct Shown {
    QRect geometry;
    QRect frame;
    QList<int> splitterSizes;
    QSize banner;
};

// The default rectangle gives the window's size and its frame's position.
bool isDefault(const Shown &shown)
{
    return shown.frame.topLeft() == defaultRect().topLeft() && shown.geometry.size() == defaultRect().size();
}

// Makes the main window with the settings below `configDir`, shows it,
// paints it and destroys it again, as one run of the program does; moved to
// `moveTo` first, if given, so that it has something new to store.
bool showWindow(const QString &configDir, Shown *shown = nullptr, const QRect &moveTo = QRect())
{
    useConfigDir(configDir);
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    const QImage banner = window.findChild<LogoWidget *>()->grab().toImage();
    window.grab();
    if (shown)
        *shown = {window.geometry(), window.frameGeometry(), window.findChild<QSplitter *>()->sizes(),
                  banner.size()};
    if (moveTo.isValid())
        window.setGeometry(moveTo);
    return !banner.isNull();
}

} // namespace

class RobustSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void hostileValues_data();
    void hostileValues();
    void mutatedStates();
    void hostileFiles_data();
    void hostileFiles();
    void unwritable_data();
    void unwritable();
    void realProgram_data();
    void realProgram();

private:
    // A config folder holding what a real run of the window left and the
    // banner colours the user chose; the path of its settings file.
    QString storedRun(const QString &configDir);

    std::unique_ptr<QTemporaryDir> m_tmp;
    QByteArray m_windowState;
    QByteArray m_splitterState;
    QByteArray m_geometry;
    QRect m_storedGeometry;
    int m_dirs = 0;
    robust::Display m_display;
    bool m_haveDisplay = false;
};

void RobustSettings::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("zempanel"));
    zemInit("1.1.4", "Control center");
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());

    // The state of a real window, moved and resized by its user.
    const QString config = m_tmp->path() + QStringLiteral("/real");
    useConfigDir(config);
    m_storedGeometry = QRect(50, 40, 700, 500);
    {
        MainWindow window;
        window.setGeometry(m_storedGeometry);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QSplitter *>()->setSizes({200, 484});
    }
    QSettings settings;
    m_windowState = settings.value(QStringLiteral("WindowState")).toByteArray();
    m_splitterState = settings.value(QStringLiteral("SplitterState")).toByteArray();
    m_geometry = settings.value(QStringLiteral("Geometry")).toByteArray();
    QVERIFY(!m_windowState.isEmpty() && !m_splitterState.isEmpty() && !m_geometry.isEmpty());

    m_haveDisplay = !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
                    && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()
                    && m_display.start();
}

QString RobustSettings::storedRun(const QString &configDir)
{
    useConfigDir(configDir);
    QSettings settings;
    settings.setValue(QStringLiteral("WindowState"), m_windowState);
    settings.setValue(QStringLiteral("SplitterState"), m_splitterState);
    settings.setValue(QStringLiteral("Geometry"), m_geometry);
    settings.setValue(QStringLiteral("Logo/Pen"), QColor(10, 20, 30));
    settings.setValue(QStringLiteral("Logo/HGradient/End"), QStringLiteral("darkred"));
    settings.sync();
    return settings.status() == QSettings::NoError ? settingsFile(configDir) : QString();
}

void RobustSettings::hostileValues_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("record"); // a whole geometry record

    QRandomGenerator random(6);
    QByteArray bytes(300, '\0');
    for (char &c : bytes)
        c = char(random.bounded(256));

    QTest::newRow("random bytes") << iniText(bytes) << false;
    QTest::newRow("raw bytes, no UTF-8") << QByteArray("\xff\xfe\x80\xc0\xaf text \xed\xa0\x80") << false;
    QTest::newRow("1 MB of text") << QByteArray(1 << 20, 'x') << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("a number") << QByteArray("42") << false;
    QTest::newRow("a list") << QByteArray("a, b, c") << false;
    QTest::newRow("invalid") << QByteArray("@Invalid()") << false;
    QTest::newRow("unclosed") << QByteArray("@ByteArray(\\xff\\x00") << false;
    QTest::newRow("inverted rectangle") << QByteArray("@Rect(10 20 -30 -40)") << false;
    QTest::newRow("size at the limits") << QByteArray("@Size(2147483647 -2147483648)") << false;
    QTest::newRow("escapes cut short") << QByteArray("\\x\\u\\0\\") << false;

    // Serialised values a careless or hostile hand could leave there.
    QTest::newRow("colour of no known kind")
        << variantText(streamed(quint32(QMetaType::QColor), qint8(99), quint16(0xffff), quint16(0xffff),
                                quint16(0xffff), quint16(0xffff), quint16(0xffff)))
        << false;
    QTest::newRow("colour with hue beyond 360 degrees")
        << variantText(streamed(quint32(QMetaType::QColor), qint8(QColor::Hsv), quint16(0xffff), quint16(65000),
                                quint16(0xffff), quint16(0xffff), quint16(0)))
        << false;
    QTest::newRow("colour cut short") << variantText(streamed(quint32(QMetaType::QColor), qint8(1))) << false;
    QTest::newRow("unknown type") << variantText(streamed(quint32(0x7fffffff), quint32(1))) << false;
    QTest::newRow("bytes claiming 2 GB")
        << variantText(streamed(quint32(QMetaType::QByteArray), quint32(0x7ffffff0))) << false;
    QTest::newRow("text claiming 2 GB")
        << variantText(streamed(quint32(QMetaType::QString), quint32(0xfffffff0))) << false;

    // Geometry records that are whole but make no sense.
    const QRect huge(0, 0, 1000000, 1000000);
    QTest::newRow("window a million pixels wide") << iniText(geometryRecord(huge, huge, 0, 0, 0)) << true;
    QTest::newRow("inverted window") << iniText(geometryRecord(
        QRect(QPoint(500, 500), QPoint(10, 10)), QRect(QPoint(500, 500), QPoint(10, 10)), 0, 0, 0))
                                     << true;
    QTest::newRow("extreme coordinates")
        << iniText(geometryRecord(QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)),
                                  QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)), 0, 0, 0))
        << true;
    QTest::newRow("maximised and full screen with no size")
        << iniText(geometryRecord(QRect(10, 10, 0, 0), QRect(10, 10, 0, 0), 0, 1, 1)) << true;
    const QRect onScreen(10, 10, 300, 200);
    const QRect farAway(-1241513930, 1258291240, 16777215, 342);
    QTest::newRow("frame on screen, widget geometry far away")
        << iniText(geometryRecord(onScreen, onScreen, 0, 0, 0, farAway)) << true;
    // A record as a real window leaves it, but for one corner of the widget
    // geometry thrown a billion pixels away.
    const QRect frame(QPoint(48, 38), QPoint(751, 541));
    const QRect normal(QPoint(50, 40), QPoint(749, 539));
    QTest::newRow("widget geometry's left a billion pixels off")
        << iniText(geometryRecord(frame, normal, 0, 0, 0, QRect(QPoint(-1241513934, 40), QPoint(749, 539))))
        << true;
    QTest::newRow("widget geometry's top a billion pixels off")
        << iniText(geometryRecord(frame, normal, 0, 0, 0, QRect(QPoint(50, 1258291240), QPoint(749, 539))))
        << true;
    QTest::newRow("screen 1000") << iniText(
        geometryRecord(QRect(10, 10, 300, 200), QRect(10, 10, 300, 200), 1000, 0, 0))
                                 << true;
}

// The same hostile value under every key the window and the banner read.
void RobustSettings::hostileValues()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, record);

    const QString config = m_tmp->path() + QStringLiteral("/values%1").arg(++m_dirs);
    QVERIFY(robust::writeFile(settingsFile(config), fileWithEveryKey(value)));
    const QVariantMap before = stored(config);

    Shown shown;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(showWindow(config, &shown));

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const qint64 elapsed = clock.elapsed();
    if (record) {
        // A record that is whole comes back as the platform makes it fit.
        QVERIFY2(screen.intersects(shown.geometry), qPrintable(describe(shown.geometry)));
        QVERIFY(shown.geometry.width() <= screen.width() && shown.geometry.height() <= screen.height());
    } else {
        QVERIFY2(isDefault(shown), qPrintable(describe(shown.geometry)));
    }
    QCOMPARE(shown.splitterSizes.size(), 2);
    QVERIFY2(shown.splitterSizes.at(0) > 0 && shown.splitterSizes.at(1) > 0,
             qPrintable(QStringLiteral("%1 %2").arg(shown.splitterSizes.at(0)).arg(shown.splitterSizes.at(1))));
    QCOMPARE(shown.banner.height(), 110);
    QVERIFY2(elapsed < 10000, QByteArray::number(elapsed).constData());

    // The window wrote its own state over the garbage, and that comes back;
    // the banner's values it never writes are as they were.
    const QVariantMap after = stored(config);
    for (const QString &key : LogoKeys)
        QCOMPARE(after.value(key), before.value(key));
    Shown again;
    QVERIFY(showWindow(config, &again));
    QCOMPARE(again.geometry.size(), shown.geometry.size());
    QCOMPARE(again.splitterSizes, shown.splitterSizes);
}

// Real states with a few bytes changed or cut short, as a damaged disk or a
// crash while writing leaves them.  Each comes up within a few seconds as a
// window that fits the screen and shows both panes.  The windows are made in
// a process of their own, which is watched: a state may take it down, or
// keep it busy for minutes.
void RobustSettings::mutatedStates()
{
    // One key damaged per round, the others as the real window left them.
    // First one byte of each count or size the toolkit reads from the state
    // (the splitter's number of sizes, the window's number of tool bar
    // lines, the corner of the widget geometry), then
    // bytes picked at random.
    const QList<QByteArray> originals = {m_windowState, m_splitterState, m_geometry};
    const QList<QPair<int, int>> aimed = {{1, 8}, {0, m_windowState.indexOf('\xfc') + 1}, {2, 50}, {2, 54}};
    const int rounds = aimed.size() + 75;
    QRandomGenerator random(1234);
    QStringList folders;
    QStringList changes;
    for (int round = 0; round < rounds; ++round) {
        folders << m_tmp->path() + QStringLiteral("/mutated%1").arg(round);
        useConfigDir(folders.last());
        QSettings settings;
        for (int k = 0; k < 3; ++k)
            settings.setValue(StateKeys.at(k), originals.at(k));
        const int k = round < aimed.size() ? aimed.at(round).first : round % 3;
        QByteArray bytes = originals.at(k);
        QStringList what;
        if (round < aimed.size()) {
            const int at = aimed.at(round).second;
            bytes[at] = char(0x4b);
            what << QStringLiteral("[%1]=0x4b").arg(at);
        } else if (random.bounded(4) == 0) {
            bytes.truncate(int(random.bounded(bytes.size())));
            what << QStringLiteral("cut at %1").arg(bytes.size());
        } else {
            for (int n = 1 + int(random.bounded(3)); n > 0; --n) {
                const int at = int(random.bounded(bytes.size()));
                const uchar to = uchar(random.bounded(256));
                what << QStringLiteral("[%1]=0x%2").arg(at).arg(to, 2, 16, QLatin1Char('0'));
                bytes[at] = char(to);
            }
        }
        settings.setValue(StateKeys.at(k), bytes);
        changes << StateKeys.at(k) + QLatin1Char(' ') + what.join(QLatin1Char(' '));
    }

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList failures;
    int next = 0;
    while (next < rounds) {
        robust::ChildProcess windows;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        windows.setProcessEnvironment(env);
        windows.start(QStringLiteral(ROBUST_WINDOW), folders.mid(next));
        QVERIFY2(windows.waitForStarted(), qPrintable(windows.errorString()));
        int current = next;
        QByteArray pending;
        for (;;) {
            // False once the process has ended, or when it has been silent
            // for 3 s: no window comes up in that time.
            const bool more = windows.waitForReadyRead(3000);
            pending += windows.readAllStandardOutput();
            int end;
            while ((end = pending.indexOf('\n')) >= 0) {
                const QList<QByteArray> words = pending.left(end).split(' ');
                pending.remove(0, end + 1);
                if (words.first() == "start") {
                    current = next + words.value(1).toInt();
                } else if (words.first() == "shown") {
                    const QRect shown(words.value(1).toInt(), words.value(2).toInt(), words.value(3).toInt(),
                                      words.value(4).toInt());
                    if (!screen.intersects(shown) || shown.width() > screen.width()
                        || shown.height() > screen.height() || words.value(5) != "2")
                        failures
                            << QStringLiteral("%1: window at %2").arg(changes.at(current), describe(shown));
                }
            }
            if (!more)
                break;
        }
        if (windows.state() == QProcess::NotRunning && windows.exitStatus() == QProcess::NormalExit
            && windows.exitCode() == 0)
            break;
        if (windows.state() == QProcess::NotRunning) {
            const QStringList said = QString::fromLocal8Bit(windows.readAllStandardError())
                                         .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            failures << QStringLiteral("%1: the process ended (%2)")
                            .arg(changes.at(current), said.isEmpty() ? QString() : said.last().trimmed());
        } else {
            failures << QStringLiteral("%1: no window within 3 s").arg(changes.at(current));
        }
        robust::end(windows);
        next = current + 1;
    }
    for (const QString &failure : qAsConst(failures))
        qInfo("%s", qPrintable(failure));
    QVERIFY2(failures.isEmpty(),
             qPrintable(
                 QStringLiteral("%1 of %2 damaged states failed, see above").arg(failures.size()).arg(rounds)));
}

void RobustSettings::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("content");

    const QByteArray user = "[Logo]\nPen=#102030\nVGradient\\Start=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\0\\0"
                            "\\x80\\x80\\xff\\xff\\0\\0)\n";
    QRandomGenerator random(66);
    QByteArray noise(64 * 1024, '\0');
    for (char &c : noise)
        c = char(random.bounded(256));
    QByteArray sections;
    for (int i = 0; i < 100000; ++i)
        sections += "[s" + QByteArray::number(i) + "]\nk=v\n";

    QTest::newRow("random bytes") << noise;
    QTest::newRow("random bytes around the user's") << noise + '\n' + user + noise;
    QTest::newRow("unclosed section") << "[Logo\nPen=#ff0000\n[General\nWindowState=1\n" + user;
    QTest::newRow("16 MB line") << user + "Junk=" + QByteArray(16 << 20, 'x');
    QTest::newRow("NUL bytes") << user + QByteArray("\0\0[General]\0WindowState=\0\n", 26);
    QTest::newRow("lines of equals and brackets") << "=\n==\n=x\nx\n[]\n[\n]\n[[]]\n" + user + "[=]\n=[\n";
    QTest::newRow("line ends of CR only") << QByteArray(user).replace('\n', '\r');
    QTest::newRow("UTF-16 with byte-order mark")
        << QByteArray("\xff\xfe")
               + QByteArray::fromRawData(reinterpret_cast<const char *>(QString::fromLatin1(user).utf16()),
                                         user.size() * 2);
    QTest::newRow("continued lines") << user + "[General]\nWindowState=a\\\n\\\n\\";
    QTest::newRow("100000 sections") << user + sections;
}

// A settings file that is no proper INI file: the window opens, and what the
// user had stored that can be read at all is still there after the run.
void RobustSettings::hostileFiles()
{
    QFETCH(QByteArray, content);

    const QString config = m_tmp->path() + QStringLiteral("/files%1").arg(++m_dirs);
    QVERIFY(robust::writeFile(settingsFile(config), content));
    const QVariantMap before = stored(config);

    Shown shown;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(showWindow(config, &shown));
    QVERIFY2(isDefault(shown), qPrintable(describe(shown.geometry)));
    QCOMPARE(shown.splitterSizes.size(), 2);

    const QVariantMap after = stored(config);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!StateKeys.contains(it.key()))
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }
    Shown again;
    QVERIFY(showWindow(config, &again));
    QCOMPARE(again.geometry.size(), shown.geometry.size());
    QVERIFY2(clock.elapsed() < 10000, QByteArray::number(clock.elapsed()).constData());
}

void RobustSettings::unwritable_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("writable, for comparison") << "writable";
    QTest::newRow("folder read-only") << "read-only";
    QTest::newRow("file system full") << "full";
    QTest::newRow("folder read-only, file writable, file system full") << "read-only folder, full";
    QTest::newRow("folder missing, cannot be made") << "missing";
    QTest::newRow("settings file is a folder") << "file is a folder";
    QTest::newRow("config folder is a file") << "folder is a file";
}

// Settings the program cannot write: the window opens with what is stored
// or with the defaults, and whatever is there keeps every byte.
void RobustSettings::unwritable()
{
    QFETCH(QString, how);
    const bool needsMounts = !how.contains(QLatin1String(" is a ")) && how != QLatin1String("writable");
    if (needsMounts && !robust::inPrivateNamespace())
        QSKIP("needs root for a private mount namespace: permissions do not stop root");

    const QString base = m_tmp->path() + QStringLiteral("/unwritable%1").arg(++m_dirs);
    QString config = base + QStringLiteral("/config");
    QStringList mounts;
    auto cleanup = qScopeGuard([&] {
        for (auto it = mounts.crbegin(); it != mounts.crend(); ++it)
            robust::unmount(*it);
    });
    auto bind = [&](const QString &from, const QString &to, bool readOnly) {
        return robust::bindMount(from, to, readOnly) && (mounts << to, true);
    };
    // A small file system, filled to its last byte once the settings are in.
    auto mountSmall = [&](const QString &at) {
        return QDir().mkpath(at)
               && ::mount("tmpfs", QFile::encodeName(at).constData(), "tmpfs", 0, "size=256k") == 0
               && (mounts << at, true);
    };
    auto fill = [](const QString &dir) {
        QFile filler(dir + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) { }
        return true;
    };

    QString checked; // the file whose bytes must not change; none when missing
    if (how == QLatin1String("writable") || how == QLatin1String("read-only")) {
        checked = storedRun(config);
        QVERIFY(!checked.isEmpty());
        if (how == QLatin1String("read-only"))
            QVERIFY(bind(config, config, true));
    } else if (how == QLatin1String("full")) {
        QVERIFY(mountSmall(config));
        checked = storedRun(config);
        QVERIFY(!checked.isEmpty());
        QVERIFY(fill(config));
    } else if (how == QLatin1String("read-only folder, full")) {
        // The file lives on a full file system and is bound, writable, into
        // a folder that is not: no room for a new file beside it, none in it.
        const QString full = base + QStringLiteral("/full");
        QVERIFY(mountSmall(full));
        const QString original = storedRun(full + QStringLiteral("/config"));
        QVERIFY(!original.isEmpty());
        QVERIFY(fill(full));
        checked = settingsFile(config);
        QVERIFY(robust::writeFile(checked, QByteArray()));
        QVERIFY(bind(config + QStringLiteral("/zem"), config + QStringLiteral("/zem"), true));
        QVERIFY(bind(original, checked, false));
    } else if (how == QLatin1String("missing")) {
        const QString locked = base + QStringLiteral("/locked");
        QVERIFY(QDir().mkpath(locked));
        QVERIFY(bind(locked, locked, true));
        config = locked + QStringLiteral("/config");
    } else if (how == QLatin1String("file is a folder")) {
        QVERIFY(QDir().mkpath(settingsFile(config)));
        checked = settingsFile(config) + QStringLiteral("/note");
        QVERIFY(robust::writeFile(checked, "left alone\n"));
    } else {
        checked = config + QStringLiteral("/zem");
        QVERIFY(robust::writeFile(checked, "[General]\nWindowState=1\n"));
    }
    const QByteArray bytes = checked.isEmpty() ? QByteArray() : robust::readFile(checked);
    QVERIFY(checked.isEmpty() || !bytes.isEmpty());

    Shown shown;
    const QRect moved(120, 90, 500, 400);
    QVERIFY(showWindow(config, &shown, moved));
    if (checked.endsWith(QLatin1String(".conf")))
        QCOMPARE(shown.geometry, m_storedGeometry);
    else
        QVERIFY2(isDefault(shown), qPrintable(describe(shown.geometry)));
    if (how == QLatin1String("writable")) {
        // Where it can, the window stores where it was moved.
        QVERIFY(robust::readFile(checked) != bytes);
        QVERIFY(showWindow(config, &shown));
        QCOMPARE(shown.geometry, moved);
    } else if (checked.isEmpty()) {
        QVERIFY(!QFileInfo::exists(config));
    } else {
        QCOMPARE(robust::readFile(checked), bytes);
    }
}

void RobustSettings::realProgram_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("files"); // below the config folder, each holding the content
    QTest::addColumn<bool>("readOnly");     // the config folder
    QTest::addColumn<bool>("damaged");      // the files are set aside beside themselves
    QTest::addColumn<QString>("how");       // "", "stale lock", "relative folders"

    const QStringList own{QStringLiteral("zem/zempanel.conf")};
    const QStringList organisation{QStringLiteral("zem.conf")};
    const QByteArray user = "[Logo]\nPen=#102030\nHGradient\\End=darkred\n";
    const QByteArray garbage = variantText(streamed(quint32(QMetaType::QColor), qint8(99), quint16(1),
                                                    quint16(2), quint16(3), quint16(4), quint16(5)));
    const QByteArray hostile = fileWithEveryKey(garbage) + "\n[\n\xff\xfe junk\n";
    QTest::newRow("hostile values") << hostile << own << false << false << "";
    QTest::newRow("hostile values, read-only folder") << hostile << own << true << false << "";

    // Values that make the toolkit's reader ask for more than it can have,
    // or go down without end.  QSettings decodes them while it loads the
    // file, whatever key holds them, before the program can look at one.
    const QByteArray billion = "[General]\nWindowState="
                               + variantText(streamed(quint32(QMetaType::QVariantList), quint32(0x7fffffff)))
                               + '\n' + user;
    QByteArray nested;
    for (int i = 0; i < 100000; ++i)
        nested += streamed(quint32(QMetaType::QVariantList), quint32(1));
    nested += streamed(quint32(QMetaType::QVariantList), quint32(0));
    QTest::newRow("a list claiming 2 billion items") << billion << own << false << true << "";
    QTest::newRow("lists nested 100000 deep")
        << "[General]\nSplitterState=" + variantText(nested) + '\n' + user << own << false << true << "";
    QTest::newRow("the organisation's file") << billion << organisation << false << true << "";
    QTest::newRow("both files") << billion << own + organisation << false << true << "";
    QTest::newRow("a list claiming 2 billion items, read-only folder") << billion << own << true << true << "";

    // The folder cannot be written, the file can, and a lock file is left
    // by a process that is gone: QSettings cannot remove it, and waits.
    QTest::newRow("stale lock, folder read-only") << user << own << false << false << "stale lock";
    // Relative XDG folders are invalid and ignored: the defaults in HOME.
    QTest::newRow("relative XDG folders") << user << QStringList{".config/zem/zempanel.conf"} << false << false
                                          << "relative folders";

    // What is found under a settings file's name and is no regular file is
    // never opened: a FIFO would keep the start or the close waiting.
    QTest::newRow("settings file is a FIFO") << user << own << false << true << "fifo";
    QTest::newRow("organisation's file is a FIFO") << user << organisation << false << true << "fifo";
    QTest::newRow("lock file is a FIFO") << user << own << false << false << "fifo lock";
    // A file that fails when read: set aside as a damaged one.
    QTest::newRow("settings file fails when read") << user << own << false << true << "read error";

    // The start is stopped while the settings are read (Ctrl+Z) and goes on
    // 6 s later: the file is sound and stays.
    // Sound, and large enough that its reading is caught on the way.
    QByteArray large = user + "[Junk]\n";
    for (int i = 0; i < 500000; ++i)
        large += 'k' + QByteArray::number(i) + "=v\n";
    QTest::newRow("start stopped for 6 s") << large << own << false << false << "stopped";
    // The reading alone stands still: the file stays as it is, unused.
    QTest::newRow("reading takes too long") << large << own << false << false << "slow";

    // System-wide files: every user's start reads them, and they are not the
    // user's to rename.  A sound one beside them is still read.
    const QStringList etc{QStringLiteral("/etc/xdg/zem.conf")};
    QTest::newRow("system-wide organisation's file") << billion << etc << false << false << "system";
    QTest::newRow("system-wide program's file")
        << billion << QStringList{"/etc/xdg/zem/zempanel.conf"} << false << false << "system";
    QTest::newRow("system-wide file in a second config folder")
        << billion << QStringList{"dirs/second/zem.conf"} << false << false << "system";
    QTest::newRow("system-wide file is a FIFO") << user << etc << false << false << "system fifo";
}

// The real program with hostile settings: it opens its window, closes on
// Esc with status 0, keeps a file it cannot read beside itself and a file
// it cannot write as it was, and never waits for a lock without end.
void RobustSettings::realProgram()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, files);
    QFETCH(bool, readOnly);
    QFETCH(bool, damaged);
    QFETCH(QString, how);
    if (!m_haveDisplay)
        QSKIP("needs Xvfb and xdotool");
    if (!robust::inPrivateNamespace())
        QSKIP("needs root for a private mount namespace (empty catalogue, read-only folder)");

    const QString base = m_tmp->path() + QStringLiteral("/real%1").arg(++m_dirs);
    for (const QString &dir : {QStringLiteral("/applications"), QStringLiteral("/info"), QStringLiteral("/run"),
                               QStringLiteral("/cwd")})
        QVERIFY(QDir().mkpath(base + dir));
    const QString run = base + QStringLiteral("/run");
    QVERIFY(::chmod(QFile::encodeName(run).constData(), 0700) == 0);
    QVERIFY(robust::bindMount(base + QStringLiteral("/applications"), QStringLiteral("/usr/share/applications"),
                              true));
    QVERIFY(robust::bindMount(base + QStringLiteral("/info"), QStringLiteral("/var/lib/dpkg/info"), true));
    const bool relative = how == QLatin1String("relative folders");
    const QString config = relative ? base : base + QStringLiteral("/config");
    const QString folder = config + QStringLiteral("/zem");
    QStringList mounts;
    auto cleanup = qScopeGuard([&] {
        for (auto it = mounts.crbegin(); it != mounts.crend(); ++it)
            robust::unmount(*it);
        robust::unmount(QStringLiteral("/var/lib/dpkg/info"));
        robust::unmount(QStringLiteral("/usr/share/applications"));
    });
    auto bind = [&](const QString &from, const QString &to, bool ro) {
        return robust::bindMount(from, to, ro) && (mounts << to, true);
    };

    const bool system = how.startsWith(QLatin1String("system"));
    const bool fifo = how.contains(QLatin1String("fifo"));
    // The system's config folders: /etc/xdg, or two of the test's own.
    const QString etc = base + QStringLiteral("/etc-xdg");
    const QString dirs = base + QStringLiteral("/dirs");
    // A sound system-wide file beside the hostile one, with a geometry of
    // its own for the window.
    const QRect systemGeometry(200, 150, 640, 480);
    auto where = [&](const QString &file) {
        if (!system)
            return config + QLatin1Char('/') + file;
        if (file.startsWith(QLatin1String("/etc/xdg/")))
            return etc + file.mid(8);
        return base + QLatin1Char('/') + file;
    };
    for (const QString &file : files) {
        const QString path = where(file);
        if (how == QLatin1String("read error")) {
            // Reading a process's memory at 0 fails with EIO.
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));
        } else if (fifo && !how.contains(QLatin1String("lock"))) {
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else {
            QVERIFY(robust::writeFile(path, content));
        }
    }
    if (system) {
        QVERIFY(QDir().mkpath(etc));
        QVERIFY(QDir().mkpath(dirs + QStringLiteral("/first")));
        const QString hostile = where(files.first());
        QString sound = etc + QStringLiteral("/zem.conf");
        if (!hostile.startsWith(etc))
            sound = dirs + QStringLiteral("/first/zem/zempanel.conf");
        else if (hostile == sound)
            sound = etc + QStringLiteral("/zem/zempanel.conf");
        // As a window on the display's screen, 1280 pixels wide, records it.
        QSettings settings(sound, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Geometry"),
                          streamed(quint32(0x1D9D0CB), quint16(3), quint16(0), systemGeometry, systemGeometry,
                                   qint32(0), quint8(0), quint8(0), qint32(1280), systemGeometry));
        QVERIFY(robust::bindMount(etc, QStringLiteral("/etc/xdg"), true));
        mounts << QStringLiteral("/etc/xdg");
    }
    const QString lock = folder + QStringLiteral("/zempanel.conf.lock");
    if (how == QLatin1String("fifo lock"))
        QVERIFY(::mkfifo(QFile::encodeName(lock).constData(), 0600) == 0);
    if (how == QLatin1String("stale lock")) {
        // The settings file is bound, writable, into the read-only folder.
        const QString writable = base + QStringLiteral("/writable/zempanel.conf");
        QVERIFY(robust::writeFile(writable, content));
        QVERIFY(robust::writeFile(lock, "2147483000\nzempanel\nelsewhere\n"));
        QFile lockFile(lock);
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        lockFile.close();
        QVERIFY(bind(folder, folder, true));
        QVERIFY(bind(writable, folder + QStringLiteral("/zempanel.conf"), false));
    }
    if (readOnly)
        QVERIFY(bind(config, config, true));

    QProcessEnvironment env = m_display.environment(QProcessEnvironment::systemEnvironment());
    env.insert(QStringLiteral("HOME"), base);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
    if (relative) {
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("relconf"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), QStringLiteral("relcache"));
    } else {
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    }
    if (system && !files.first().startsWith(QLatin1String("/etc/xdg/")))
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), dirs + QStringLiteral("/first:") + dirs + QStringLiteral("/second"));
    robust::ChildProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(base + QStringLiteral("/cwd"));
    program.start(QStringLiteral(ZEMPANEL_BINARY), QStringList());
    if (how == QLatin1String("stopped") || how == QLatin1String("slow")) {
        // Caught while its child reads the settings.
        QVERIFY(program.waitForStarted());
        const pid_t pid = pid_t(program.processId());
        const QString children = QStringLiteral("/proc/%1/task/%1/children").arg(pid);
        pid_t reader = 0;
        QElapsedTimer waiting;
        waiting.start();
        while (reader <= 0 && !waiting.hasExpired(5000))
            reader = pid_t(robust::readFile(children).trimmed().toInt());
        QVERIFY2(reader > 0, "the settings were not read in a child");
        // Well into the reading, which takes some 300 ms.
        QThread::msleep(50);
        if (how == QLatin1String("stopped")) {
            // As the terminal stops and continues its foreground job.
            QVERIFY(::kill(pid, SIGSTOP) == 0 && ::kill(reader, SIGSTOP) == 0);
            QThread::sleep(6);
            QVERIFY(::kill(pid, SIGCONT) == 0);
            ::kill(reader, SIGCONT);
        } else {
            QVERIFY(::kill(reader, SIGSTOP) == 0);
        }
    }
    const QString window = m_display.waitForWindow(Title, 10000, &program);
    if (window.isEmpty()) {
        robust::end(program);
        QFAIL(qPrintable(QStringLiteral("no window; the program ended with %1 %2: %3")
                             .arg(program.exitStatus() == QProcess::CrashExit ? "crash" : "status")
                             .arg(program.exitCode())
                             .arg(QString::fromLocal8Bit(program.readAllStandardError().right(500)))));
    }
    QVERIFY(!QDir(run).entryList({QStringLiteral("*.lock")}, QDir::Files).isEmpty());
    const QRect shownGeometry = m_display.windowGeometry(window);
    QVERIFY(m_display.key(window, QStringLiteral("Escape")));

    // The single-instance lock goes before the settings are stored.
    QElapsedTimer clock;
    clock.start();
    qint64 lockGone = -1;
    while (program.state() != QProcess::NotRunning && !clock.hasExpired(5000)) {
        if (lockGone < 0 && QDir(run).entryList({QStringLiteral("*.lock")}, QDir::Files).isEmpty())
            lockGone = clock.elapsed();
        program.waitForFinished(10);
    }
    const qint64 ended = clock.elapsed();
    if (program.state() != QProcess::NotRunning) {
        robust::end(program);
        QFAIL(qPrintable(QStringLiteral("still running 5 s after Esc (single-instance lock %1)")
                             .arg(lockGone < 0 ? QStringLiteral("held") : QStringLiteral("let go"))));
    }
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    if (system) {
        // Left where it is, named in one line, and the sound one beside it read.
        for (const QString &file : files) {
            const QString path = where(file);
            QCOMPARE(QFileInfo(path).isFile(), !fifo);
            if (!fifo)
                QCOMPARE(robust::readFile(path), content);
            QCOMPARE(said.count(QStringLiteral("zempanel: ")), 1);
            QVERIFY2(said.contains(file), qPrintable(said));
        }
        QVERIFY2(shownGeometry.size() == systemGeometry.size(), qPrintable(said));
        return;
    }
    if (how == QLatin1String("slow")) {
        // Left as it was, and nothing stored over it.
        QCOMPARE(robust::readFile(settingsFile(config)), content);
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.damaged*")}), QStringList());
        QVERIFY2(said.contains(settingsFile(config)), qPrintable(said));
        return;
    }
    if (how == QLatin1String("fifo") || how == QLatin1String("read error")) {
        // Kept as it is beside itself, and the run stored its own state.
        for (const QString &file : files) {
            const QString path = config + QLatin1Char('/') + file;
            QFileInfo kept(path + QStringLiteral(".damaged"));
            QVERIFY2(kept.isSymLink() || (kept.exists() && !kept.isFile()), qPrintable(path));
            QVERIFY2(said.contains(path), qPrintable(said));
        }
        const QVariantMap after = stored(config);
        for (const QString &key : StateKeys)
            QVERIFY2(after.value(key).userType() == QMetaType::QByteArray, qPrintable(key));
        return;
    }
    if (how == QLatin1String("fifo lock"))
        QVERIFY(!QFileInfo::exists(lock));
    if (how == QLatin1String("stale lock")) {
        // It gave up on the settings after about a second, with the lock let go.
        QVERIFY2(lockGone >= 0 && ended - lockGone >= 500,
                 qPrintable(QStringLiteral("lock let go at %1 ms, ended at %2 ms").arg(lockGone).arg(ended)));
        QCOMPARE(robust::readFile(folder + QStringLiteral("/zempanel.conf")), content);
        return;
    }
    if (relative) {
        QCOMPARE(QDir(base + QStringLiteral("/cwd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
        QVERIFY(robust::readFile(config + QLatin1Char('/') + files.first()) != content);
        return;
    }

    const QStringList setAside =
        QDir(folder).entryList({QStringLiteral("*.damaged*")}) + QDir(config).entryList({QStringLiteral("*.damaged*")});
    if (readOnly) {
        // Nothing could be renamed or written: the files are as they were.
        QCOMPARE(setAside, QStringList());
        for (const QString &file : files)
            QCOMPARE(robust::readFile(config + QLatin1Char('/') + file), content);
        return;
    }
    if (damaged) {
        // Kept whole beside itself, and the run stored its own state.
        QCOMPARE(setAside.size(), files.size());
        for (const QString &file : files)
            QCOMPARE(robust::readFile(config + QLatin1Char('/') + file + QStringLiteral(".damaged")), content);
        const QVariantMap after = stored(config);
        for (const QString &key : StateKeys)
            QVERIFY2(after.value(key).userType() == QMetaType::QByteArray, qPrintable(key));
        return;
    }
    QCOMPARE(setAside, QStringList());
    // The banner's values are as they were, and the window's state is its own.
    const QString copy = base + QStringLiteral("/before");
    QVERIFY(robust::writeFile(settingsFile(copy), content));
    const QVariantMap before = stored(copy);
    const QVariantMap after = stored(config);
    for (const QString &key : LogoKeys)
        QCOMPARE(after.value(key), before.value(key));
    for (const QString &key : StateKeys)
        QVERIFY2(after.value(key).userType() == QMetaType::QByteArray, qPrintable(key));
    QCOMPARE(after.value(QStringLiteral("Geometry")).toByteArray().left(4), QByteArray("\x01\xd9\xd0\xcb"));
}

ROBUST_TEST_MAIN(RobustSettings)
#include "tst_robust_settings.moc"
