#pragma once

// Shared bits of the widget tests: catalogue fixtures and a main() that gives
// every test program its own settings and the C locale.

#include "appentry.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QListWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <initializer_list>
#include <utility>

namespace uitest {

using Keys = std::initializer_list<std::pair<const char *, const char *>>;

// An entry with the given keys, each value a string as the readers store it.
inline AppEntry entry(Keys keys)
{
    AppEntry e;
    for (const auto &kv : keys)
        e.insert(QString::fromUtf8(kv.first), QVariant(QString::fromUtf8(kv.second)));
    return e;
}

// A category entry for `group`, labelled `name`, with extra keys.
inline AppEntry category(const char *name, const char *group, Keys more = {})
{
    AppEntry e = entry({{"Name", name}, {"X-SuSE-YaST-Group", group},
                        {"OnlyShowIn", "X-SuSE-YaST"}, {"Categories", "X-SuSE-YaST"}});
    for (const auto &kv : more)
        e.insert(QString::fromUtf8(kv.first), QVariant(QString::fromUtf8(kv.second)));
    return e;
}

// A tool filed under `groups`.
inline AppEntry tool(const char *name, const char *groups, Keys more = {})
{
    AppEntry e = entry({{"Name", name}, {"X-SuSE-YaST-Group", groups}, {"Exec", "/bin/true"}});
    for (const auto &kv : more)
        e.insert(QString::fromUtf8(kv.first), QVariant(QString::fromUtf8(kv.second)));
    return e;
}

inline QStringList names(const QVariantList &entries)
{
    QStringList result;
    for (const QVariant &v : entries)
        result << v.toMap().value(QStringLiteral("Name")).toString();
    return result;
}

// "Label=member,member" for each row of a category list.
inline QStringList rows(const QListWidget &list)
{
    QStringList result;
    for (int i = 0; i < list.count(); ++i)
        result << list.item(i)->text() + QLatin1Char('=')
                      + names(list.item(i)->data(Qt::UserRole + 1).toList()).join(QLatin1Char(','));
    return result;
}

// Hovers the list's first item: the tool tip a user would see appears, or
// none.  Returns the characters it shows, as its label reads them out (the
// label takes a text that looks like markup for rich text); empty when
// none is shown.
inline QString hoverFirstItem(QListWidget &list)
{
    // The tip of the item before fades for a while.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(the tip before stayed)");
    const QPoint at = list.visualItemRect(list.item(0)).center();
    QHelpEvent help(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &help);
    if (!QToolTip::isVisible())
        return QString();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->inherits("QTipLabel"))
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }
    return QString();
}

inline QStringList captions(const QListWidget &list)
{
    QStringList result;
    for (int i = 0; i < list.count(); ++i)
        result << list.item(i)->text();
    return result;
}

} // namespace uitest

// main() for a widget test: private settings (XDG_CONFIG_HOME in a temporary
// folder, the program's organisation and application names) and the C locale,
// so that localized keys are looked up as Name[C] and Comment[C].
#define ZEM_UI_TEST_MAIN(TestObject)                                                    \
    int main(int argc, char **argv)                                                    \
    {                                                                                  \
        QTemporaryDir configHome;                                                      \
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));              \
        qputenv("LC_ALL", "C.UTF-8");                                                  \
        QCoreApplication::setOrganizationName(QStringLiteral("zem"));                  \
        QCoreApplication::setApplicationName(QStringLiteral("zempanel"));              \
        QApplication app(argc, argv);                                                  \
        TestObject test;                                                               \
        return QTest::qExec(&test, argc, argv);                                        \
    }
