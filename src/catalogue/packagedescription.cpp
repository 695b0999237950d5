#include "packagedescription.h"

#include <QByteArray>
#include <QFile>
#include <QSet>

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

QHash<QString, QString> packageDescriptions(const QStringList &packages, const QString &status)
{
    QHash<QString, QString> found;
    if (packages.isEmpty())
        return found;
    QFile file(status);
    if (!file.open(QIODevice::ReadOnly))
        return found;
    QSet<QByteArray> wanted;
    for (const QString &package : packages)
        wanted.insert(package.toUtf8());

    // One pass over the paragraphs, which are separated by an empty line;
    // each one is searched with a line break before its first field.
    const QByteArray text = '\n' + file.readAll();
    for (int begin = 0; begin < text.size();) {
        int end = text.indexOf("\n\n", begin);
        if (end < 0)
            end = text.size();
        // Not copied: only looked at while `text` is there.
        const QByteArray stanza = QByteArray::fromRawData(text.constData() + begin, qMin(end + 1, text.size()) - begin);
        begin = end + 1;
        const QByteArray name = fieldOf(stanza, "Package");
        if (name.isEmpty())
            continue;
        const QByteArray qualified = name + ':' + fieldOf(stanza, "Architecture");
        const bool plain = wanted.contains(name) && !found.contains(QString::fromUtf8(name));
        const bool ofArchitecture = wanted.contains(qualified) && !found.contains(QString::fromUtf8(qualified));
        if (!plain && !ofArchitecture)
            continue;
        // "install ok installed", "install ok unpacked", ...: the last word
        // says whether the package's files are there.
        const QByteArray state = fieldOf(stanza, "Status").split(' ').value(2);
        if (state.isEmpty() || state == "not-installed" || state == "config-files")
            continue;
        const QByteArray description = fieldOf(stanza, "Description");
        if (description.isNull())
            continue;
        if (plain)
            found.insert(QString::fromUtf8(name), QString::fromUtf8(description));
        if (ofArchitecture)
            found.insert(QString::fromUtf8(qualified), QString::fromUtf8(description));
    }
    return found;
}

QString packageDescription(const QString &package, const QString &status)
{
    return packageDescriptions({package}, status).value(package);
}
