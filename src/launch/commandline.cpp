#include "commandline.h"

namespace {

const QChar Quote(QLatin1Char('"'));

// The length of the run of quotes at `i`.
int quotesAt(const QString &text, int i)
{
    int n = 0;
    while (i + n < text.size() && text.at(i + n) == Quote)
        ++n;
    return n;
}

int trailingQuotes(const QString &text)
{
    int n = 0;
    for (int i = text.size() - 1; i >= 0 && text.at(i) == Quote; --i)
        ++n;
    return n;
}

bool hasBlankOrQuote(const QString &value)
{
    for (const QChar c : value) {
        if (c.isSpace() || c == Quote)
            return true;
    }
    return false;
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

void CommandLine::append(QString &line, const QString &text)
{
    const int before = trailingQuotes(line) % 3;
    const int after = quotesAt(text, 0) % 3;
    int skip = 0;
    if (before != 0 && after != 0 && before + after >= 3) {
        if (before == 2)
            line.chop(2);
        if (after == 2)
            skip = 2;
    }
    line += QStringView(text).mid(skip);
}

QString CommandLine::quoted(const QString &value, bool inQuote)
{
    QString escaped = value;
    escaped.replace(Quote, QLatin1String("\"\"\""));
    if (inQuote || !hasBlankOrQuote(value))
        return escaped;
    return Quote + escaped + Quote;
}

QString CommandLine::quotedInExec(const QString &text)
{
    // Four backslashes are one: decoded once as a string, once as quoted.
    QString result = text;
    result.replace(QLatin1Char('\\'), QLatin1String("\\\\\\\\"));
    result.replace(QLatin1Char('%'), QLatin1String("%%"));
    return quoted(result, true);
}

QString CommandLine::fromExec(const QString &exec)
{
    // The string escapes first, then those of quoted arguments, where \"
    // stands for a quote of the argument and the splitting's own word for
    // one is three quotes.
    const QString line = decodeStringEscapes(exec);
    if (!line.contains(QLatin1Char('\\')))
        return line;
    QString result;
    result.reserve(line.size());
    bool inQuote = false;
    for (int i = 0; i < line.size();) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('\\') && inQuote && i + 1 < line.size() && isQuotedEscape(line.at(i + 1))) {
            if (line.at(i + 1) == Quote)
                append(result, QString(3, Quote));
            else
                result += line.at(i + 1);
            i += 2;
        } else if (const int n = quotesAt(line, i)) {
            append(result, QString(n, Quote));
            inQuote = inQuote != runToggles(n);
            i += n;
        } else {
            result += c;
            ++i;
        }
    }
    return result;
}

QString CommandLine::withHome(const QString &line, const QString &home)
{
    if (!line.contains(QLatin1Char('~')))
        return line;
    // "/home/John Smith" would be two arguments outside quotes.
    const QString inside = quoted(home, true);
    const QString outside = quoted(home, false);
    QString result;
    bool inQuote = false;
    for (int i = 0; i < line.size();) {
        if (const int n = quotesAt(line, i)) {
            append(result, QString(n, Quote));
            inQuote = inQuote != runToggles(n);
            i += n;
        } else if (line.at(i) == QLatin1Char('~')) {
            append(result, inQuote ? inside : outside);
            ++i;
        } else {
            result += line.at(i++);
        }
    }
    return result;
}
