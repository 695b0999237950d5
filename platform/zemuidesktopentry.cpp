#include "zemuidesktopentry.h"

namespace {

const QChar Quote(QLatin1Char('"'));

// How QProcess::startDetached(QString) reads a run of n double quotes: every
// three in a row give one literal quote, and a single one left over opens or
// closes a quoted section; two left over do nothing at all.
bool runToggles(int n)
{
    return n % 3 == 1;
}

int trailingQuotes(const QString &text)
{
    int n = 0;
    for (int i = text.size() - 1; i >= 0 && text.at(i) == Quote; --i)
        ++n;
    return n;
}

int leadingQuotes(const QString &text)
{
    int n = 0;
    while (n < text.size() && text.at(n) == Quote)
        ++n;
    return n;
}

// Appends `text` to `result`.  Two runs of quotes that meet are read as one
// run, which changes their meaning when one of them is a "" that does
// nothing: """ would become a literal quote.  Such a "" is dropped first;
// the line means the same without it.
void appendText(QString &result, const QString &text)
{
    const int before = trailingQuotes(result) % 3;
    int skip = 0;
    if (before != 0) {
        const int after = leadingQuotes(text) % 3;
        if (after != 0 && before + after >= 3) {
            if (before == 2)
                result.chop(2);
            if (after == 2)
                skip = 2;
        }
    }
    result += QStringView(text).mid(skip);
}

bool hasBlankOrQuote(const QString &value)
{
    for (const QChar c : value) {
        if (c.isSpace() || c == Quote)
            return true;
    }
    return false;
}

// One value as it is put in.  Inside a quoted section blanks are already
// kept, so only the quotes need escaping; outside one, a value with blanks or
// quotes is enclosed in quotes of its own.
QString quotedValue(const QString &value, bool inQuote)
{
    QString escaped = value;
    escaped.replace(Quote, QLatin1String("\"\"\""));
    if (inQuote || !hasBlankOrQuote(value))
        return escaped;
    return Quote + escaped + Quote;
}

// Several values, each quoted as above, joined by the separator.
QString quotedValues(const QStringList &values, bool inQuote, QChar separator)
{
    QString result;
    for (const QString &value : values) {
        if (value.isEmpty())
            continue;
        if (!result.isEmpty())
            result += separator;
        result += quotedValue(value, inQuote);
    }
    return result;
}

// The escapes of a string value of a desktop file: \s \n \t \r and \\.
// Any other backslash is kept, for the quoting rules to read.
QString decodeStringEscapes(const QString &value)
{
    if (!value.contains(QLatin1Char('\\')))
        return value;
    QString result;
    result.reserve(value.size());
    const int size = value.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\') || i + 1 >= size) {
            result += c;
            continue;
        }
        switch (value.at(i + 1).unicode()) {
        case 's': result += QLatin1Char(' '); break;
        case 'n': result += QLatin1Char('\n'); break;
        case 't': result += QLatin1Char('\t'); break;
        case 'r': result += QLatin1Char('\r'); break;
        case '\\': result += QLatin1Char('\\'); break;
        default: result += c; continue;
        }
        ++i;
    }
    return result;
}

// The characters a backslash escapes inside a quoted argument of Exec.
bool isQuotedEscape(QChar c)
{
    return c == Quote || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\');
}

} // namespace

QString ZemUIDesktopEntry::expandExecFormatString(const QString &line,
                                                  const QString &file,
                                                  const QString &url,
                                                  const QString &directory,
                                                  const QString &fileName,
                                                  const QString &icon,
                                                  const QString &name,
                                                  const QString &location,
                                                  const QString &device,
                                                  const QStringList &files,
                                                  const QStringList &urls,
                                                  const QStringList &directories,
                                                  const QStringList &fileNames,
                                                  const QString &miniIcon,
                                                  char separator)
{
    // The deprecated codes are dropped whatever is passed for them.
    Q_UNUSED(directory)
    Q_UNUSED(fileName)
    Q_UNUSED(device)
    Q_UNUSED(directories)
    Q_UNUSED(fileNames)
    Q_UNUSED(miniIcon)

    const QChar sep = QLatin1Char(separator);
    // The line as its desktop file means it: the string escapes first, then
    // those of quoted arguments below, where \" stands for a quote of the
    // argument and the splitting's own word for one is three quotes.
    const QString exec = decodeStringEscapes(line);
    QString result;
    result.reserve(exec.size());
    // Whether QProcess is inside a quoted section at this point of the line.
    // Only the line's own quotes count: what is put in is balanced.
    bool inQuote = false;

    const int size = exec.size();
    int i = 0;
    while (i < size) {
        const QChar c = exec.at(i);

        if (c == QLatin1Char('\\') && inQuote && i + 1 < size && isQuotedEscape(exec.at(i + 1))) {
            if (exec.at(i + 1) == Quote)
                appendText(result, QString(3, Quote));
            else
                result += exec.at(i + 1);
            i += 2;
            continue;
        }

        if (c == Quote) {
            int n = 0;
            while (i + n < size && exec.at(i + n) == Quote)
                ++n;
            appendText(result, QString(n, Quote));
            if (runToggles(n))
                inQuote = !inQuote;
            i += n;
            continue;
        }

        if (c != QLatin1Char('%') || i + 1 >= size) {
            // Ordinary text, and a lone percent sign at the very end.
            result += c;
            ++i;
            continue;
        }

        QString insert;
        switch (exec.at(i + 1).unicode()) {
        case '%':
            insert = QStringLiteral("%");
            break;
        case 'f':
            insert = quotedValue(file, inQuote);
            break;
        case 'F':
            insert = quotedValues(files, inQuote, sep);
            break;
        case 'u':
            insert = quotedValue(url.isEmpty() ? file : url, inQuote);
            break;
        case 'U':
            insert = quotedValues(urls.isEmpty() ? files : urls, inQuote, sep);
            break;
        case 'i':
            if (!icon.isEmpty())
                insert = QLatin1String("--icon") + sep + quotedValue(icon, inQuote);
            break;
        case 'c':
            insert = quotedValue(name, inQuote);
            break;
        case 'k':
            insert = quotedValue(location, inQuote);
            break;
        case 'd':
        case 'D':
        case 'n':
        case 'N':
        case 'v':
        case 'm':
            break;
        default:
            // Not a field code: the percent sign stays, and the character
            // after it is read as ordinary text (or as a quote) next time.
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        appendText(result, insert);
        i += 2;
    }
    return result;
}
