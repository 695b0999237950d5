/*
 * Builds the help window and makes sure that the program has at most one. A caller without a
 * widget of its own can get one from zemHelpLookForWidget and pass it to zemHelpShow, which
 * creates the dialog, or moves the open one to the window asked from, and then brings it to the
 * front. Both functions share the guarded pointer behind helpWindow(). The rich text is put
 * together when a dialog is created, so an open window keeps the language and layout direction it
 * started with.
 */
#include "zemhelp.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QCoreApplication>
#include <QDir>
#include <QKeySequence>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "zemdpi.h"

namespace {

const char HelpObjectName[] = "zemHelpWindow";

// The translation context of the help texts.
class ZemHelp
{
    // Gives the free functions below a static tr(). The class name is the context under which
    // translations are looked up, so renaming it would detach existing catalogues.
    Q_DECLARE_TR_FUNCTIONS(ZemHelp)
};

QString keyName(int key)
{
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

// Where the program keeps its settings, with the home folder written as ~.
QString settingsPath()
{
    // A default QSettings derives its file from the organisation and application names, so these
    // must be set before the help is built.
    QString path = QDir::toNativeSeparators(QSettings().fileName());
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    // The separator is part of the comparison so that with the home /home/user a path in
    // /home/user2 stays whole, while /home/user/.config/x becomes ~/.config/x.
    if (!home.isEmpty() && path.startsWith(home + QDir::separator()))
        path = QLatin1Char('~') + path.mid(home.size());
    return path;
}

QString helpText()
{
    // The text goes in as markup, unescaped, so that the tags added by path() survive; plain text
    // holding < or & must be escaped by the caller.
    auto para = [](const QString &text) { return QLatin1String("<p>") + text + QLatin1String("</p>"); };
    auto heading = [](const QString &text) { return QLatin1String("<h3>") + text + QLatin1String("</h3>"); };
    // In a right-to-left language the key column stands on the right: the
    // rich text's tables keep their columns in the order written.
    const bool rtl = QApplication::isRightToLeft();
    // Makes one table row. The key is escaped because a key's name can be a character such as <;
    // the description is inserted as markup.
    auto item = [rtl](const QString &key, const QString &text) {
        // The padding is on the side facing the description, so the 12 pixel gap lies between the
        // columns in either direction.
        const QString keyCell = QLatin1String(rtl ? "<td style=\"padding-left: 12px\"><b>"
                                                  : "<td style=\"padding-right: 12px\"><b>")
                                + key.toHtmlEscaped() + QLatin1String("</b></td>");
        const QString textCell = QLatin1String("<td>") + text + QLatin1String("</td>");
        return QLatin1String("<tr>") + (rtl ? textCell + keyCell : keyCell + textCell) + QLatin1String("</tr>");
    };
    // A path between left-to-right marks keeps its slashes where they belong
    // inside right-to-left text.
    auto path = [](const QString &text) {
        return QLatin1String("<tt>&#x200e;") + text.toHtmlEscaped() + QLatin1String("&#x200e;</tt>");
    };

    QString html;
    html += QLatin1String("<h2>") + ZemHelp::tr("Control center") + QLatin1String("</h2>");
    html += para(ZemHelp::tr("The Control center gathers the configuration tools of this computer in one "
                    "window and starts them."));

    html += heading(ZemHelp::tr("Finding a tool"));
    html += para(ZemHelp::tr("The list on the left shows the categories. Choose one to see its tools as "
                    "icons on the right; resting the mouse on an icon shows what the tool does."));
    html += para(ZemHelp::tr("Type part of a name into the filter field below the categories to narrow "
                    "both lists: only the categories and tools whose names contain the text are "
                    "shown. Empty the field to see everything again."));

    html += heading(ZemHelp::tr("Where the categories come from"));
    // The path is filled in after translation, so a translator can put %1 anywhere in the
    // sentence.
    html += para(ZemHelp::tr("Categories and tools are desktop files in %1: a file can define a "
                    "category, and a tool's file names the categories it belongs to. The settings "
                    "tools that the desktop in use shows in its menus are added in categories of "
                    "their own, such as \"Hardware\" and \"Look and feel\", before \"Packages\".")
                     .arg(path(QStringLiteral("/usr/share/applications"))));

    html += heading(ZemHelp::tr("Starting a tool"));
    html += para(ZemHelp::tr("One click on an icon starts the tool. A tool that cannot be started is "
                    "reported in a message box. Tools run on their own: closing the Control "
                    "center does not close them."));

    html += heading(ZemHelp::tr("Packages"));
    html += para(ZemHelp::tr("The category \"Packages\" lists the installed packages that ask questions "
                    "when they are configured. Starting one opens a terminal window, which asks "
                    "for the root password (or your own password, if you are in the group \"sudo\" "
                    "and sudo is installed), asks the package's questions again, so that its "
                    "configuration can be changed, and then says whether that worked. Hovering "
                    "over a package shows what it is."));

    html += heading(ZemHelp::tr("Keys"));
    html += QLatin1String(rtl ? "<table align=\"right\">" : "<table>");
    // Standard shortcuts are asked of the platform, so the row shows the binding in use there and
    // not a fixed key.
    html += item(QKeySequence(QKeySequence::HelpContents).toString(QKeySequence::NativeText), ZemHelp::tr("Shows this help."));
    html += item(keyName(Qt::Key_Escape), ZemHelp::tr("Closes the Control center (or this help window)."));
    html += item(keyName(Qt::Key_Tab), ZemHelp::tr("Moves between the category list, the filter field and the tools."));
    html += item(QKeySequence(QKeySequence::Find).toString(QKeySequence::NativeText),
                 ZemHelp::tr("Moves to the filter field and selects its text."));
    html += item(ZemHelp::tr("Arrow keys"), ZemHelp::tr("Move within a list."));
    html += item(keyName(Qt::Key_Return), ZemHelp::tr("Starts the selected tool."));
    html += QLatin1String("</table>");

    html += heading(ZemHelp::tr("Settings"));
    html += para(ZemHelp::tr("The size and position of the window, the division between the lists and the "
                    "colours of the banner are kept in %1.")
                     .arg(path(settingsPath())));
    return html;
}

QDialog *createHelpWindow(QWidget *parent)
{
    auto *dialog = new QDialog(parent);
    dialog->setObjectName(QLatin1String(HelpObjectName));
    dialog->setWindowTitle(ZemHelp::tr("Control center help"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // An open help window never keeps the program running by itself.
    dialog->setAttribute(Qt::WA_QuitOnClose, false);
    dialog->setModal(false);

    auto *browser = new QTextBrowser(dialog);
    browser->setOpenExternalLinks(true);
    browser->setHtml(helpText());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // The Close button has the reject role, so its click arrives as rejected(). Connecting that to
    // close() lets WA_DeleteOnClose destroy the dialog.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);

    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(browser);
    layout->addWidget(buttons);

    dialog->resize(int(zemDpiScaled(560.0)), int(zemDpiScaled(520.0)));
    return dialog;
}

// Returned by reference so that zemHelpShow can store a new dialog in it. The QPointer turns null
// by itself when the dialog is destroyed, whether by closing or together with its parent, and the
// next request then creates a fresh one.
QPointer<QDialog> &helpWindow()
{
    static QPointer<QDialog> window;
    return window;
}

} // namespace

QWidget *zemHelpLookForWidget()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    QWidget *help = nullptr;
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (!widget->isVisible() || !widget->isWindow())
            continue;
        const Qt::WindowType type = widget->windowType();
        // These are passing or background surfaces, unsuitable as the owner of a help window.
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop)
            continue;
        // The help window is only remembered while the search goes on: with the help listed before
        // the main window, the main window is still the one returned.
        if (widget == helpWindow()) {
            help = widget;
            continue;
        }
        return widget;
    }
    return help;
}

void zemHelpShow(QWidget *widget)
{
    QWidget *parent = widget ? widget->window() : nullptr;
    QPointer<QDialog> &window = helpWindow();
    // Help asked for from inside the help window would make the dialog its own parent; taking its
    // present parent leaves it where it is. The check for a window comes first because a null
    // parent would also equal a null pointer.
    if (window && parent == window)
        parent = window->parentWidget();

    if (!window) {
        window = createHelpWindow(parent);
    } else if (window->parentWidget() != parent) {
        // Help asked for from another window: it now belongs to that one.
        const QRect geometry = window->geometry();
        // The flags are passed along because setParent() with a parent alone would turn the dialog
        // into a child embedded in that window. Reparenting also hides the widget and resets its
        // position, hence the saved geometry and the show() below.
        window->setParent(parent, window->windowFlags());
        window->setGeometry(geometry);
    }
    window->show();
    window->raise();
    // A Wayland client cannot take the focus; the compositor gives it to the
    // window it maps.
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        window->activateWindow();
}
