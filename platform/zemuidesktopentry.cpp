#include "zemuidesktopentry.h"

#include "commandline.h"

namespace {

const QChar Quote(QLatin1Char('"'));

// Several values, each quoted as one, joined by the separator.
QString quotedValues(const QStringList &values, bool inQuote, QChar separator)
{
    QString result;
    for (const QString &value : values) {
        if (value.isEmpty())
            continue;
        if (!result.isEmpty())
            result += separator;
        result += CommandLine::quoted(value, inQuote);
    }
    return result;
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
    const QString &exec = line;
    QString result;
    result.reserve(exec.size());
    // Whether QProcess is inside a quoted section at this point of the line.
    // Only the line's own quotes count: what is put in is balanced.
    bool inQuote = false;

    const int size = exec.size();
    int i = 0;
    while (i < size) {
        const QChar c = exec.at(i);

        if (c == Quote) {
            int n = 0;
            while (i + n < size && exec.at(i + n) == Quote)
                ++n;
            CommandLine::append(result, QString(n, Quote));
            if (CommandLine::runToggles(n))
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
            insert = CommandLine::quoted(file, inQuote);
            break;
        case 'F':
            insert = quotedValues(files, inQuote, sep);
            break;
        case 'u':
            insert = CommandLine::quoted(url.isEmpty() ? file : url, inQuote);
            break;
        case 'U':
            insert = quotedValues(urls.isEmpty() ? files : urls, inQuote, sep);
            break;
        case 'i':
            if (!icon.isEmpty())
                insert = QLatin1String("--icon") + sep + CommandLine::quoted(icon, inQuote);
            break;
        case 'c':
            insert = CommandLine::quoted(name, inQuote);
            break;
        case 'k':
            insert = CommandLine::quoted(location, inQuote);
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
        CommandLine::append(result, insert);
        i += 2;
    }
    return result;
}
