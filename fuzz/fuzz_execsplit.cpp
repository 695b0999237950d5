// Field-code expansion followed by the launch path's argument splitting,
// without starting anything: a generated Exec value decoded as the launch
// decodes it (CommandLine::fromExec), ZemUIDesktopEntry::expandExecFormatString
// with generated values, then QProcess::splitCommand (what
// QProcess::startDetached(QString) does with the line).
//
// The expansion promises that putting the values in is the same as putting
// them into the split arguments: a code that stands outside quotes becomes
// its value as an argument of its own (or glued to the text around it), a
// list code one argument per element when the separator is a blank, a code
// inside a quoted section becomes part of that argument, a code with no value
// leaves nothing (no empty argument), and the rest of the line means what it
// meant.  The check builds that expectation with QProcess's own splitting:
// every code of the line is replaced by a marker character, the marked line
// is expanded with nothing to put in (which leaves the markers as they are)
// and split, and the markers are replaced in the split arguments.  Also: a
// line without "%" comes back unchanged, and the deprecated codes' values
// are never used.
//
// Separators other than a blank are generated too, except the double quote,
// which no caller passes and which would open a quoted section of its own.

#include "fuzzcheck.h"

#include "commandline.h"
#include "zemuidesktopentry.h"

#include <QProcess>
#include <QStringList>
#include <QVector>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

namespace {

// Markers stand for the codes of the line; generated text never holds them.
constexpr ushort MarkerBase = 0xe000;
constexpr ushort MarkerEnd = 0xf8ff;

// Characters that matter to the expansion and the splitting, to make
// interesting lines likely.
const ushort Alphabet[] = {'"', '"', '"', '%', '%', ' ', ' ', 'f', 'F', 'u', 'U', 'i', 'c', 'k',
                           'd', 'D', 'n', 'N', 'v', 'm', 'x', 'a', 'b', '\t', '\\', '\'', '~', '=',
                           0x00a0, 0x00e9, 0x2028};

QString generatedText(FuzzedDataProvider &input, bool fromAlphabet, size_t maxLength)
{
    const std::string bytes = input.ConsumeRandomLengthString(maxLength);
    QString text;
    if (fromAlphabet) {
        for (const char b : bytes)
            text += QChar(Alphabet[uchar(b) % (sizeof Alphabet / sizeof Alphabet[0])]);
    } else {
        text = QString::fromUtf8(bytes.data(), int(bytes.size()));
    }
    for (QChar &c : text) {
        if (c.unicode() >= MarkerBase && c.unicode() <= MarkerEnd)
            c = QLatin1Char('?');
    }
    return text;
}

QStringList generatedList(FuzzedDataProvider &input, bool fromAlphabet)
{
    QStringList list;
    const int n = input.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < n; ++i)
        list << generatedText(input, fromAlphabet, 16);
    return list;
}

struct Values
{
    QString file, url, icon, name, location;
    QStringList files, urls;
    QChar separator;
};

QStringList nonEmpty(const QStringList &list)
{
    QStringList out;
    for (const QString &s : list) {
        if (!s.isEmpty())
            out << s;
    }
    return out;
}

// What the code letter stands for: the pieces that the separator joins (or,
// outside quotes with a blank separator, that become arguments of their own).
QStringList piecesFor(QChar code, const Values &v)
{
    switch (code.unicode()) {
    case 'f':
        return nonEmpty(QStringList(v.file));
    case 'u':
        return nonEmpty(QStringList(v.url.isEmpty() ? v.file : v.url));
    case 'c':
        return nonEmpty(QStringList(v.name));
    case 'k':
        return nonEmpty(QStringList(v.location));
    case 'F':
        return nonEmpty(v.files);
    case 'U':
        return nonEmpty(v.urls.isEmpty() ? v.files : v.urls);
    case 'i':
        return v.icon.isEmpty() ? QStringList() : QStringList{QStringLiteral("--icon"), v.icon};
    default: // d D n N v m: deprecated, nothing
        return QStringList();
    }
}

bool isCode(QChar c)
{
    return QStringLiteral("fFuUickdDnNvm").contains(c);
}

