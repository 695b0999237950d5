#pragma once

#include <QString>
#include <QStringList>

class ZemUIDesktopEntry
{
public:
    // Expands the field codes of a desktop entry's Exec value as the
    // freedesktop Desktop Entry Specification defines them, for a command
    // line that QProcess::startDetached(QString) is going to split.
    //
    //   exec        the command line
    //   file        %f  one local file
    //   url         %u  one URL; when empty, `file` is used (a local file is
    //                   a valid %u value)
    //   directory   (%d, deprecated: the code is removed, the value unused)
    //   fileName    (%n, deprecated: removed, unused)
    //   icon        %i  "--icon", the separator, then this name; nothing when
    //                   empty
    //   name        %c  the entry's translated name
    //   location    %k  the desktop file's path or URL
    //   device      (%v, deprecated: removed, unused)
    //   files       %F  local files
    //   urls        %U  URLs; when empty, `files` is used
    //   directories (%D, deprecated: removed, unused)
    //   fileNames   (%N, deprecated: removed, unused)
    //   miniIcon    (%m, deprecated: removed, unused)
    //   separator   put between the values of %F and %U and after "--icon"
    //
    // The line is read from left to right once; what is put in is not read
    // again, so a value containing "%f" stays as it is.
    //
    // - "%%" gives "%".
    // - A percent sign followed by a character that is no field code, and a
    //   lone percent sign at the end, are kept as they are ("%x" stays "%x",
    //   "100%" stays "100%"), so nothing written in the line is lost.
    // - A code whose value is empty (or a list with no non-empty element)
    //   disappears without a trace; no "" is put in for it, so a code that
    //   stood as a word of its own leaves no empty argument (only a double
    //   blank, which the splitting skips).  Empty elements of a list are
    //   skipped.
    // - Quoting follows the splitting of QProcess 5.15: blanks separate
    //   arguments, a double quote opens or closes a quoted section, and three
    //   double quotes in a row stand for one literal quote.  Outside a quoted
    //   section a value with blanks or double quotes is enclosed in double
    //   quotes, and each double quote in it written as three; each value of a
    //   list becomes an argument of its own when the separator is a blank.
    //   Inside a quoted section of the line (sh -c "cat %f") the value is put
    //   in as it is with only its double quotes written as three, so the
    //   section stays one argument and the value becomes part of it.
    // - The line's backslash escapes are decoded, so that the arguments are
    //   the ones its desktop file means: first those of every string value
    //   (\s a blank, \n \t \r, \\ a backslash), then, inside a quoted
    //   section, \" \` \$ and \\ (the character itself; a quote as three
    //   quotes).  Any other backslash stays.  Inserted values are not decoded.
    // - A "" of the line that does nothing and would merge with a quote of
    //   an inserted value into a literal quote is dropped; the rest of the
    //   line is copied unchanged.
    static QString expandExecFormatString(const QString &exec,
                                          const QString &file,
                                          const QString &url,
                                          const QString &directory,
                                          const QString &fileName,
                                          const QString &icon,
                                          const QString &name,
                                          const QString &location,
                                          const QString &device,
                                          const QStringList &files,
                                          const QStringList &urls,
                                          const QStringList &directories,
                                          const QStringList &fileNames,
                                          const QString &miniIcon,
                                          char separator);
};
