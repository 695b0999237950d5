#pragma once

#include <QString>
#include <QStringList>

class ZemUIDesktopEntry
{
public:
    // Expands the field codes of a desktop entry's Exec value as the
    // freedesktop Desktop Entry Specification defines them.
    //
    //   exec        the command line
    //   file        %f  one local file
    //   url         %u  one URL
    //   directory   (%d, deprecated: the code is removed, the value unused)
    //   fileName    (%n, deprecated: removed, unused)
    //   icon        %i  "--icon" followed by this name; nothing when empty
    //   name        %c  the entry's translated name
    //   location    %k  the desktop file's path or URL
    //   device      (%v, deprecated: removed, unused)
    //   files       %F  local files
    //   urls        %U  URLs
    //   directories (%D, deprecated: removed, unused)
    //   fileNames   (%N, deprecated: removed, unused)
    //   miniIcon    (%m, deprecated: removed, unused)
    //   separator   put between the arguments one code expands to
    //
    // "%%" gives "%".  Each argument put in is quoted the way
    // QProcess::startDetached splits a command line, so a file name with
    // blanks or quotes stays one argument.  Empty values make their codes
    // disappear.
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
