#include "desktopentries.h"

#include "fdio.h"
#include "inparallel.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QVector>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// Threads that read desktop files at once, the calling one included, and
// the files that make another one worth starting: 4 at a desktop's 400
// files, 8 at 5,000 (the whole read there 95 instead of 150 ms).
constexpr int MaxReaders = 8;
constexpr int MinFilesPerReader = 100;

// A key or value from the parser as text.  QString::fromUtf8() drops a
// byte-order mark at the start of what it converts, which would turn the key
// "\uFEFFExec" into "Exec" (and overwrite the real one); inside a file the
// mark is a character like any other (the parser has skipped the one at the
// start of the file).
QString utf8Text(const char *text)
{
    int marks = 0;
    while (std::strncmp(text, "\xEF\xBB\xBF", 3) == 0) {
        text += 3;
        ++marks;
    }
    if (marks == 0)
        return QString::fromUtf8(text);
    return QString(marks, QChar(0xFEFF)) + QString::fromUtf8(text);
}

// The key names of one read, each made once: desktop files of a tree have
// most of their keys ("Name", "Name[de]", ...) in common, and the entries
// then share them instead of holding a copy each.  With a locale, a
// localized key that the locale never reads is a null name: a desktop's
// files hold a hundred languages or more, and the catalogue lives all run.
class KeyNames
{
public:
    explicit KeyNames(const LocaleKeys *locale = nullptr)
        : m_locale(locale)
    {
    }

    QString operator()(const char *key)
    {
        const QByteArray raw = QByteArray::fromRawData(key, int(std::strlen(key)));
        auto it = m_names.constFind(raw);
        if (it == m_names.constEnd())
            it = m_names.insert(QByteArray(raw.constData(), raw.size()), read(key));
        return *it;
    }

private:
    QString read(const char *key) const
    {
        QString name = utf8Text(key);
        const int open = name.indexOf(QLatin1Char('['));
        if (m_locale && open > 0 && name.endsWith(QLatin1Char(']'))
            && !m_locale->suffixes().contains(name.mid(open + 1, name.size() - open - 2)))
            return QString();
        return name;
    }

    const LocaleKeys *m_locale;
    QHash<QByteArray, QString> m_names;
};

AppEntry entryFromParser(const DesktopFileParser &parser, KeyNames *keys)
{
    AppEntry entry;
    const DesktopFileParser::TKeyVal *section = parser.GetSection("Desktop Entry");
    if (!section)
        return entry;
    for (auto it = section->cbegin(); it != section->cend(); ++it) {
        const QString name = keys ? (*keys)(it->first.pItem) : utf8Text(it->first.pItem);
        if (name.isNull())
            continue;
        // Decoding reserves room for as many characters as the value has
        // bytes; translations need far fewer, and the catalogue is kept for
        // the whole run.
        QString value = utf8Text(it->second);
        value.squeeze();
        entry.insert(name, QVariant(value));
    }
    return entry;
}

// What the parser's LoadFile() does with an open file, with our own read:
// the file's size is taken first and exactly that many bytes are parsed; a
// file that gives fewer is an error, an empty one is no error.
AppEntry readDesktopFile(const QString &path, std::vector<char> &buffer, KeyNames *keys)
{
    // A link named *.desktop may lead to a FIFO, which open() would wait on
    // for a writer, or to a device that never ends: only regular files are
    // opened.
    const QByteArray native = path.toLocal8Bit();
    struct stat st;
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return AppEntry();

    // Should a FIFO have taken the name since, opening does not wait for it.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return AppEntry();
    bool complete = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const size_t size = complete ? size_t(st.st_size) : 0;
    if (complete && size > 0) {
        buffer.resize(size);
        complete = readFully(fd, buffer.data(), size) == size;
    }
    ::close(fd);
    if (!complete)
        return AppEntry();
    if (size == 0)
        return AppEntry();

    DesktopFileParser parser(dataIsUtf8, multipleValuesPerKey, multiLineValues);
    if (parser.LoadData(buffer.data(), size) < 0)
        return AppEntry();
    return entryFromParser(parser, keys);
}

// A folder as the file system knows it, whatever way leads to it.
struct FolderId
{
    dev_t device;
    ino_t inode;
    bool operator==(const FolderId &other) const { return device == other.device && inode == other.inode; }
};

