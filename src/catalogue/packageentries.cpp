#include "packageentries.h"

#include "commandline.h"
#include "entryrules.h"
#include "fdio.h"
#include "inparallel.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A Debian package name, optionally with its architecture ("libfoo:amd64").
// Anything else is no package of ours, and its name would end up inside a
// shell script.
bool isPackageName(const QString &name)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("[a-z0-9][a-z0-9+.-]+(?::[a-z0-9-]+)?")));
    return pattern.match(name).hasMatch();
}

// Makes `text` safe to stand inside one of the script's single-quoted words.
// For the shell an apostrophe closes the word, so it becomes '\'' (close,
// escaped apostrophe, reopen).  Before the shell sees the script, the
// launch reads the command line as an Exec value, where the script is one
// double-quoted argument.  A $ or ` means nothing to the shell inside single
// quotes.
QString quotedForScript(QString text)
{
    text.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return CommandLine::quotedInExec(text);
}

// Makes `text` one double-quoted argument of the command line, which the
// launch reads as an Exec value.
QString quotedForCommandLine(const QString &text)
{
    return QLatin1Char('"') + CommandLine::quotedInExec(text) + QLatin1Char('"');
}

// Opens a terminal titled for `package` that reconfigures it as root showing
// every question, asking for a password first unless this process is root,
// says whether that worked and waits for Enter before it closes.  Debian's
// su keeps the caller's PATH, which for most users has no /usr/sbin.  When
// apt or another dpkg-reconfigure holds the debconf database (debconf locks
// it with flock), one line says so instead of debconf's messages.
QString reconfigureCommand(const QString &package, RootAccess access)
{
    QString prompt;
    QString reconfigure;
    switch (access) {
    case RootAccess::Root:
        reconfigure = QStringLiteral("/usr/sbin/dpkg-reconfigure -p low %2");
        break;
    case RootAccess::Su:
        prompt = QObject::tr("Enter root password to reconfigure package");
        reconfigure = QStringLiteral("su -c '/usr/sbin/dpkg-reconfigure -p low %2'");
        break;
    case RootAccess::Sudo:
        prompt = QObject::tr("Enter your own password to reconfigure package");
        reconfigure = QStringLiteral("sudo dpkg-reconfigure -p low %2");
        break;
    }
    const QString title = QObject::tr("Reconfigure package %1").arg(package);
    const QString busy = QObject::tr("Another package manager is running; try again when it has finished.");
    const QString finished = QObject::tr("Reconfiguration of package %1 has been finished. "
                                         "Press Enter to close terminal window.").arg(package);
    const QString failed = QObject::tr("Reconfiguration of package %1 failed. "
                                       "Press Enter to close terminal window.").arg(package);
    const QString promptLine = prompt.isEmpty() ? QString()
                                                : QLatin1String("echo '") + quotedForScript(prompt)
                                                      + QLatin1Char(' ') + package + QLatin1String("'; ");
    // One pass over the template, so that a "%2" in a translated text is
    // left alone.
    return (QStringLiteral("zem-term -T %6 -e /bin/sh -c \"flock -n -s -E 75 /var/cache/debconf/config.dat true "
                           "2>/dev/null; if [ $? = 75 ]; then echo '%5'; echo; echo '%4'; else %1if ")
            + reconfigure + QStringLiteral("; then echo; echo '%3'; else echo; echo '%4'; fi; fi; read x;\""))
        .arg(promptLine, package, quotedForScript(finished), quotedForScript(failed), quotedForScript(busy),
             quotedForCommandLine(title));
}

const char Question[] = "db_input";

// Threads that read scripts at once, the calling one included, and the
// scripts that make another one worth starting.
constexpr int MaxReaders = 4;
constexpr int MinScriptsPerReader = 256;

// The largest script read into a buffer of our own.
constexpr int MaxBytes = 1 << 30;

AppEntry packageEntry(const QString &package, RootAccess access)
{
    AppEntry entry;
    entry.insert(QStringLiteral("Name"), package);
    entry.insert(QStringLiteral("Icon"), QStringLiteral("application-x-deb"));
    entry.insert(QStringLiteral("Categories"), QStringLiteral("System;SystemSetup"));
    entry.insert(EntryRules::groupKey(), QStringLiteral("Debian"));
    entry.insert(QStringLiteral("Exec"), reconfigureCommand(package, access));
    return entry;
}

