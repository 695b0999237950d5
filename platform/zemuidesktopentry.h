#pragma once

#include <QString>
#include <QStringList>

class ZemUIDesktopEntry
{
public:
    // Expands the field codes of a desktop entry's Exec value for a command
    // line that QProcess::startDetached(QString) will split: %f %u %F %U,
    // %i ("--icon", `separator`, the icon), %c (the name), %k (the desktop
    // file); an empty %u or %U takes %f's or %F's value; the deprecated
    // %d %D %n %N %v %m are removed and their values unused.  `separator`
    // also goes between the values of %F and %U.
    //
    // The line is read once, left to right, so an inserted "%f" stays.  "%%"
    // gives "%"; any other "%" that starts no code is kept.  A code without
    // a value leaves nothing, not even "".  Values are quoted for
    // QProcess's splitting (blanks separate, double quotes group, three of
    // them are one literal quote): outside quotes a value with blanks or
    // quotes is enclosed, inside quotes only its own quotes are tripled, and
    // a "" of the line that would merge with one of them is dropped.  The
    // line comes with its backslash escapes decoded; values are not decoded.
    // tests/platform/tst_execexpansion.cpp has a row for each rule.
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
