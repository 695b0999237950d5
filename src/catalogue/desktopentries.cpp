#include "desktopentries.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

// Debian compiles the parser's code into libsimpleini with ICU as its
// conversion back end; the header has to be read with the same setting so
// that the class we use is the one in the library.  Only the 8-bit
// converter is used here: values are UTF-8 and become QStrings below.
#define SI_CONVERT_ICU
#include <SimpleIni.h>

namespace {

// 8-bit text, section and key names compared without regard to ASCII case.
using DesktopFileParser = CSimpleIniTempl<char, SI_GenericNoCase<char>, SI_ConvertA<char> >;

// Data is UTF-8; one value per key (a repeated key keeps its last value);
// no multi-line values.
constexpr bool dataIsUtf8 = true;
constexpr bool multipleValuesPerKey = false;
constexpr bool multiLineValues = false;

AppEntry entryFromParser(const DesktopFileParser &parser)
{
    AppEntry entry;
    const DesktopFileParser::TKeyVal *section = parser.GetSection("Desktop Entry");
    if (!section)
        return entry;
    for (auto it = section->cbegin(); it != section->cend(); ++it)
        entry.insert(QString::fromUtf8(it->first.pItem), QVariant(QString::fromUtf8(it->second)));
    return entry;
}

// `ancestry` holds the canonical paths of the folders from the root down to
// `dir`'s parent.  A link that leads back into them would make the walk
// endless, so such a folder is not entered again.  A folder reached twice
// through different, non-circular ways is walked each time.
void collectDesktopFiles(QStringList &files, const QDir &dir, QStringList &ancestry)
{
    const QString canonical = dir.canonicalPath();
    if (canonical.isEmpty() || ancestry.contains(canonical))
        return;
    ancestry.append(canonical);

    const QString prefix = dir.path() + QDir::separator();
    const QStringList names = dir.entryList(QStringList(QStringLiteral("*.desktop")),
                                            QDir::Files | QDir::Readable);
    for (const QString &name : names)
        files.append(prefix + name);

    const QFileInfoList subdirs = dir.entryInfoList(QDir::Dirs | QDir::Executable | QDir::NoDotAndDotDot);
    for (const QFileInfo &subdir : subdirs)
        collectDesktopFiles(files, QDir(prefix + subdir.fileName()), ancestry);

    ancestry.removeLast();
}

} // namespace

AppEntryList loadDesktopEntries()
{
    return loadDesktopEntries(QStringLiteral("/usr/share/applications"));
}

AppEntryList loadDesktopEntries(const QString &root)
{
    QStringList files;
    collectDesktopFiles(files, QDir(root));

    AppEntryList entries;
    for (const QString &path : qAsConst(files)) {
        const AppEntry entry = readDesktopFile(path);
        if (!entry.isEmpty())
            entries.append(entry);
    }
    return entries;
}

void collectDesktopFiles(QStringList &files, const QDir &dir)
{
    QStringList ancestry;
    collectDesktopFiles(files, dir, ancestry);
}

AppEntry readDesktopFile(const QString &path)
{
    // A link named *.desktop may lead to a FIFO, which fopen() would wait on
    // for a writer, or to a device that never ends: only regular files are
    // opened.
    if (!QFileInfo(path).isFile())
        return AppEntry();

    DesktopFileParser parser(dataIsUtf8, multipleValuesPerKey, multiLineValues);
    FILE *file = std::fopen(path.toLocal8Bit().constData(), "rb");
    if (!file)
        return AppEntry();
    const SI_Error loaded = parser.LoadFile(file);
    std::fclose(file);
    if (loaded < 0)
        return AppEntry();
    return entryFromParser(parser);
}

AppEntry parseDesktopEntry(const QByteArray &data)
{
    DesktopFileParser parser(dataIsUtf8, multipleValuesPerKey, multiLineValues);
    if (parser.LoadData(data.constData(), size_t(data.size())) < 0)
        return AppEntry();
    return entryFromParser(parser);
}
