#pragma once

#include "appentry.h"
#include "localekeys.h"

#include <QString>
#include <QStringList>

// What a desktop entry's keys mean to this program: every rule the sources
// and the lists share, in one place.
namespace EntryRules {

// The mark that makes an entry a category, under both "OnlyShowIn" and
// "Categories", and the key that names a category's group.
QLatin1String categoryMark();
QLatin1String groupKey();

// A category entry of a group: its name, and its icon.
AppEntry categoryEntry(const QString &group, const QString &name, const QString &icon);

// A list-valued key's items, empty ones left out.
QStringList listValue(const AppEntry &entry, const QString &key);

// A category entry lists the category mark both under "OnlyShowIn" and
// under "Categories" (compared case-sensitively); every other entry is a tool.
bool isCategoryEntry(const AppEntry &entry);

// A category's group: the whole group value.
QString categoryGroup(const AppEntry &entry);

// The groups a tool is filed under: its group value split at ";".
QStringList toolGroups(const AppEntry &entry);

// Whether the entry starts this program: its command's program, by name or
// by path, is "zempanel".
bool isOwnEntry(const AppEntry &entry);

// The entry's name in the locale, a localized name that the entry holds
// used even when it is empty: a category row's label.
QString nameKeepingEmpty(const AppEntry &entry, const LocaleKeys &locale);

// The entry's name in the locale, an empty localized name falling back to
// "Name": a tool's caption, which the filter matches too.
QString nameSkippingEmpty(const AppEntry &entry, const LocaleKeys &locale);

// What an entry says about itself: its localized or plain comment, else a
// description this program knows for a few tools that ship none.
QString description(const AppEntry &entry, const LocaleKeys &locale);

} // namespace EntryRules
