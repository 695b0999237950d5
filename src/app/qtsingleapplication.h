#pragma once

#include <QApplication>

// A QApplication that runs at most once per user and program.
//
// The first process to take the lock file becomes the primary and listens on
// a local socket; every later one finds the lock held, reports isRunning()
// and may hand a message to the primary with sendMessage().  Lock and socket
// live in a folder only the user can reach, and the primary accepts messages
// from processes of the same user only.
class QtSingleApplication : public QApplication
{
    Q_OBJECT

public:
    QtSingleApplication(int &argc, char **argv, bool GUIenabled = true);
    ~QtSingleApplication() override;

    // True when another process of this user is the primary.
    bool isRunning() const;

    // Sends `message` to the primary, with this start's launch context, so
    // that the activation window may come forward; false when it could not
    // be delivered within `timeout` milliseconds.  Always false in the
    // primary itself.
    bool sendMessage(const QString &message, int timeout = 5000);

    // Stops being the primary: no more messages are taken, and the next
    // start becomes the primary.  Done by the destructor at the latest.
    void releaseInstance();

    // The identifier shared by every start of this program by this user.
    QString id() const;

    // The window to un-minimise, raise and activate, as the start that sent
    // the message asks (LaunchContext::activate), on every message when
    // `activateOnMessage` is true.
    void setActivationWindow(QWidget *window, bool activateOnMessage = true);

Q_SIGNALS:
    void messageReceived(const QString &message);

private:
    class Private;
    Private *d;
};

// The folder that holds the lock file and the socket, one that only the
// current user can reach; empty when there is none.  In order of preference:
// `xdgRuntimeDir` when it is an absolute path to a directory of the user's
// without group or other permissions; else `tmpRoot`/zempanel-<uid>; else
// `homeDir`/.cache/zempanel-runtime.  The last two are made and used as
// OwnFolder::make() has it.  The application passes $XDG_RUNTIME_DIR, "/tmp"
// and the home folder.
QString singleInstanceRuntimeDir(const QString &xdgRuntimeDir, const QString &tmpRoot,
                                 const QString &homeDir);
