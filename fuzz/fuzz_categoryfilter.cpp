// The filter: a small catalogue built from the input (category entries,
// tools with names, comments, generic names and keywords, near misses of the
// category mark, shared and repeated group names, the program's own entry,
// by name or by path) goes to CategoryListWidget::setEntries, then one or two
// filter texts to applyFilter, with a row made current in between.
// After every rebuild:
//  - no row is current, and the last announcement is the first row's
//    members (an empty list without rows);
//  - the rows are category entries, in catalogue order, each labelled with
//    its name, each member a tool of the catalogue, not the program's own
//    entry, filed under the row's group;
//  - the rows and their members are exactly those of a model of the rule
//    spelled out here on its own: text compared with letters decomposed one
//    at a time, case-folded, the marks on Latin letters dropped; every word
//    of the query in the tool's caption (a name match) or each in it or
//    in one item of its generic name, comment or keywords (the localized
//    and the untranslated ones); a query of blanks only as typed, in the
//    name, ignoring case.  A row stays for its label, with all its tools,
//    or for a matching tool; members found by name come first, then the
//    others found, then the rest, each in catalogue order;
//  - the tools shown are counted once each.

#include "fuzzcheck.h"

#include "appentry.h"
#include "categorylistwidget.h"
#include "localekeys.h"

#include <QApplication>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariantList>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

