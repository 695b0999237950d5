/*
 * Decides from an entry's values alone whether it is a category or this program itself, which
 * groups it belongs to and which texts it shows. categoryEntry() writes the same keys that
 * isCategoryEntry() and categoryGroup() read back, so a change to one side has to be made on the
 * other.
 */
#include "entryrules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace {

// Whether `value`, split at ";" with empty parts kept, has the part `part`.
bool hasPart(const QString &value, QLatin1String part)
{
    int start = 0;
    for (;;) {
        int end = value.indexOf(QLatin1Char(';'), start);
        if (end < 0)
            end = value.size();
        // Whole parts are compared, in place and with case: in "KDE;X-SuSE-YaST;" the part from 4
        // to 15 matches, while "X-SuSE-YaST-Group" would not.
        if (QStringRef(&value, start, end - start) == part)
            return true;
        if (end == value.size())
            return false;
        // After a trailing ";" start equals the size, so one last empty part is compared before
        // the loop ends.
        start = end + 1;
    }
}

} // namespace

namespace EntryRules {

QLatin1String categoryMark()
{
    return QLatin1String("X-SuSE-YaST");
}

QLatin1String groupKey()
{
    return QLatin1String("X-SuSE-YaST-Group");
}

AppEntry categoryEntry(const QString &group, const QString &name, const QString &icon)
{
    AppEntry entry;
    entry.insert(QStringLiteral("Name"), name);
    entry.insert(QStringLiteral("Icon"), icon);
    entry.insert(QStringLiteral("OnlyShowIn"), categoryMark());
    entry.insert(QStringLiteral("Categories"), categoryMark());
    entry.insert(groupKey(), group);
    return entry;
}

QStringList listValue(const AppEntry &entry, const QString &key)
{
    return entry.value(key).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

bool isCategoryEntry(const AppEntry &entry)
{
    // Both keys must carry the mark; an entry with it in "Categories" alone is not a category.
    return hasPart(entry.value(QStringLiteral("OnlyShowIn")).toString(), categoryMark())
        && hasPart(entry.value(QStringLiteral("Categories")).toString(), categoryMark());
}

QString categoryGroup(const AppEntry &entry)
{
    return entry.value(groupKey()).toString();
}

QStringList toolGroups(const AppEntry &entry)
{
    // Unlike listValue(), this keeps empty parts: an entry without the key gets one empty group,
    // not an empty list, and "a;" gives "a" and "".
    return entry.value(groupKey()).toString().split(QLatin1Char(';'), Qt::KeepEmptyParts);
}

bool isOwnEntry(const AppEntry &entry)
{
    // Splitting honours quotes, and value(0) gives an empty string for a missing or blank "Exec",
    // which then matches nothing.
    const QString program = QProcess::splitCommand(entry.value(QStringLiteral("Exec")).toString()).value(0);
    return QFileInfo(program).fileName() == QLatin1String("zempanel");
}

QString nameKeepingEmpty(const AppEntry &entry, const LocaleKeys &locale)
{
    return LocalizedKey(QStringLiteral("Name"), locale).presentOrPlain(entry);
}

QString nameSkippingEmpty(const AppEntry &entry, const LocaleKeys &locale)
{
    return LocalizedKey(QStringLiteral("Name"), locale).nonEmptyOrPlain(entry);
}

QString description(const AppEntry &entry, const LocaleKeys &locale)
{
    const QString comment = LocalizedKey(QStringLiteral("Comment"), locale).nonEmptyOrPlain(entry);
    if (!comment.isEmpty())
        return comment;
    // Two configuration tools of older toolkits that come without a comment.
    const QString name = entry.value(QStringLiteral("Name")).toString();
    // The plain "Name" is compared, not the localized one, so the match does not depend on the
    // locale.
    if (name == QLatin1String("Qt3 Configuration"))
        return QCoreApplication::translate("ApplicationListWidget",
                                           "A graphical configuration tool for programs using Qt 3");
    if (name == QLatin1String("Qt 4 Settings"))
        return QCoreApplication::translate("ApplicationListWidget",
                                           "A graphical configuration tool for programs using Qt 4");
    return QString();
}

} // namespace EntryRules
