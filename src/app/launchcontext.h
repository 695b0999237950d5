#pragma once

#include <QByteArray>

class QWidget;

// What a start of the program was given by whoever launched it, handed by a
// later start to the running one so that the window manager or compositor
// lets the running window come forward: window managers refuse focus to a
// request older than the user's last input, and Wayland compositors want the
// launcher's token.
//
// On X11 that is the startup notification id (DESKTOP_STARTUP_ID) or, when
// there is none, a timestamp fresh from the X server; on Wayland the
// xdg-activation token (XDG_ACTIVATION_TOKEN) or, when there is none, one
// the later start asks the compositor for.
class LaunchContext
{
public:
    // Read in the later start, once the QApplication exists (Qt's X11 plugin
    // has taken DESKTOP_STARTUP_ID out of the environment by then).
    static LaunchContext ofThisStart();

    // "name=value" lines; decode() skips what it does not know and values
    // with control characters or spaces, so it takes any bytes.
    QByteArray encode() const;
    static LaunchContext decode(const QByteArray &data);

    bool isEmpty() const;

    // The X server time of the launch: the one in the startup id
    // ("..._TIME<n>"), else the timestamp taken by the later start; 0 when
    // neither is known.
    quint32 launchTime() const;

    // Un-minimises, raises and activates `window` with what this context
    // allows on the running platform, and completes the launcher's startup
    // notification.
    void activate(QWidget *window) const;

    QByteArray startupId;
    quint32 userTime = 0;
    QByteArray activationToken;
};

// The first start's own launch: on Wayland the launcher's token is handed to
// the compositor for `window` once that is first shown (Qt 5 does not, and
// the compositor would not end the launch or might hold back the focus); on
// X11 Qt completes the startup notification itself.  Then this start's launch
// context is taken out of the environment, so that the programs started from
// the window do not claim it.  Call it when no other thread runs.
void useLaunchEnvironment(QWidget *window);
