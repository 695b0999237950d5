#pragma once

#include "appentry.h"

#include <QString>
#include <QStringList>

// The locale suffixes of desktop-entry keys that a locale reads, most
// specific first, by the Desktop Entry rule: a locale "ll_CC.ENCODING@MOD"
// reads [ll_CC@MOD], [ll_CC], [ll@MOD], then [ll], and the plain key last.
class LocaleKeys
{
public:
    // `locale`: a POSIX locale name such as "sr_RS.UTF-8@latin"; an empty
    // one counts as "C".
    explicit LocaleKeys(const QString &locale);

    // For the locale of messages: LC_ALL, else LC_MESSAGES, else LANG.
    static LocaleKeys system();

    const QStringList &suffixes() const { return m_suffixes; }
    bool operator==(const LocaleKeys &other) const { return m_suffixes == other.m_suffixes; }
    bool operator!=(const LocaleKeys &other) const { return !(*this == other); }

private:
    QStringList m_suffixes;
};

// One key and its localized forms for a locale, spelled once.
class LocalizedKey
{
public:
    LocalizedKey(const QString &key, const LocaleKeys &locale);

    // The most specific localized form, "Key[ll_CC]": where a value in the
    // locale's own language is stored.
    QString mostSpecific() const { return m_localized.value(0, m_key); }

    // The first localized form the entry holds, even with an empty value;
    // the plain key's value when it holds none.
    QString presentOrPlain(const AppEntry &entry) const;

    // The first localized form the entry holds with a value that is not
    // empty; else the plain key's value.
    QString nonEmptyOrPlain(const AppEntry &entry) const;

private:
    QString m_key;
    QStringList m_localized;
};
