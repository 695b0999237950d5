// Starts a program the way a Wayland launcher does:
//     wayland_launcher [--no-token] PROGRAM [ARGUMENTS...]
// shows a small window titled "Launcher", and once the compositor has made it
// active, asks for an activation token on its behalf and starts PROGRAM with
// the token in XDG_ACTIVATION_TOKEN (with --no-token, as a shell does,
// without one).  Prints "token <token>" (or "no token"),
// then "exit <status>" once PROGRAM has ended, and stays, its window open,
// until it is ended or 30 s have passed: a launcher that went away would hand
// the focus back by itself.
#include "waylandactivation.h"

#include <QApplication>
#include <QProcess>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <QWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool withToken = args.value(0) != QLatin1String("--no-token");
    if (!withToken)
        args.removeFirst();
    if (args.isEmpty())
        return 2;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Launcher"));
    window.resize(160, 80);
    window.show();

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (!window.isActiveWindow())
            return;
        poll.stop();
        const QByteArray token = withToken ? WaylandActivation::requestToken(window.windowHandle())
                                           : QByteArray();
        QTextStream(stdout) << (token.isEmpty() ? QByteArray("no token") : "token " + token) << Qt::endl;
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
        if (!token.isEmpty())
            env.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QString::fromLatin1(token));
        program.setProcessEnvironment(env);
        program.start(args.takeFirst(), args);
        program.waitForFinished(10000);
        const int status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
        QTextStream(stdout) << "exit " << status << Qt::endl;
    });
    poll.start(20);
    QTimer::singleShot(30000, &app, &QCoreApplication::quit);
    return app.exec();
}