// The arguments the expanded line has to split into.  false when the line
// holds more codes than there are markers.
bool expectedArguments(const QString &exec, const Values &v, QStringList *expected)
{
    QString marked;
    QVector<QStringList> pieces;
    const int size = exec.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = exec.at(i);
        if (c != QLatin1Char('%') || i + 1 >= size) {
            marked += c;
        } else if (exec.at(i + 1) == QLatin1Char('%')) {
            marked += QLatin1String("%%"); // the expansion below makes it one
            ++i;
        } else if (isCode(exec.at(i + 1))) {
            if (MarkerBase + pieces.size() > MarkerEnd)
                return false;
            marked += QChar(ushort(MarkerBase + pieces.size()));
            pieces.append(piecesFor(exec.at(i + 1), v));
            ++i;
        } else {
            marked += c; // not a code: the "%" stays, the next character is read as usual
        }
    }

    // The line as it means itself: "%%" made one.
    const QString line = ZemUIDesktopEntry::expandExecFormatString(
        marked, QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
        QStringList(), QStringList(), QStringList(), QStringList(), QString(), ' ');

    // Which markers stand inside a quoted section: there a blank next to
    // the marker stays inside the argument.
    QString doubled;
    for (const QChar c : line) {
        if (c.unicode() >= MarkerBase && c.unicode() <= MarkerEnd)
            doubled += QString(c) + QLatin1Char(' ') + c;
        else
            doubled += c;
    }
    QVector<bool> quoted(pieces.size(), false);
    for (const QString &arg : QProcess::splitCommand(doubled)) {
        for (int k = 0; k < pieces.size(); ++k) {
            const QChar m(ushort(MarkerBase + k));
            if (arg.contains(QString(m) + QLatin1Char(' ') + m))
                quoted[k] = true;
        }
    }

    const bool blankSeparator = v.separator.isSpace();
    expected->clear();
    for (const QString &arg : QProcess::splitCommand(line)) {
        QString current;
        for (const QChar c : arg) {
            if (c.unicode() < MarkerBase || c.unicode() > MarkerEnd) {
                current += c;
                continue;
            }
            const int k = c.unicode() - MarkerBase;
            const QStringList &p = pieces.at(k);
            if (quoted.at(k) || !blankSeparator) {
                current += p.join(v.separator);
                continue;
            }
            for (int j = 0; j < p.size(); ++j) {
                if (j > 0) {
                    if (!current.isEmpty())
                        *expected << current;
                    current.clear();
                }
                current += p.at(j);
            }
        }
        if (!current.isEmpty())
            *expected << current;
    }
    return true;
}

QByteArray quoteList(const QStringList &list)
{
    QByteArray out = "[";
    for (const QString &s : list)
        out += (out.size() > 1 ? ", " : "") + fuzzQuote(s);
    return out + "]";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const uint8_t mode = input.ConsumeIntegral<uint8_t>();
    const bool fromAlphabet = mode & 1;
    // What the launch path passes: nothing but the line and a blank.
    const bool launchPath = mode & 2;

    Values v;
    v.separator = QLatin1Char(' ');
    if (mode & 4) {
        const char c = input.ConsumeIntegral<char>();
        if (c != '"')
            v.separator = QLatin1Char(c);
    }
    const QString exec = CommandLine::fromExec(generatedText(input, fromAlphabet, 256));
    QString deprecated;
    QStringList deprecatedList;
    if (!launchPath) {
        v.file = generatedText(input, fromAlphabet, 24);
        v.url = generatedText(input, fromAlphabet, 24);
        v.icon = generatedText(input, fromAlphabet, 24);
        v.name = generatedText(input, fromAlphabet, 24);
        v.location = generatedText(input, fromAlphabet, 24);
        v.files = generatedList(input, fromAlphabet);
        v.urls = generatedList(input, fromAlphabet);
        deprecated = generatedText(input, fromAlphabet, 8);
        deprecatedList = generatedList(input, fromAlphabet);
    }

    const QString expanded = ZemUIDesktopEntry::expandExecFormatString(
        exec, v.file, v.url, deprecated, deprecated, v.icon, v.name, v.location, deprecated,
        v.files, v.urls, deprecatedList, deprecatedList, deprecated, char(v.separator.unicode()));
    const QString withoutDeprecated = ZemUIDesktopEntry::expandExecFormatString(
        exec, v.file, v.url, QString(), QString(), v.icon, v.name, v.location, QString(),
        v.files, v.urls, QStringList(), QStringList(), QString(), char(v.separator.unicode()));

    const QByteArray context = "line " + fuzzQuote(exec) + "\nexpanded " + fuzzQuote(expanded)
                               + "\nseparator " + fuzzQuote(QString(v.separator)) + "\nvalues "
                               + quoteList(QStringList{v.file, v.url, v.icon, v.name, v.location})
                               + " files " + quoteList(v.files) + " urls " + quoteList(v.urls);

    FUZZ_CHECK(expanded == withoutDeprecated, context);
    if (!exec.contains(QLatin1Char('%')))
        FUZZ_CHECK(expanded == exec, context);

    QStringList expected;
    if (!expectedArguments(exec, v, &expected))
        return 0;
    const QStringList actual = QProcess::splitCommand(expanded);
    FUZZ_CHECK(actual == expected,
               context + "\nsplit    " + quoteList(actual) + "\nexpected " + quoteList(expected));
    return 0;
}
