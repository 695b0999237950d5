// A minimal program around QtSingleApplication for the tests to start as
// real processes:  singleapp_peer [lifetime-ms [message]]
//
// A later start sends `message` (default "raise") to the primary, prints
// "true" or "false" for the delivery and exits with 1.  The primary shows a
// minimised activation window, prints "primary <id> minimized=<0|1>", then
// "message <text> minimized=<0|1> visible=<0|1>" for every message, and quits
// on "quit" or when its lifetime is over.
#include "qtsingleapplication.h"

#include <QTextStream>
#include <QTimer>
#include <QWidget>

int main(int argc, char **argv)
{
    QtSingleApplication app(argc, argv, true);
    const QStringList args = QCoreApplication::arguments();
    const int lifetime = args.value(1, QStringLiteral("10000")).toInt();
    const QString message = args.value(2, QStringLiteral("raise"));
    QTextStream out(stdout);

    if (app.isRunning()) {
        const bool sent = app.sendMessage(message, 5000);
        out << (sent ? "true" : "false") << Qt::endl;
        return 1;
    }

    QWidget window;
    window.resize(200, 100);
    app.setActivationWindow(&window, true);
    window.showMinimized();

    // Queued, so the state is reported after the activation has run.
    QObject::connect(
        &app, &QtSingleApplication::messageReceived, &app,
        [&](const QString &text) {
            out << "message " << text << " minimized=" << int(window.isMinimized())
                << " visible=" << int(window.isVisible()) << Qt::endl;
            if (text == QLatin1String("quit"))
                QCoreApplication::quit();
        },
        Qt::QueuedConnection);
    QTimer::singleShot(lifetime, &app, &QCoreApplication::quit);

    out << "primary " << app.id() << " minimized=" << int(window.isMinimized()) << Qt::endl;
    return app.exec();
}
