#include "packagedescription.h"

#include <QByteArray>
#include <QFile>

namespace {

// The value of `field` in the paragraph `stanza` (which begins with a line
// of its own), up to the end of its first line; null when it has none.
QByteArray fieldOf(const QByteArray &stanza, const QByteArray &field)
{
    const QByteArray key = '\n' + field + ':';
    const int at = stanza.indexOf(key);
    if (at < 0)
        return QByteArray();
    const int start = at + key.size();
    int end = stanza.indexOf('\n', start);
    if (end < 0)
        end = stanza.size();
    return stanza.mid(start, end - start).trimmed();
}

} // namespace

QString packageDescription(const QString &package, const QString &status)
{
    QFile file(status);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Paragraphs are separated by an empty line; each one is searched with
    // a line break before its first field.
    const QByteArray text = '\n' + file.readAll();
    const int colon = package.indexOf(QLatin1Char(':'));
    const QByteArray name = package.left(colon).toUtf8();
    const QByteArray architecture = colon < 0 ? QByteArray() : package.mid(colon + 1).toUtf8();
    const QByteArray key = "\nPackage: " + name + '\n';

    for (int at = text.indexOf(key); at >= 0; at = text.indexOf(key, at + 1)) {
        int end = text.indexOf("\n\n", at + 1);
        if (end < 0)
            end = text.size();
        int begin = text.lastIndexOf("\n\n", at);
        begin = begin < 0 ? 0 : begin + 1;
        const QByteArray stanza = text.mid(begin, end - begin + 1);
        if (!architecture.isEmpty() && fieldOf(stanza, "Architecture") != architecture)
            continue;
        // "install ok installed", "install ok unpacked", ...: the last word
        // says whether the package's files are there.
        const QByteArray state = fieldOf(stanza, "Status").split(' ').value(2);
        if (state.isEmpty() || state == "not-installed" || state == "config-files")
            continue;
        const QByteArray description = fieldOf(stanza, "Description");
        if (!description.isNull())
            return QString::fromUtf8(description);
    }
    return QString();
}
