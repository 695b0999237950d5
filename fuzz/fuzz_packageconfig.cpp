// The package scan of one debconf script.  The first byte gives the length
// of the file name (and the letter case of ".config", and whether the command
// uses su or sudo; a name of 31 bytes runs as root), the next bytes are the
// package name, the rest is the script.  The script is put alone in a folder
// and the folder scanned as start-up scans /var/lib/dpkg/info.  Checked:
//  - the scan gives a package entry exactly when the name is a Debian
//    package name (optionally with ":arch") and the script contains
//    "db_input"; then the "Packages" group entry, always last;
//  - the package entry is the one packageEntryFromConfig() makes for the
//    file, holds the name, and its command line, split as the launch path
//    splits it, is exactly zem-term -T <title> -e /bin/sh -c <script>, the
//    script reconfiguring that package through su or sudo, or as root.
// A script that begins with a UTF-16 or UTF-32 byte-order mark is read in
// that encoding (as the scan reads text), so for those the bytes tell nothing
// about "db_input"; there only the name rule is checked.

#include "fuzzcheck.h"

#include "packageentries.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <unistd.h>

namespace {

QByteArray *infoDir = nullptr;
QByteArray *lastScript = nullptr;

bool isLowerOrDigit(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

// Debian's rule: at least two characters, lower-case letters, digits, "+",
// "-" and ".", beginning with a letter or digit; then maybe ":" and an
// architecture of letters, digits and "-".
bool isDebianPackageName(const QString &name)
{
    const int colon = name.indexOf(QLatin1Char(':'));
    const QString package = colon < 0 ? name : name.left(colon);
    if (package.size() < 2 || !isLowerOrDigit(package.at(0)))
        return false;
    for (const QChar c : package) {
        if (!isLowerOrDigit(c) && c != QLatin1Char('+') && c != QLatin1Char('-') && c != QLatin1Char('.'))
            return false;
    }
    if (colon < 0)
        return true;
    const QString arch = name.mid(colon + 1);
    if (arch.isEmpty())
        return false;
    for (const QChar c : arch) {
        if (!isLowerOrDigit(c) && c != QLatin1Char('-'))
            return false;
    }
    return true;
}

bool hasWideByteOrderMark(const QByteArray &text)
{
    return text.startsWith("\xff\xfe") || text.startsWith("\xfe\xff")
        || text.startsWith(QByteArray("\x00\x00\xfe\xff", 4));
}

const char *const Suffixes[] = {".config", ".CONFIG", ".Config", ".conFIG"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzEnvironment();
    static QTemporaryDir dir;
    infoDir = new QByteArray(QFile::encodeName(dir.path()));
    lastScript = new QByteArray;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int nameLength = std::min<int>(data[0] & 0x1f, int(size) - 1);
    const char *suffix = Suffixes[(data[0] >> 5) & 3];
    const RootAccess access = data[0] & 0x80 ? RootAccess::Sudo
                              : nameLength == 0x1f ? RootAccess::Root
                                                   : RootAccess::Su;
    QByteArray nameBytes(reinterpret_cast<const char *>(data) + 1, nameLength);
    nameBytes.replace('/', '_');
    nameBytes.replace('\0', '_');
    const QByteArray script(reinterpret_cast<const char *>(data) + 1 + nameLength,
                            int(size) - 1 - nameLength);

    if (!lastScript->isEmpty())
        ::unlink(lastScript->constData());
    *lastScript = *infoDir + '/' + nameBytes + suffix;
    const int fd = ::open(lastScript->constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, script.constData(), size_t(script.size())) != script.size())
        std::abort();
    ::close(fd);

    const QString name = QFile::decodeName(nameBytes);
    const bool validName = isDebianPackageName(name);
    const AppEntryList entries = loadPackageEntries(QFile::decodeName(*infoDir), access);
    const QByteArray context = "name " + fuzzQuote(name) + (validName ? " (valid)" : " (not valid)")
                               + ", " + QByteArray::number(entries.size()) + " entries";

    FUZZ_CHECK(entries.size() == 1 || entries.size() == 2, context);
    FUZZ_CHECK(entries.last().value(QStringLiteral("Name")).toString() == QLatin1String("Packages")
                   && entries.last().value(QStringLiteral("OnlyShowIn")).toString() == QLatin1String("X-SuSE-YaST"),
               context);
    const bool madeEntry = entries.size() == 2;
    if (hasWideByteOrderMark(script))
        FUZZ_CHECK(!madeEntry || validName, context);
    else
        FUZZ_CHECK(madeEntry == (validName && script.contains("db_input")), context);

    const AppEntry single = packageEntryFromConfig(QFileInfo(QFile::decodeName(*lastScript)), access);
    FUZZ_CHECK(single == (madeEntry ? entries.first() : AppEntry()), context);
    if (!madeEntry)
        return 0;

    const AppEntry &entry = entries.first();
    FUZZ_CHECK(entry.value(QStringLiteral("Name")).toString() == name, context);
    FUZZ_CHECK(entry.value(QStringLiteral("X-SuSE-YaST-Group")).toString() == QLatin1String("Debian"), context);
    FUZZ_CHECK(!entry.contains(QStringLiteral("OnlyShowIn")), context);

    const QString exec = entry.value(QStringLiteral("Exec")).toString();
    const QStringList args = QProcess::splitCommand(exec);
    const QByteArray execContext = context + "\nExec " + fuzzQuote(exec);
    FUZZ_CHECK(args.size() == 7, execContext);
    FUZZ_CHECK(args.at(0) == QLatin1String("zem-term") && args.at(1) == QLatin1String("-T")
                   && args.at(2).endsWith(name),
               execContext);
    FUZZ_CHECK(args.mid(3, 3) == (QStringList() << QStringLiteral("-e") << QStringLiteral("/bin/sh")
                                                << QStringLiteral("-c")),
               execContext);
    FUZZ_CHECK(args.at(6).startsWith(QLatin1String("flock ")), execContext);
    const QString reconfigure = access == RootAccess::Sudo ? QLatin1String("if sudo dpkg-reconfigure -p low ") + name
                                : access == RootAccess::Su
                                    ? QLatin1String("if su -c '/usr/sbin/dpkg-reconfigure -p low ") + name
                                          + QLatin1Char('\'')
                                    : QLatin1String("else if /usr/sbin/dpkg-reconfigure -p low ") + name;
    FUZZ_CHECK(args.at(6).contains(reconfigure + QLatin1String("; then echo; echo '")), execContext);
    FUZZ_CHECK(args.at(6).endsWith(QLatin1String("'; fi; fi; read x;")), execContext);
    return 0;
}
