#include "zemuidesktopentry.h"
QString ZemUIDesktopEntry::expandExecFormatString(const QString &exec, const QString &, const QString &,
    const QString &, const QString &, const QString &, const QString &, const QString &, const QString &,
    const QStringList &, const QStringList &, const QStringList &, const QStringList &, const QString &, char)
{
    return exec;
}