// Links to folders can make the ways through a tree endless (a link back up)
// or countless (folders linked to each other): the walk enters at most this
// many folders.  A real applications folder has a few dozen.
constexpr int MaxFoldersWalked = 10000;

struct Walk
{
    QStringList &files;
    QVector<FolderId> ancestry; // the folders from the root down to the current one
    int folders = 0;
};

// A link that leads back into the folders on the way down to `dir` would make
// the walk endless, so such a folder is not entered again.  A folder reached
// through different, non-circular ways is walked each time.
void collectDesktopFiles(Walk &walk, const QDir &dir)
{
    struct stat st;
    if (::stat(QFile::encodeName(dir.path()).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return;
    const FolderId id{st.st_dev, st.st_ino};
    if (walk.ancestry.contains(id) || walk.folders >= MaxFoldersWalked)
        return;
    ++walk.folders;
    walk.ancestry.append(id);

    const QString prefix = dir.path() + QDir::separator();
    const QStringList names = dir.entryList(QStringList(QStringLiteral("*.desktop")),
                                            QDir::Files | QDir::Readable);
    for (const QString &name : names)
        walk.files.append(prefix + name);

    const QFileInfoList subdirs = dir.entryInfoList(QDir::Dirs | QDir::Executable | QDir::NoDotAndDotDot);
    for (const QFileInfo &subdir : subdirs)
        collectDesktopFiles(walk, QDir(prefix + subdir.fileName()));

    walk.ancestry.removeLast();
}

AppEntryList readEntries(const QStringList &roots, const LocaleKeys *locale);

} // namespace

AppEntryList loadDesktopEntries()
{
    return loadDesktopEntries(QStringLiteral("/usr/share/applications"));
}

AppEntryList loadDesktopEntries(const QString &root)
{
    return readEntries(QStringList(root), nullptr);
}

AppEntryList loadDesktopEntries(const QString &root, const LocaleKeys &locale)
{
    return readEntries(QStringList(root), &locale);
}

AppEntryList loadDesktopEntries(const QStringList &roots)
{
    return readEntries(roots, nullptr);
}

AppEntryList loadDesktopEntries(const QStringList &roots, const LocaleKeys &locale)
{
    return readEntries(roots, &locale);
}

QString desktopFileId(const QString &root, const QString &path)
{
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    if (!path.startsWith(prefix))
        return QString();
    QString id = path.mid(prefix.size());
    id.replace(QLatin1Char('/'), QLatin1Char('-'));
    return id;
}

namespace {

AppEntryList readEntries(const QStringList &roots, const LocaleKeys *locale)
{
    QStringList files;
    QSet<QString> ids;
    for (const QString &root : roots) {
        QStringList found;
        const QDir dir(root);
        collectDesktopFiles(found, dir);
        for (const QString &file : qAsConst(found)) {
            const QString id = desktopFileId(dir.path(), file);
            if (!ids.contains(id)) {
                ids.insert(id);
                files.append(file);
            }
        }
    }

    // Parsing takes far longer than reading, and each file is parsed on its
    // own: a few threads take the files in turn, each entry goes to its
    // file's place, and the list keeps the order of the walk.
    const int count = files.size();
    QVector<AppEntry> read(count);
    AppEntry *places = read.data();
    inParallel(count, MinFilesPerReader, MaxReaders, [&files, places, locale] {
        return [&files, places, buffer = std::vector<char>(), keys = KeyNames(locale)](int i) mutable {
            places[i] = readDesktopFile(files.at(i), buffer, &keys);
        };
    });

    AppEntryList entries;
    entries.reserve(count);
    for (const AppEntry &entry : qAsConst(read)) {
        if (!entry.isEmpty())
            entries.append(entry);
    }
    return entries;
}

} // namespace

void collectDesktopFiles(QStringList &files, const QDir &dir)
{
    Walk walk{files, {}, 0};
    collectDesktopFiles(walk, dir);
}

AppEntry readDesktopFile(const QString &path)
{
    std::vector<char> buffer;
    return readDesktopFile(path, buffer, nullptr);
}

AppEntry parseDesktopEntry(const QByteArray &data)
{
    DesktopFileParser parser(dataIsUtf8, multipleValuesPerKey, multiLineValues);
    if (parser.LoadData(data.constData(), size_t(data.size())) < 0)
        return AppEntry();
    return entryFromParser(parser, nullptr);
}
