#include "searchrules.h"

#include "entryrules.h"

#include <algorithm>

namespace {

const QChar ItemBreak(QLatin1Char('\n'));

// A list-valued key's items in the locale, and the untranslated ones when
// they differ: users type English terms whatever their language.
void appendKeywords(QStringList &items, const AppEntry &entry, const LocaleKeys &locale)
{
    const QString key = QStringLiteral("Keywords");
    const QString localized = LocalizedKey(key, locale).nonEmptyOrPlain(entry);
    items += localized.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QString plain = entry.value(key).toString();
    if (plain != localized)
        items += plain.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

} // namespace

namespace SearchRules {

QString folded(const QString &text)
{
    // Most texts are ASCII, which decomposes to itself and folds as it lowers.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLower();
    const QString decomposed = text.normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString out;
    out.reserve(decomposed.size());
    bool onLatin = false;
    for (const QChar c : decomposed) {
        // A mark belongs to the letter before it; only a Latin letter's are
        // accents that users leave out.
        if (c.isMark()) {
            if (onLatin)
                continue;
        } else {
            onLatin = c.script() == QChar::Script_Latin;
        }
        // The one letter whose full case folding is two, which the simple
        // folding above leaves alone.
        if (c.unicode() == 0x00df)
            out += QLatin1String("ss");
        else
            out += c;
    }
    return out.normalized(QString::NormalizationForm_C);
}

SearchText toolText(const AppEntry &entry, const QString &name, const LocaleKeys &locale,
                    const QString &packageAbout)
{
    QStringList about{LocalizedKey(QStringLiteral("GenericName"), locale).nonEmptyOrPlain(entry),
                      EntryRules::description(entry, locale)};
    appendKeywords(about, entry, locale);
    about.append(packageAbout);
    return SearchText{name, folded(name), folded(about.join(ItemBreak))};
}

SearchText labelText(const QString &label)
{
    return SearchText{label, folded(label), QString()};
}

Query::Query(const QString &typed)
    : m_typed(typed)
{
    // Split after folding: a compatibility form may become a blank.
    m_words = folded(typed).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

Match Query::match(const SearchText &text) const
{
    if (m_typed.isEmpty())
        return Match::ByName;
    if (m_words.isEmpty())
        return text.shown.contains(m_typed, Qt::CaseInsensitive) ? Match::ByName : Match::None;
    bool allInName = true;
    for (const QString &word : m_words) {
        if (text.name.contains(word))
            continue;
        allInName = false;
        if (!text.about.contains(word))
            return Match::None;
    }
    return allInName ? Match::ByName : Match::ByAbout;
}

} // namespace SearchRules
