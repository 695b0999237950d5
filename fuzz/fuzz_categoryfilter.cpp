// The filter: a small catalogue built from the input (category entries,
// tools, near misses of the category mark, shared and repeated group names,
// the program's own entry, by name or by path) goes to CategoryListWidget::setEntries, then one
// or two filter texts to applyFilter, with a row made current in between.
// After every rebuild:
//  - no row is current, and the last announcement is the first row's
//    members (an empty list without rows);
//  - the rows are category entries, in catalogue order; without a filter
//    there is one per category entry, with one every category entry whose
//    name matches keeps its row, and a row whose name does not match stays
//    only for a matching member;
//  - every member is a tool of the catalogue, not the program's own entry,
//    filed under the row's group, whose name (the localized one when
//    present) contains the filter text ignoring case; the members of a row
//    are in catalogue order;
//  - every such tool is listed, once for each of its group names that a
//    category entry has.

#include "fuzzcheck.h"

#include "appentry.h"
#include "categorylistwidget.h"
#include "localekeys.h"

#include <QApplication>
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

const QString Mark = QStringLiteral("X-SuSE-YaST");

// Letters whose case folding is not plain ASCII, and blanks, so that
// "contains, ignoring case" has something to get wrong.
const ushort NameAlphabet[] = {'a', 'A', 'b', 'B', 'k', 'K', ' ', 'i', 'I', 0x0130, 0x0131, 0x00df,
                               0x1e9e, 0x00e9, 0x00c9, 0x03c3, 0x03a3, 0x03c2, 0x212a, ';', '%'};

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
    return entry;
}

bool isCategory(const AppEntry &entry)
{
    return entry.value(QStringLiteral("OnlyShowIn")).toString().split(QLatin1Char(';')).contains(Mark)
        && entry.value(QStringLiteral("Categories")).toString().split(QLatin1Char(';')).contains(Mark);
}

QString nameOf(const AppEntry &entry)
{
    const QVariant localized = entry.value(*nameKey);
    return localized.isNull() ? entry.value(QStringLiteral("Name")).toString() : localized.toString();
}

// This program's own entry: its command's first word names it.
bool isOwn(const AppEntry &entry)
{
    const QString program = entry.value(QStringLiteral("Exec")).toString().trimmed().section(QLatin1Char(' '), 0, 0);
    return program.section(QLatin1Char('/'), -1) == QLatin1String("zempanel");
}

bool matches(const QString &name, const QString &filter)
{
    return filter.isEmpty() || name.contains(filter, Qt::CaseInsensitive);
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

void checkRebuild(const AppEntryList &catalogue, const QString &filter, int announcementsBefore)
{
    const QByteArray context = describe(catalogue, filter);

    FUZZ_CHECK(list->currentItem() == nullptr && list->currentRow() == -1, context);
    FUZZ_CHECK(announcements > announcementsBefore, context);
    const QVariantList first = list->count() > 0 ? list->item(0)->data(Qt::UserRole + 1).toList() : QVariantList();
    FUZZ_CHECK(*announced == first, context);

    int categoryEntries = 0;
    int matchingCategoryEntries = 0;
    for (const AppEntry &entry : catalogue) {
        if (isCategory(entry)) {
            ++categoryEntries;
            if (matches(nameOf(entry), filter))
                ++matchingCategoryEntries;
        }
    }

    int next = 0; // catalogue position after the previous row's entry
    int matchingRows = 0;
    for (int r = 0; r < list->count(); ++r) {
        const QListWidgetItem *row = list->item(r);
        const AppEntry category = row->data(Qt::UserRole).toMap();
        while (next < catalogue.size() && !(isCategory(catalogue.at(next)) && catalogue.at(next) == category))
            ++next;
        FUZZ_CHECK(next < catalogue.size(), context + "row " + QByteArray::number(r) + " is out of catalogue order");
        ++next;
        FUZZ_CHECK(row->text() == nameOf(category), context);
        if (matches(row->text(), filter))
            ++matchingRows;

        const QString group = category.value(QStringLiteral("X-SuSE-YaST-Group")).toString();
        const QVariantList members = row->data(Qt::UserRole + 1).toList();
        FUZZ_CHECK(filter.isEmpty() || !members.isEmpty() || matches(row->text(), filter), context);
        int at = 0; // a member may follow itself (a group named twice)
        for (const QVariant &value : members) {
            const AppEntry member = value.toMap();
            while (at < catalogue.size() && !(!isCategory(catalogue.at(at)) && catalogue.at(at) == member))
                ++at;
            FUZZ_CHECK(at < catalogue.size(), context + "a member of row " + QByteArray::number(r)
                                                  + " is out of catalogue order or no tool of it");
            FUZZ_CHECK(!isOwn(member), context);
            FUZZ_CHECK(member.value(QStringLiteral("X-SuSE-YaST-Group")).toString().split(QLatin1Char(';')).contains(group),
                       context);
            FUZZ_CHECK(matches(nameOf(member), filter), context);
        }
    }
    if (filter.isEmpty())
        FUZZ_CHECK(list->count() == categoryEntries, context);
    FUZZ_CHECK(matchingRows == matchingCategoryEntries, context);

    // Every tool whose name matches is listed once for each of its group
    // names that some category entry has.
    QStringList categoryGroups;
    for (const AppEntry &entry : catalogue) {
        if (isCategory(entry))
            categoryGroups << entry.value(QStringLiteral("X-SuSE-YaST-Group")).toString();
    }
    for (const AppEntry &entry : catalogue) {
        if (isCategory(entry) || isOwn(entry)
            || !matches(nameOf(entry), filter))
            continue;
        int copies = 0;
        for (const AppEntry &other : catalogue)
            copies += other == entry ? 1 : 0;
        int groups = 0;
        for (const QString &group : entry.value(QStringLiteral("X-SuSE-YaST-Group")).toString().split(QLatin1Char(';')))
            groups += categoryGroups.contains(group) ? 1 : 0;
        int listed = 0;
        for (int r = 0; r < list->count(); ++r) {
            for (const QVariant &member : list->item(r)->data(Qt::UserRole + 1).toList())
                listed += member.toMap() == entry ? 1 : 0;
        }
        FUZZ_CHECK(listed == copies * groups, context + "a matching tool is listed " + QByteArray::number(listed)
                                                  + " times, not " + QByteArray::number(copies * groups));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzEnvironment();
    // Kept until the process ends, like the widget: destroying the
    // application object is not what is being tested.
    new QApplication(*argc, *argv);
    nameKey = new QString(LocalizedKey(QStringLiteral("Name"), LocaleKeys::system()).mostSpecific());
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
