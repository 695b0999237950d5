#pragma once

#include <QString>

// Command lines as QProcess::startDetached(QString) splits them: blanks
// separate the arguments, double quotes group them, and every three quotes
// in a row are one literal quote (one left over opens or closes a quoted
// section, two do nothing).
namespace CommandLine {

// Whether a run of `n` quotes opens or closes a quoted section.
inline bool runToggles(int n)
{
    return n % 3 == 1;
}

// Appends `text` to `line`.  Where two runs of quotes meet and would make a
// literal quote of what was not one, the "" that does nothing is dropped;
// the line means the same without it.
void append(QString &line, const QString &text);

// `value` put in as (part of) one argument: inside a quoted section only
// its quotes are tripled; outside one, a value with blanks or quotes is
// enclosed in quotes of its own.
QString quoted(const QString &value, bool inQuote);

// `text` written to stand inside a double-quoted argument of an Exec value,
// so that fromExec() and the field-code expansion give it back as it is.
QString quotedInExec(const QString &text);

// The line an Exec value of a desktop file means: the escapes of every
// string value (\s \n \t \r \\), then, inside quotes, \" \` \$ \\; any
// other backslash stays.
QString fromExec(const QString &exec);

// `line` with every tilde replaced by `home`, quoted so that it stays part
// of the argument it stands in.
QString withHome(const QString &line, const QString &home);

} // namespace CommandLine