namespace {

CategoryListWidget *list = nullptr;
QVariantList *announced = nullptr;
int announcements = 0;
QString *nameKey = nullptr;
QString *localeSuffix = nullptr; // "[C]" and the like

const QString Mark = QStringLiteral("X-SuSE-YaST");

// Letters whose case folding is not plain ASCII, accented letters composed
// and decomposed, marks on other scripts, a ligature, and blanks, so that
// folding and splitting have something to get wrong.
const ushort NameAlphabet[] = {'a', 'A', 'b', 'B', 'k', 'K', ' ', 'i', 'I', 0x0130, 0x0131, 0x00df,
                               0x1e9e, 0x00e9, 0x00c9, 0x03c3, 0x03a3, 0x03c2, 0x212a, ';', '%',
                               'e', 's', 'S', 'f', 0x0301, 0xfb01, 0x0438, 0x0439, 0x0306, 0x0637,
                               0x0650, 0x6253, 0x00a0};

const char *const MarkValues[] = {"X-SuSE-YaST", "X-SuSE-YaST", "GNOME;X-SuSE-YaST", "X-SuSE-YaST;KDE",
                                  "x-suse-yast", " X-SuSE-YaST", "X-SuSE-YaST ", "Settings", ""};
const char *const GroupValues[] = {"Hardware", "Network", "hardware", "Hardware;Network",
                                   "Hardware;Hardware", "Network;", ";", "", "Hardware;"};
const char *const ExecValues[] = {"tool", "zempanel", "zempanel --help", "/usr/bin/zempanel", " zempanel", ""};
const char *const IconValues[] = {"application-x-deb", "preferences-system", "", "no-such-icon-anywhere"};

template<size_t N>
QString pick(FuzzedDataProvider &input, const char *const (&values)[N])
{
    return QString::fromUtf8(values[input.ConsumeIntegralInRange<size_t>(0, N - 1)]);
}

QString nameText(FuzzedDataProvider &input, size_t maxLength)
{
    const std::string bytes = input.ConsumeRandomLengthString(maxLength);
    // Empty, not null, as the desktop-file reader gives an empty value.
    QString text = QLatin1String("");
    for (const char b : bytes)
        text += QChar(NameAlphabet[uchar(b) % (sizeof NameAlphabet / sizeof NameAlphabet[0])]);
    return text;
}

AppEntry generatedEntry(FuzzedDataProvider &input)
{
    AppEntry entry;
    const uint8_t present = input.ConsumeIntegral<uint8_t>();
    if (present & 1)
        entry.insert(QStringLiteral("OnlyShowIn"), pick(input, MarkValues));
    if (present & 2)
        entry.insert(QStringLiteral("Categories"), pick(input, MarkValues));
    if (present & 4)
        entry.insert(QStringLiteral("Name"), nameText(input, 6));
    if (present & 8)
        entry.insert(*nameKey, nameText(input, 6));
    if (present & 16)
        entry.insert(QStringLiteral("X-SuSE-YaST-Group"), pick(input, GroupValues));
    if (present & 32)
        entry.insert(QStringLiteral("Exec"), pick(input, ExecValues));
    if (present & 64)
        entry.insert(QStringLiteral("Icon"), pick(input, IconValues));
    if (present & 128)
        entry.insert(QStringLiteral("Comment"), nameText(input, 4));
    // What a tool says about itself, untranslated, localized, or localized
    // as empty.
    const uint16_t more = input.ConsumeIntegral<uint16_t>();
    int bit = 0;
    for (const char *key : {"Comment", "GenericName", "Keywords"}) {
        if (more >> bit++ & 1)
            entry.insert(QLatin1String(key), nameText(input, 6));
        if (more >> bit++ & 1)
            entry.insert(QLatin1String(key) + *localeSuffix, nameText(input, 6));
        else if (more >> bit & 1)
            entry.insert(QLatin1String(key) + *localeSuffix, QLatin1String(""));
        ++bit;
    }
    return entry;
}

bool isCategory(const AppEntry &entry)
{
    return entry.value(QStringLiteral("OnlyShowIn")).toString().split(QLatin1Char(';')).contains(Mark)
        && entry.value(QStringLiteral("Categories")).toString().split(QLatin1Char(';')).contains(Mark);
}

// A category's label: its localized name even when empty.
QString nameOf(const AppEntry &entry)
{
    const QVariant localized = entry.value(*nameKey);
    return localized.isNull() ? entry.value(QStringLiteral("Name")).toString() : localized.toString();
}

// A tool's caption, which the filter matches: an empty localized name is
// passed over.
QString captionOf(const AppEntry &entry)
{
    const QString localized = entry.value(*nameKey).toString();
    return localized.isEmpty() ? entry.value(QStringLiteral("Name")).toString() : localized;
}

// This program's own entry: its command's first word names it.
bool isOwn(const AppEntry &entry)
{
    const QString program = entry.value(QStringLiteral("Exec")).toString().trimmed().section(QLatin1Char(' '), 0, 0);
    return program.section(QLatin1Char('/'), -1) == QLatin1String("zempanel");
}

// A character's compatibility decomposition, one mapping at a time.
void decompose(QString &out, uint c)
{
    const QString mapping = QChar::decomposition(c);
    if (mapping.isEmpty()) {
        out += QString::fromUcs4(&c, 1);
        return;
    }
    for (const uint part : mapping.toUcs4())
        decompose(out, part);
}

QString fold(const QString &text)
{
    QString decomposed;
    for (const uint c : text.toUcs4())
        decompose(decomposed, c);
    QString out;
    uint base = 0;
    for (const uint c : decomposed.toUcs4()) {
        const bool mark = QChar::isMark(c);
        if (!mark)
            base = c;
        if (mark && QChar::script(base) == QChar::Script_Latin)
            continue;
        const uint f = QChar::toCaseFolded(c);
        out += f == 0xdf ? QStringLiteral("ss") : QString::fromUcs4(&f, 1);
    }
    return out.normalized(QString::NormalizationForm_C);
}

QStringList wordsOf(const QString &filter)
{
    QStringList words;
    QString word;
    for (const QChar c : fold(filter) + QLatin1Char(' ')) {
        if (!c.isSpace()) {
            word += c;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    return words;
}

bool blanksOnly(const QString &filter)
{
    return !filter.isEmpty() && wordsOf(filter).isEmpty();
}

// A row's label: every word in it.
bool matches(const QString &label, const QString &filter)
{
    if (filter.isEmpty())
        return true;
    if (blanksOnly(filter))
        return label.contains(filter, Qt::CaseInsensitive);
    const QString folded = fold(label);
    for (const QString &word : wordsOf(filter)) {
        if (!folded.contains(word))
            return false;
    }
    return true;
}

// The localized value when the entry has a non-empty one, else the plain one.
QString valueOf(const AppEntry &entry, const QString &key)
{
    const QString localized = entry.value(key + *localeSuffix).toString();
    return localized.isEmpty() ? entry.value(key).toString() : localized;
}

enum Rank { ByName, ByAbout, Unmatched };

Rank rankOf(const AppEntry &tool, const QString &filter)
{
    const QString name = captionOf(tool);
    if (filter.isEmpty() || matches(name, filter))
        return ByName;
    if (blanksOnly(filter))
        return Unmatched;
    QStringList items{fold(valueOf(tool, QStringLiteral("GenericName"))),
                      fold(valueOf(tool, QStringLiteral("Comment")))};
    for (const QString &keywords : {valueOf(tool, QStringLiteral("Keywords")), tool.value(QStringLiteral("Keywords")).toString()}) {
        for (const QString &item : keywords.split(QLatin1Char(';')))
            items << fold(item);
    }
    const QString folded = fold(name);
    for (const QString &word : wordsOf(filter)) {
        bool found = folded.contains(word);
        for (const QString &item : items)
            found = found || item.contains(word);
        if (!found)
            return Unmatched;
    }
    return ByAbout;
}

QByteArray describe(const AppEntryList &catalogue, const QString &filter)
{
    QByteArray out = "filter " + fuzzQuote(filter) + "\ncatalogue:\n";
    for (const AppEntry &entry : catalogue) {
        out += " {";
        for (auto it = entry.cbegin(); it != entry.cend(); ++it)
            out += " " + fuzzQuote(it.key()) + "=" + fuzzQuote(it.value().toString());
        out += " }\n";
    }
    out += "rows:\n";
    for (int r = 0; r < list->count(); ++r) {
        out += " " + fuzzQuote(list->item(r)->text()) + ":";
        for (const QVariant &member : list->item(r)->data(Qt::UserRole + 1).toList())
            out += " " + fuzzQuote(nameOf(member.toMap()));
        out += "\n";
    }
    return out;
}

// The rows as the rule makes them: each category entry's members, by rank.
struct ModelRow
{
    AppEntry category;
    QVector<int> members; // catalogue positions
};

QVector<ModelRow> model(const AppEntryList &catalogue, const QString &filter)
{
    QVector<ModelRow> rows;
    QHash<QString, int> owner; // a later category of a group takes its tools
    for (const AppEntry &entry : catalogue) {
        if (isCategory(entry)) {
            owner.insert(entry.value(QStringLiteral("X-SuSE-YaST-Group")).toString(), rows.size());
            rows.append(ModelRow{entry, {}});
        }
    }
    QVector<QVector<int>> byRank[3];
    for (auto &ranked : byRank)
        ranked.resize(rows.size());
    for (int i = 0; i < catalogue.size(); ++i) {
        const AppEntry &entry = catalogue.at(i);
        if (isCategory(entry) || isOwn(entry))
            continue;
        const Rank rank = rankOf(entry, filter);
        for (const QString &group : entry.value(QStringLiteral("X-SuSE-YaST-Group")).toString().split(QLatin1Char(';'))) {
            if (owner.contains(group))
                byRank[rank][owner.value(group)].append(i);
        }
    }
    QVector<ModelRow> kept;
    for (int r = 0; r < rows.size(); ++r) {
        const bool byLabel = !filter.isEmpty() && matches(nameOf(rows.at(r).category), filter);
        ModelRow row = rows.at(r);
        row.members = byRank[ByName].at(r) + byRank[ByAbout].at(r);
        if (byLabel)
            row.members += byRank[Unmatched].at(r);
        if (filter.isEmpty() || byLabel || !row.members.isEmpty())
            kept.append(row);
    }
    return kept;
}

void checkRebuild(const AppEntryList &catalogue, const QString &filter, int announcementsBefore)
{
    const QByteArray context = describe(catalogue, filter);

    FUZZ_CHECK(list->currentItem() == nullptr && list->currentRow() == -1, context);
    FUZZ_CHECK(announcements > announcementsBefore, context);
    const QVariantList first = list->count() > 0 ? list->item(0)->data(Qt::UserRole + 1).toList() : QVariantList();
    FUZZ_CHECK(*announced == first, context);

    int next = 0; // catalogue position after the previous row's entry
    for (int r = 0; r < list->count(); ++r) {
        const QListWidgetItem *row = list->item(r);
        const AppEntry category = row->data(Qt::UserRole).toMap();
        while (next < catalogue.size() && !(isCategory(catalogue.at(next)) && catalogue.at(next) == category))
            ++next;
        FUZZ_CHECK(next < catalogue.size(), context + "row " + QByteArray::number(r) + " is out of catalogue order");
        ++next;
        FUZZ_CHECK(row->text() == nameOf(category), context);

        const QString group = category.value(QStringLiteral("X-SuSE-YaST-Group")).toString();
        for (const QVariant &value : row->data(Qt::UserRole + 1).toList()) {
            const AppEntry member = value.toMap();
            FUZZ_CHECK(!isCategory(member) && catalogue.contains(member), context);
            FUZZ_CHECK(!isOwn(member), context);
            FUZZ_CHECK(member.value(QStringLiteral("X-SuSE-YaST-Group")).toString().split(QLatin1Char(';')).contains(group),
                       context);
        }
    }

    const QVector<ModelRow> expected = model(catalogue, filter);
    FUZZ_CHECK(list->count() == expected.size(), context + "the rule keeps " + QByteArray::number(expected.size())
                                                     + " rows");
    QSet<int> shown;
    for (int r = 0; r < expected.size(); ++r) {
        const QListWidgetItem *row = list->item(r);
        FUZZ_CHECK(row->data(Qt::UserRole).toMap() == expected.at(r).category,
                   context + "row " + QByteArray::number(r) + " is not the rule's");
        const QVariantList members = row->data(Qt::UserRole + 1).toList();
        QByteArray want = "row " + QByteArray::number(r) + " should hold:";
        for (const int i : expected.at(r).members)
            want += " " + fuzzQuote(nameOf(catalogue.at(i)));
        FUZZ_CHECK(members.size() == expected.at(r).members.size(), context + want);
        for (int m = 0; m < members.size(); ++m) {
            const int i = expected.at(r).members.at(m);
            FUZZ_CHECK(members.at(m).toMap() == catalogue.at(i), context + want);
            // One tool filed under two rows is one; two copies of an entry are two icons.
            shown.insert(i);
        }
    }
    if (!filter.isEmpty())
        FUZZ_CHECK(list->shownTools() == shown.size(),
                   context + "shown tools: " + QByteArray::number(list->shownTools()) + ", not "
                       + QByteArray::number(shown.size()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzEnvironment();
    // Kept until the process ends, like the widget: destroying the
    // application object is not what is being tested.
    new QApplication(*argc, *argv);
    nameKey = new QString(LocalizedKey(QStringLiteral("Name"), LocaleKeys::system()).mostSpecific());
    localeSuffix = new QString(nameKey->mid(4));
    announced = new QVariantList;
    list = new CategoryListWidget(nullptr);
    QObject::connect(list, &CategoryListWidget::currentCategoryChanged, [](const QVariantList &data) {
        *announced = data;
        ++announcements;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    AppEntryList catalogue;
    const int entries = input.ConsumeIntegralInRange(0, 12);
    for (int i = 0; i < entries; ++i) {
        // Now and then an entry twice: the catalogue allows duplicates.
        if (!catalogue.isEmpty() && input.ConsumeIntegralInRange(0, 7) == 0)
            catalogue << catalogue.at(input.ConsumeIntegralInRange(0, catalogue.size() - 1));
        else
            catalogue << generatedEntry(input);
    }

    int before = announcements;
    list->setEntries(catalogue);
    checkRebuild(catalogue, QString(), before);

    const QString filter = nameText(input, 3);
    before = announcements;
    list->applyFilter(filter);
    checkRebuild(catalogue, filter, before);

    if (list->count() > 0 && input.ConsumeBool()) {
        list->setCurrentRow(input.ConsumeIntegralInRange(0, list->count() - 1));
        const QString second = nameText(input, 3);
        before = announcements;
        list->applyFilter(second);
        checkRebuild(catalogue, second, before);
    }
    return 0;
}
