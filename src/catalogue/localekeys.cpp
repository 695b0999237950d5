/*
 * Turns a POSIX locale name into an ordered list of key suffixes, and looks up an entry's values
 * through it. The order is the priority: LocalizedKey builds its key list from the suffixes once,
 * and both lookups walk it from the front, ending at the plain key.
 */
#include "localekeys.h"

LocaleKeys::LocaleKeys(const QString &locale)
{
    QString name = locale.isEmpty() ? QStringLiteral("C") : locale;
    QString modifier;
    // The modifier stands behind the encoding, so it is cut off first; cutting at the dot would
    // drop it too. "sr_RS.UTF-8@latin" leaves "sr_RS" and "@latin", giving sr_RS@latin, sr_RS,
    // sr@latin, sr.
    const int at = name.indexOf(QLatin1Char('@'));
    if (at >= 0) {
        modifier = name.mid(at);
        name.truncate(at);
    }
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    const int underscore = name.indexOf(QLatin1Char('_'));
    const QString language = underscore >= 0 ? name.left(underscore) : name;

    if (underscore >= 0) {
        if (!modifier.isEmpty())
            m_suffixes.append(name + modifier);
        m_suffixes.append(name);
    }
    if (!modifier.isEmpty())
        m_suffixes.append(language + modifier);
    m_suffixes.append(language);
}

LocaleKeys LocaleKeys::system()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        // A variable that is set but empty counts as unset, and the next one decides.
        if (!value.isEmpty())
            return LocaleKeys(QString::fromLatin1(value));
    }
    return LocaleKeys(QString());
}

LocalizedKey::LocalizedKey(const QString &key, const LocaleKeys &locale)
    : m_key(key)
{
    for (const QString &suffix : locale.suffixes())
        m_localized.append(key + QLatin1Char('[') + suffix + QLatin1Char(']'));
}

QString LocalizedKey::presentOrPlain(const AppEntry &entry) const
{
    for (const QString &key : m_localized) {
        const auto found = entry.constFind(key);
        if (found != entry.constEnd())
            return found.value().toString();
    }
    return entry.value(m_key).toString();
}

QString LocalizedKey::nonEmptyOrPlain(const AppEntry &entry) const
{
    // A missing key reads as an empty string here, so absent and empty forms are both passed over.
    for (const QString &key : m_localized) {
        const QString value = entry.value(key).toString();
        if (!value.isEmpty())
            return value;
    }
    return entry.value(m_key).toString();
}
