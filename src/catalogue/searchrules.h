#pragma once

#include "appentry.h"
#include "localekeys.h"

#include <QString>
#include <QStringList>

// How the filter finds a tool or a category: what each is searched by, and
// how a typed query matches it.
namespace SearchRules {

// `text` as it is compared: compatibility-decomposed, case-folded ("ß" as
// "ss"), the combining marks on Latin letters dropped ("Réseau" as
// "reseau"), and composed again, so that other scripts keep their marks.
QString folded(const QString &text);

// What one tool or category is searched by, folded once per catalogue and
// locale.
struct SearchText
{
    QString shown;  // the name as the filter of blanks compares it, not folded
    QString name;   // the same, folded
    // What the tool says about itself, folded: its generic name, its
    // description, its keywords in the locale and untranslated, a package's
    // one-line description; each item after a line break, so that no query
    // word, which holds no blank, runs from one item into the next.
    QString about;
};

// A tool's texts: `name` (the name the filter matches), and the entry's
// keys read in `locale` by the rule of its description.  `packageAbout` is
// the description of the package that a package entry reconfigures.
SearchText toolText(const AppEntry &entry, const QString &name, const LocaleKeys &locale,
                    const QString &packageAbout = QString());

// A category's texts: its label alone.
SearchText labelText(const QString &label);

// In the order in which the lists show what they found.
enum class Match { ByName, ByAbout, None };

// A typed filter text.
class Query
{
public:
    explicit Query(const QString &typed);

    // Nothing typed: everything is kept.
    bool isEmpty() const { return m_typed.isEmpty(); }

    // ByName when every word is in the name, ByAbout when each word is in
    // the name or in what the tool says about itself, else None.  A query
    // of blanks only matches the shown name that holds it, ignoring case;
    // an empty one matches everything by name.
    Match match(const SearchText &text) const;

private:
    QString m_typed;
    QStringList m_words;
};

} // namespace SearchRules