// The package of a script that gives an entry, else a null string.
QString packageOfScript(const QFileInfo &script)
{
    const QString package = script.fileName().chopped(7); // ".config"
    if (!isPackageName(package))
        return QString();
    // Only regular files (or links to them) are opened: a FIFO would
    // block the start until someone writes to it, a device may never end.
    if (!script.isFile())
        return QString();
    QFile file(script.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QTextStream(&file).readAll();
    file.close();
    if (!text.contains(QLatin1String(Question)))
        return QString();
    return package;
}

// The scan in a few system calls per script.  A folder such as
// /var/lib/dpkg/info holds some 100,000 files of which only the scripts
// matter, and QDir would make a QFileInfo of each and match each name
// against a regular expression.  It finds what QDir's listing and
// QTextStream's reading find, in the same order: the packageScan test of
// tests/catalogue/tst_listingorder.cpp holds the two side by side, on the
// names and contents where they could part.
struct Script
{
    QByteArray name;
    QByteArray lowerName;
    unsigned char type;
};

bool isAsciiName(const char *name, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        if (static_cast<unsigned char>(name[i]) >= 0x80)
            return false;
    }
    return true;
}

bool endsWithConfig(const char *name, size_t length)
{
    static const char suffix[] = ".config";
    const size_t n = sizeof suffix - 1;
    if (length < n)
        return false;
    const char *end = name + length - n;
    for (size_t i = 0; i < n; ++i) {
        char c = end[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != suffix[i])
            return false;
    }
    return true;
}

bool hasWideByteOrderMark(const QByteArray &bytes)
{
    return bytes.startsWith("\xfe\xff") || bytes.startsWith("\xff\xfe")
        || bytes.startsWith(QByteArray::fromRawData("\x00\x00\xfe\xff", 4));
}

enum class Read { Whole, Skipped, TooLarge };

// Reads the whole of the regular file `name` in `dir` into `bytes`.  What
// is no regular file by the time it is opened (a FIFO that took the name
// after the listing, say) is closed again unread: opening does not wait.
Read readWhole(int dir, const char *name, QByteArray &bytes)
{
    const int fd = ::openat(dir, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Read::Skipped;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Read::Skipped;
    }
    bytes.resize(0);
    int size = 0;
    Read result = Read::Whole;
    for (;;) {
        if (bytes.capacity() - size < 4096) {
            if (bytes.capacity() > MaxBytes / 2) {
                result = Read::TooLarge;
                break;
            }
            bytes.reserve(std::max(2 * bytes.capacity(), 16384));
        }
        bytes.resize(bytes.capacity());
        const int room = bytes.size() - size;
        const int n = int(readFully(fd, bytes.data() + size, size_t(room)));
        size += n;
        if (n < room)
            break; // the end, or a failure
    }
    bytes.resize(size);
    ::close(fd);
    return result;
}

// Whether the script, a name in the folder `dir`, gives an entry.
bool scriptAsksQuestion(int dir, const QString &infoDir, const Script &script, QByteArray &bytes)
{
    // A link is followed first, so that one to a device is not even opened.
    if (script.type != DT_REG) {
        struct stat st;
        if (::fstatat(dir, script.name.constData(), &st, 0) != 0 || !S_ISREG(st.st_mode))
            return false;
    }
    switch (readWhole(dir, script.name.constData(), bytes)) {
    case Read::Skipped:
        return false;
    case Read::TooLarge:
        // Past a size a buffer of ours would hold: read it as QDir would.
        return !packageOfScript(QFileInfo(QDir(infoDir), QFile::decodeName(script.name))).isNull();
    case Read::Whole:
        break;
    }
    if (!hasWideByteOrderMark(bytes)
        && !::memmem(bytes.constData(), size_t(bytes.size()), Question, sizeof Question - 1))
        return false;
    return QTextStream(bytes).readAll().contains(QLatin1String(Question));
}

