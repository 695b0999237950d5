#include "launcher.h"

#include "commandline.h"
#include "zemuidesktopentry.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The texts are the entry list's, where the user sees them.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ApplicationListWidget)
};

// Why `program` cannot be run: what the system says of the file that
// starting it would run.  The toolkit's detached start gives no reason of
// its own.
QString whyNotStarted(const QString &program)
{
    if (program.isEmpty())
        return Texts::tr("The entry has no command.");
    QString path = program;
    if (!program.contains(QLatin1Char('/')))
        path = QStandardPaths::findExecutable(program);
    int error = ENOENT;
    if (!path.isEmpty()) {
        const QByteArray name = QFile::encodeName(path);
        struct stat st;
        if (::stat(name.constData(), &st) != 0)
            error = errno;
        else if (S_ISDIR(st.st_mode))
            error = EACCES;
        else if (::access(name.constData(), X_OK) != 0)
            error = errno;
        else
            return program; // the system had another reason, not known here
    }
    return Texts::tr("%1: %2", "program: the reason the system gave").arg(program, qt_error_string(error));
}

} // namespace

QString Launcher::commandLine(const QString &exec, const QString &home)
{
    QString line = CommandLine::fromExec(exec);
    if (line.contains(QLatin1Char('%'))) {
        line = ZemUIDesktopEntry::expandExecFormatString(line, QString(), QString(), QString(), QString(),
                                                         QString(), QString(), QString(), QString(),
                                                         QStringList(), QStringList(), QStringList(),
                                                         QStringList(), QString(), ' ');
    }
    return CommandLine::withHome(line, home);
}

bool Launcher::startDetached(const QString &line, QString *reason)
{
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
    if (QProcess::startDetached(line))
        return true;
QT_WARNING_POP
    if (reason)
        *reason = whyNotStarted(QProcess::splitCommand(line).value(0));
    return false;
}
