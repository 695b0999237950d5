// Reading one desktop file.  The bytes are written to a file and read the
// way start-up reads every file below /usr/share/applications
// (readDesktopFile); the same bytes also go to the in-memory reader
// (parseDesktopEntry).  Both must give the same entry, and the entry must
// keep the reader's rules:
//  - an entry comes only from a "Desktop Entry" section (any letter case);
//  - keys are not empty and contain no "=", no line break and no NUL;
//    neither keys nor values begin or end with a blank, and values hold no
//    line break (no multi-line values);
//  - for UTF-8 input: no two keys are the same but for ASCII letter case
//    (a repeated key keeps one place), and every key and every value is a
//    piece of the input.

#include "fuzzcheck.h"

#include "desktopentries.h"

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QString *desktopFile = nullptr;

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r')
        || c == QLatin1Char('\n');
}

bool hasOuterBlank(const QString &text)
{
    return !text.isEmpty() && (isBlank(text.front()) || isBlank(text.back()));
}

bool hasLineBreakOrNul(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))
        || text.contains(QChar(0));
}

QString asciiLower(QString text)
{
    for (QChar &c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return text;
}

QByteArray describe(const AppEntry &entry)
{
    QByteArray out;
    for (auto it = entry.cbegin(); it != entry.cend(); ++it)
        out += "  " + fuzzQuote(it.key()) + " = " + fuzzQuote(it.value().toString()) + "\n";
    return out.isEmpty() ? QByteArray("  (empty)\n") : out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzEnvironment();
    static QTemporaryDir dir;
    desktopFile = new QString(dir.filePath(QStringLiteral("fuzz.desktop")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));

    // A new file each time: truncating one that holds data makes ext4 write
    // it out to the disk on close, which would slow the run down to the disk.
    QFile::remove(*desktopFile);
    QFile file(*desktopFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();

    const AppEntry read = readDesktopFile(*desktopFile);
    const AppEntry parsed = parseDesktopEntry(bytes);
    FUZZ_CHECK(read == parsed,
               "file reader:\n" + describe(read) + "in-memory reader:\n" + describe(parsed));

    if (read.isEmpty())
        return 0;

    FUZZ_CHECK(bytes.toLower().contains("desktop entry"), describe(read));

    const bool utf8 = QString::fromUtf8(bytes).toUtf8() == bytes;
    QSet<QString> folded;
    for (auto it = read.cbegin(); it != read.cend(); ++it) {
        const QString key = it.key();
        const QString value = it.value().toString();
        const QByteArray pair = fuzzQuote(key) + " = " + fuzzQuote(value);
        FUZZ_CHECK(it.value().userType() == QMetaType::QString, pair);
        FUZZ_CHECK(!key.isEmpty(), pair);
        FUZZ_CHECK(!key.contains(QLatin1Char('=')), pair);
        FUZZ_CHECK(!hasLineBreakOrNul(key) && !hasLineBreakOrNul(value), pair);
        FUZZ_CHECK(!hasOuterBlank(key) && !hasOuterBlank(value), pair);
        if (utf8) {
            // Invalid UTF-8 may turn keys that differ into keys that differ
            // only in case ("\xb7" and the replacement character's bytes).
            FUZZ_CHECK(!folded.contains(asciiLower(key)), pair);
            folded.insert(asciiLower(key));
            FUZZ_CHECK(bytes.contains(key.toUtf8()), pair);
            FUZZ_CHECK(bytes.contains(value.toUtf8()), pair);
        }
    }
    return 0;
}
