#include "mainwindow.h"

#include "applicationlistwidget.h"
#include "categorylistwidget.h"
#include "helptext.h"
#include "logowidget.h"
#include "standardiconstyle.h"
#include "storedstate.h"
#include "zemgeometry.h"
#include "zemhelp.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

#include <sys/stat.h>
#include <unistd.h>

MainWindow::MainWindow()
    : QMainWindow(nullptr)
    , m_categoryList(nullptr)
    , m_applicationList(nullptr)
    , m_splitter(nullptr)
    , m_filter(nullptr)
{
    setWindowTitle(tr("Control center"));

    QWidget *central = new QWidget(this);
    m_splitter = new QSplitter(Qt::Horizontal, central);
    LogoWidget *logo = new LogoWidget(central);

    QVBoxLayout *centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->addWidget(logo, 0);
    // The margins around the splitter belong to a layout: QSplitter leaves
    // its own contents margins out when it mirrors its panes right to left.
    QVBoxLayout *splitterBox = new QVBoxLayout;
    splitterBox->setContentsMargins(8, 8, 8, 8);
    splitterBox->addWidget(m_splitter);
    centralLayout->addLayout(splitterBox, 1);
    setCentralWidget(central);

    QWidget *leftPane = new QWidget(m_splitter);
    m_categoryList = new CategoryListWidget(leftPane);
    m_categoryList->setAccessibleName(tr("Categories"));

    m_filter = new QLineEdit;
    m_filter->setPlaceholderText(tr("Filter"));
    // A screen reader says the name; the placeholder is gone once text is typed.
    m_filter->setAccessibleName(tr("Filter"));
    new StandardIconStyle(m_filter);
    m_filter->setClearButtonEnabled(true);

    QVBoxLayout *leftLayout = new QVBoxLayout(leftPane);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(m_categoryList, 0);
    leftLayout->addWidget(m_filter, 0);

    m_applicationList = new ApplicationListWidget(m_splitter);
    m_applicationList->setAccessibleName(tr("Tools"));

    // The button box is made after the lists: Tab follows the order in which
    // widgets are made, and a box made before them keeps the focus among its
    // own buttons, so the lists and the filter could never be reached.
    QDialogButtonBox *buttons = new QDialogButtonBox(Qt::Horizontal, central);
    new StandardIconStyle(buttons);
    centralLayout->addWidget(buttons, 0);
    buttons->setContentsMargins(8, 8, 8, 8);

    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    connect(close, SIGNAL(clicked()), this, SLOT(close()));
    QPushButton *help = buttons->addButton(QDialogButtonBox::Help);
    connect(help, SIGNAL(clicked()), this, SLOT(help()));

    new QShortcut(QKeySequence::HelpContents, this, SLOT(help()), nullptr, Qt::WindowShortcut);
    new QShortcut(QKeySequence::Find, this, SLOT(slotFind()), nullptr, Qt::WindowShortcut);
    new QShortcut(QKeySequence(tr("Esc", "Exit"), QKeySequence::NativeText), this, SLOT(close()), nullptr,
                  Qt::WindowShortcut);

    QSettings settings;
    m_splitter->setStretchFactor(1, 1);

    const QDesktopWidget *desktop = QApplication::desktop();
    const QRect defaultRect(0, 0, desktop->width() * 5 / 6, desktop->height() * 5 / 6);
    zemRestoreGeometry(this, &settings, defaultRect, false);

    // Stored states that the toolkit cannot restore are ignored, and so are
    // damaged ones that would make it allocate or loop without measure.
    const QByteArray windowState = settings.value(QStringLiteral("WindowState")).toByteArray();
    if (windowStateReadable(windowState, 0))
        restoreState(windowState, 0);
    const QByteArray splitterState = settings.value(QStringLiteral("SplitterState")).toByteArray();
    if (splitterStateReadable(splitterState, desktop->size()))
        m_splitter->restoreState(splitterState);

    connect(m_categoryList, SIGNAL(currentCategoryChanged(QVariantList)),
            this, SLOT(slotCurrentCategoryChanged(QVariantList)));
    connect(m_filter, SIGNAL(textChanged(const QString&)), this, SLOT(textChanged(const QString&)));
    connect(m_filter, SIGNAL(returnPressed()), this, SLOT(slotFilterReturn()));
    QShortcut *down = new QShortcut(QKeySequence(Qt::Key_Down), m_filter, nullptr, nullptr, Qt::WidgetShortcut);
    connect(down, SIGNAL(activated()), this, SLOT(slotToTools()));
}

namespace {

// Whether the settings can be written within about a second.  QSettings
// waits for its lock file without limit, and a stale lock that it cannot
// remove (its folder not writable) would keep the program from ending.  The
// folder is made first, as QSettings makes it.
bool settingsLockable(const QString &file)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    // QLockFile reads a lock that is there, and a FIFO would keep it
    // waiting: only a regular file is a lock, anything else is removed.
    const QString lockName = file + QLatin1String(".lock");
    struct stat st;
    if (::lstat(QFile::encodeName(lockName).constData(), &st) == 0 && !S_ISREG(st.st_mode)
        && ::unlink(QFile::encodeName(lockName).constData()) != 0)
        return false;
    QLockFile lock(lockName);
    if (!lock.tryLock(1000))
        return false;
    lock.unlock();
    return true;
}

} // namespace

MainWindow::~MainWindow()
{
    QSettings settings;
    if (!settingsLockable(settings.fileName()))
        return; // nothing is stored in this run
    settings.setValue(QStringLiteral("WindowState"), saveState(0));
    settings.setValue(QStringLiteral("SplitterState"), m_splitter->saveState());
    zemSaveGeometry(this, &settings, false);
}

void MainWindow::setEntries(const AppEntryList &entries)
{
    m_categoryList->setEntries(entries);
}

void MainWindow::help()
{
    // Made now, for the language and direction the window has now.
    setProperty("helpText", helpText());
    zemHelpShow(zemHelpLookForWidget());
}

void MainWindow::textChanged(const QString &text)
{
    m_categoryList->applyFilter(text);
}

void MainWindow::slotFind()
{
    m_filter->setFocus(Qt::ShortcutFocusReason);
    m_filter->selectAll();
}

void MainWindow::slotFilterReturn()
{
    // One tool in the rows, and so the one the grid shows: nothing else
    // could be meant.
    if (!m_filter->text().isEmpty() && m_categoryList->shownTools() == 1 && m_applicationList->count() == 1)
        m_applicationList->slotItemActivated(m_applicationList->item(0));
    else
        slotToTools();
}

void MainWindow::slotToTools()
{
    if (m_applicationList->count() == 0)
        return;
    m_applicationList->setFocus(Qt::TabFocusReason);
    m_applicationList->setCurrentRow(0);
}

void MainWindow::slotCurrentCategoryChanged(const QVariantList &categoryData)
{
    // The filter field is left alone: setting it to its own text would move
    // the cursor to the end in the middle of an edit and clear its history.
    m_applicationList->setFilter(m_filter->text());
    m_applicationList->setEntries(categoryData);
}
