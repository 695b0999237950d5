/*
 * Builds the program's help as a single rich-text string, from the title to the closing tags.
 * helpText() appends the sections in reading order, and small lambdas wrap the translated texts as
 * paragraphs, headings, table rows and paths. Nothing is cached: language, layout direction, key
 * names and the settings location are read during the call, so a string made earlier does not
 * follow a later change of any of them.
 */
#include "helptext.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QKeySequence>
#include <QSettings>

namespace {

// The translation context of the help texts.
class ZemHelp
{
    // Gives the class a static tr() without making it a QObject. The class name is the key under
    // which translations are looked up, so renaming it would lose them.
    Q_DECLARE_TR_FUNCTIONS(ZemHelp)
};

QString keyName(int key)
{
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

// Where the program keeps its settings, with the home folder written as ~.
QString settingsPath()
{
    // A default-made QSettings takes its file from the application's and organization's names, so
    // these must be set before the help is made. Both paths get native separators, or the prefix
    // test below could miss.
    QString path = QDir::toNativeSeparators(QSettings().fileName());
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    // The separator belongs to the test so that only a whole folder name matches: with the home
    // /home/u, /home/u/.config/x.conf becomes ~/.config/x.conf, but /home/u2/x.conf stays as it
    // is. A home of / gives the prefix // and leaves the path whole.
    if (!home.isEmpty() && path.startsWith(home + QDir::separator()))
        path = QLatin1Char('~') + path.mid(home.size());
    return path;
}

} // namespace

QString helpText()
{
    // The text goes in unescaped, because some paragraphs carry the markup made by path(); a < or
    // & in a text or its translation is therefore read as markup.
    auto para = [](const QString &text) { return QLatin1String("<p>") + text + QLatin1String("</p>"); };
    auto heading = [](const QString &text) { return QLatin1String("<h3>") + text + QLatin1String("</h3>"); };
    // In a right-to-left language the key column stands on the right: the
    // rich text's tables keep their columns in the order written.
    const bool rtl = QApplication::isRightToLeft();
    // Only the key is escaped, as a key's name can itself be a character such as <. The padding is
    // on the side that faces the text, so it changes sides with the column order.
    auto item = [rtl](const QString &key, const QString &text) {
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

    // The title is the help window's.
    QString html = QLatin1String("<html><head><title>") + ZemHelp::tr("Control center help").toHtmlEscaped()
                   + QLatin1String("</title></head><body>");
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
    // The placeholder is filled after translation, so a translator can move %1 within the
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
    // The standard keys are asked of the platform, as the main window's shortcuts for them are, so
    // both agree. The rows themselves are written by hand: a shortcut added or changed there needs
    // its row changed here.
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
    return html + QLatin1String("</body></html>");
}

