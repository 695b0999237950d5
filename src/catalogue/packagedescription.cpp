#include "packagedescription.h"

#include <QByteArray>
#include <QFile>
#include <QSet>

#include <cstring>

namespace {

// The fields of one paragraph of the database that tell a description:
// each the first line of its field, trimmed; null when it has none.
struct Paragraph
{
    QByteArray package, architecture, status, description;

    // Takes `line` when it starts one of the fields, and the field is not
    // yet set: the first one counts.
    void take(const QByteArray &line)
    {
        for (auto [field, value] : {std::pair<const char *, QByteArray *>{"Package:", &package},
                                    {"Architecture:", &architecture},
                                    {"Status:", &status},
                                    {"Description:", &description}}) {
            if (value->isNull() && line.startsWith(field)) {
                // A deep copy: `line` may point into a buffer that is reused.
                *value = QByteArray(line.constData() + qstrlen(field), line.size() - int(qstrlen(field))).trimmed();
                return;
            }
        }
    }

    // "install ok installed", "install ok unpacked", ...: the last word
    // says whether the package's files are there.
    bool installed() const
    {
        const QByteArray state = status.split(' ').value(2);
        return !state.isEmpty() && state != "not-installed" && state != "config-files";
    }
};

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

    // One pass, a line at a time (the database is megabytes): paragraphs
    // are separated by an empty line.
    auto finish = [&](const Paragraph &p) {
        if (p.package.isEmpty() || p.description.isNull() || !p.installed())
            return;
        for (const QByteArray &name : {p.package, p.package + ':' + p.architecture}) {
            const QString key = QString::fromUtf8(name);
            if (wanted.contains(name) && !found.contains(key))
                found.insert(key, QString::fromUtf8(p.description));
        }
    };
    // Read in blocks and split into lines in place, without a copy of each.
    Paragraph paragraph;
    QByteArray block;
    for (;;) {
        const QByteArray more = file.read(1 << 16);
        block += more;
        int start = 0;
        for (int end; (end = block.indexOf('\n', start)) >= 0 || (more.isEmpty() && start < block.size()); start = end + 1) {
            if (end < 0)
                end = block.size(); // the last line, without a line break
            if (end == start) {
                finish(paragraph);
                paragraph = Paragraph();
            } else if (block.at(start) && strchr("PASD", block.at(start))) {
                paragraph.take(QByteArray::fromRawData(block.constData() + start, end - start));
            }
        }
        block.remove(0, start);
        if (more.isEmpty())
            break;
    }
    finish(paragraph);
    return found;
}

QString packageDescription(const QString &package, const QString &status)
{
    return packageDescriptions({package}, status).value(package);
}