QStringList packagesThroughSystemCalls(const QString &infoDir)
{
    QStringList packages;
    // QDir takes an empty path for the current folder.
    DIR *dir = ::opendir(infoDir.isEmpty() ? "." : QFile::encodeName(infoDir).constData());
    if (!dir)
        return packages;

    std::vector<Script> scripts;
    while (const dirent *entry = ::readdir(dir)) {
        const size_t length = std::strlen(entry->d_name);
        if (!endsWithConfig(entry->d_name, length) || !isAsciiName(entry->d_name, length))
            continue;
        QByteArray name(entry->d_name, int(length));
        QByteArray lower = name.toLower();
        scripts.push_back(Script{name, lower, entry->d_type});
    }
    std::sort(scripts.begin(), scripts.end(),
              [](const Script &a, const Script &b) { return a.lowerName < b.lowerName; });

    std::vector<Script> named;
    QStringList names;
    for (Script &script : scripts) {
        const QString package = QString::fromLatin1(script.name.constData(), script.name.size() - 7);
        if (isPackageName(package)) {
            named.push_back(std::move(script));
            names.append(package);
        }
    }

    // Reading the scripts is most of the work; a few threads share it.
    const int fd = ::dirfd(dir);
    std::vector<char> asks(named.size(), 0);
    inParallel(int(named.size()), MinScriptsPerReader, MaxReaders, [&named, &asks, fd, &infoDir] {
        return [&named, &asks, fd, &infoDir, bytes = QByteArray()](int i) mutable {
            asks[size_t(i)] = scriptAsksQuestion(fd, infoDir, named[size_t(i)], bytes);
        };
    });
    for (size_t i = 0; i < named.size(); ++i) {
        if (asks[i])
            packages.append(names.at(int(i)));
    }
    ::closedir(dir);
    return packages;
}

} // namespace

AppEntryList loadPackageEntries()
{
    return loadPackageEntries(QStringLiteral("/var/lib/dpkg/info"));
}

AppEntryList loadPackageEntries(const QString &infoDir, RootAccess access)
{
    return packageEntries(reconfigurablePackages(infoDir), access);
}

RootAccess rootAccess(const QString &sudo)
{
    if (::geteuid() == 0)
        return RootAccess::Root;
    // The groups of this process, as sudo itself looks at them by default;
    // one added to the group since the login only counts after the next.
    const struct group *sudoGroup = ::getgrnam("sudo");
    if (!sudoGroup)
        return RootAccess::Su;
    const gid_t sudoGid = sudoGroup->gr_gid;
    bool member = ::getegid() == sudoGid;
    const int count = ::getgroups(0, nullptr);
    if (!member && count > 0) {
        std::vector<gid_t> groups(size_t(count), 0);
        const int got = ::getgroups(count, groups.data());
        member = got > 0 && std::find(groups.begin(), groups.begin() + got, sudoGid) != groups.begin() + got;
    }
    if (!member)
        return RootAccess::Su;
    const QFileInfo program(sudo);
    return program.isFile() && program.isExecutable() ? RootAccess::Sudo : RootAccess::Su;
}

QStringList reconfigurablePackages(const QString &infoDir)
{
    return packagesThroughSystemCalls(infoDir);
}

AppEntryList packageEntries(const QStringList &packages, RootAccess access)
{
    AppEntryList entries;
    entries.reserve(packages.size() + 1);
    for (const QString &package : packages)
        entries.append(packageEntry(package, access));

    AppEntry group = EntryRules::categoryEntry(QStringLiteral("Debian"), QStringLiteral("Packages"),
                                               QStringLiteral("application-x-deb"));
    // The label in the language of the texts, under the key the lists read
    // first for the locale.
    group.insert(LocalizedKey(QStringLiteral("Name"), LocaleKeys::system()).mostSpecific(), QObject::tr("Packages"));
    entries.append(group);
    return entries;
}

AppEntry packageEntryFromConfig(const QFileInfo &script, RootAccess access)
{
    const QString package = packageOfScript(script);
    return package.isNull() ? AppEntry() : packageEntry(package, access);
}

QString packageOfEntry(const AppEntry &entry)
{
    const QString package = entry.value(QStringLiteral("Name")).toString();
    if (!isPackageName(package))
        return QString();
    for (const RootAccess access : {RootAccess::Root, RootAccess::Su, RootAccess::Sudo}) {
        if (entry == packageEntry(package, access))
            return package;
    }
    return QString();
}

QString packageCaption(const QString &package)
{
    static const QString native = QLatin1Char(':') + QLatin1String(ZEM_DEBIAN_ARCHITECTURE);
    return package.endsWith(native) ? package.chopped(native.size()) : package;
}
