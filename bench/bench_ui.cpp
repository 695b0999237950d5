// The work behind the window: the category list's rebuild, the entry list's
// rebuild, and the whole chain that one keystroke in the filter field sets
// off (text change -> category rows rebuilt -> first row's icons rebuilt).

#include "benchsupport.h"

#include "applicationlistwidget.h"
#include "categorylistwidget.h"
#include "desktopentries.h"
#include "mainwindow.h"
#include "packageentries.h"

#include <QCoreApplication>
#include <QHash>
#include <QLineEdit>
#include <QMap>
#include <QSharedPointer>
#include <QThread>

#include <string>

namespace {

using bench::Workload;

// Ordinary words, typed one letter after the other.
const char *const Words[] = {"network", "printer", "sound", "keyboard"};

AppEntryList catalogueOf(const Workload &w)
{
    static QHash<QString, AppEntryList> read;
    auto it = read.find(w.name);
    if (it == read.end()) {
        AppEntryList all = loadDesktopEntries(w.applications);
        all += loadPackageEntries(w.dpkgInfo);
        it = read.insert(w.name, all);
    }
    return *it;
}

// Lets the views lay out and paint what the last change left them, as the
// event loop does between two keystrokes.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void categoryRebuild(benchmark::State &state, const Workload &w, const QString &filter)
{
    QWidget window;
    CategoryListWidget *list = new CategoryListWidget(&window);
    window.resize(300, 700);
    window.show();
    list->setEntries(catalogueOf(w));
    settle();
    for (auto _ : state) {
        list->applyFilter(filter);
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    state.counters["rows"] = list->count();
}

// The catalogue handed to a new category list, as at start-up: what each
// entry shows and whether it is installed read once, then the first rebuild.
void categorySetEntries(benchmark::State &state, const Workload &w)
{
    const AppEntryList catalogue = catalogueOf(w);
    for (auto _ : state) {
        CategoryListWidget list(nullptr);
        list.setEntries(catalogue);
        state.PauseTiming();
        list.clear();
        state.ResumeTiming();
    }
}

// The entry list's rebuild for the first row at the empty filter, as the
// start-up shows it, or for the row with the most members.
void entryListRebuild(benchmark::State &state, const Workload &w, bool largest)
{
    CategoryListWidget categories(nullptr);
    QVariantList first;
    QObject::connect(&categories, &CategoryListWidget::currentCategoryChanged,
                     [&first](const QVariantList &data) { first = data; });
    categories.setEntries(catalogueOf(w));
    QVariantList shown = first;
    if (largest) {
        for (int i = 0; i < categories.count(); ++i) {
            const QVariantList members = categories.item(i)->data(Qt::UserRole + 1).toList();
            if (members.size() > shown.size())
                shown = members;
        }
    }
    ApplicationListWidget list(nullptr);
    list.resize(900, 700);
    list.show();
    settle();
    for (auto _ : state) {
        list.setEntries(shown);
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    state.counters["icons"] = list.count();
}

// One main window per workload, kept for all keystrokes on it.
struct Window
{
    QSharedPointer<MainWindow> window;
    QLineEdit *filter = nullptr;
};

QMap<QString, Window> &windows()
{
    static QMap<QString, Window> all;
    return all;
}

Window &windowFor(const Workload &w)
{
    Window &win = windows()[w.name];
    if (!win.window) {
        win.window.reset(new MainWindow);
        win.window->show();
        win.window->setEntries(catalogueOf(w));
        win.filter = win.window->findChild<QLineEdit *>();
        settle();
    }
    return win;
}

// The keystroke that turns the field's text from `typed` minus its last
// letter into `typed`.  With `painted` the time runs on until the views have
// laid out and painted the result.
void keystroke(benchmark::State &state, const Workload &w, const QString &typed, bool painted)
{
    Window &win = windowFor(w);
    const QString before = typed.chopped(1);
    for (auto _ : state) {
        win.filter->setText(before);
        settle();
        const double elapsed = bench::seconds([&] {
            win.filter->setText(typed);
            if (painted)
                settle();
        });
        state.SetIterationTime(elapsed);
    }
    win.filter->setText(QString());
    settle();
}

// The first keystroke in a new window, `wait` ms after it was shown: no one
// types sooner than a fraction of a second.  What every tool says about
// itself is made ready meanwhile; a keystroke that comes first waits for it.
void firstKeystroke(benchmark::State &state, const Workload &w, int wait)
{
    const AppEntryList catalogue = catalogueOf(w);
    for (auto _ : state) {
        MainWindow window;
        window.show();
        window.setEntries(catalogue);
        QLineEdit *filter = window.findChild<QLineEdit *>();
        settle();
        QThread::msleep(wait);
        state.SetIterationTime(bench::seconds([&] { filter->setText(QStringLiteral("n")); }));
    }
}

} // namespace

int main(int argc, char **argv)
{
    return bench::run(argc, argv, [](const QVector<Workload> &workloads) {
        for (const Workload &w : workloads) {
            QStringList filters{QString(QLatin1String(""))};
            for (const char *word : Words) {
                const QString text = QLatin1String(word);
                for (int n = 1; n <= text.size(); ++n)
                    filters << text.left(n);
            }
            for (const QString &filter : filters) {
                benchmark::RegisterBenchmark(bench::name("category_rebuild", w, filter).c_str(),
                                             categoryRebuild, w, filter)
                    ->Unit(benchmark::kMillisecond);
            }
            benchmark::RegisterBenchmark(bench::name("category_set_entries", w).c_str(), categorySetEntries, w)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(bench::name("entry_list_rebuild", w).c_str(), entryListRebuild, w, false)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(bench::name("entry_list_rebuild_largest_row", w).c_str(),
                                         entryListRebuild, w, true)
                ->Unit(benchmark::kMillisecond);
            for (const int wait : {0, 300}) {
                benchmark::RegisterBenchmark(bench::name(("first_keystroke_after_" + std::to_string(wait) + "ms").c_str(), w).c_str(),
                                             firstKeystroke, w, wait)
                    ->UseManualTime()->Unit(benchmark::kMillisecond);
            }
            for (const QString &typed : filters.mid(1)) {
                benchmark::RegisterBenchmark(bench::name("keystroke", w, typed).c_str(),
                                             keystroke, w, typed, false)
                    ->UseManualTime()->Unit(benchmark::kMillisecond);
                benchmark::RegisterBenchmark(bench::name("keystroke_painted", w, typed).c_str(),
                                             keystroke, w, typed, true)
                    ->UseManualTime()->Unit(benchmark::kMillisecond);
            }
        }
    }, [] { windows().clear(); });
}
