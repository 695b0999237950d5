/*
 * Keeps at most one help dialog alive and reuses it for whichever window asks. A static guarded
 * pointer in helpWindow() is the shared state: the lookup reads it to rank the dialog last, and
 * zemHelpShow() reads it to choose between creating, re-parenting or just raising. Everything here
 * touches widgets, so it belongs on the GUI thread.
 */
#include "zemhelp.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "zemdpi.h"

namespace {

const char HelpObjectName[] = "zemHelpWindow";
const char HelpTextProperty[] = "helpText";

QDialog *createHelpWindow(QWidget *parent)
{
    auto *dialog = new QDialog(parent);
    dialog->setObjectName(QLatin1String(HelpObjectName));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // An open help window never keeps the program running by itself.
    dialog->setAttribute(Qt::WA_QuitOnClose, false);
    dialog->setModal(false);

    auto *browser = new QTextBrowser(dialog);
    browser->setOpenExternalLinks(true);
    // The window's program says what its help is.
    browser->setHtml(parent ? parent->property(HelpTextProperty).toString() : QString());
    // Must follow setHtml(), which is what fills in the document title.
    dialog->setWindowTitle(browser->documentTitle());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);

    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(browser);
    layout->addWidget(buttons);

    // At 144 DPI this gives 840 x 780; at 96 DPI or less, 560 x 520.
    dialog->resize(int(zemDpiScaled(560.0)), int(zemDpiScaled(520.0)));
    return dialog;
}

// The pointer turns null when the dialog is destroyed, by closing or along with its parent, so the
// next call builds a new one.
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
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop)
            continue;
        // Remembered but passed over, since a later window in the list may still qualify.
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
    // Asked from the help window itself, keep its present owner; it cannot become its own parent.
    if (window && parent == window)
        parent = window->parentWidget();

    if (!window) {
        window = createHelpWindow(parent);
    } else if (window->parentWidget() != parent) {
        // Help asked for from another window: it now belongs to that one.
        const QRect geometry = window->geometry();
        // Passing the flags keeps it a top-level window; setParent() also hides it, hence the
        // show() below.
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
