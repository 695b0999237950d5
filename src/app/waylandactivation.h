#pragma once

#include <QByteArray>

class QWindow;

// The xdg-activation protocol, which Qt 5 does not speak: it is spoken on Qt's
// own Wayland connection, through a private event queue so that Qt's never
// sees our objects.
namespace WaylandActivation {

// True when the application runs on Wayland and the compositor offers the
// protocol.
bool isAvailable();

// Asks the compositor to activate `window` for the launch that brought
// `token`; false when the request could not be made.  Whether the window
// comes forward is the compositor's choice.
bool activate(QWindow *window, const QByteArray &token);

// A token from the compositor for starting another program, asked for on
// behalf of `window` when that is given; empty when the compositor gave
// none within a second.
QByteArray requestToken(QWindow *window = nullptr);

} // namespace WaylandActivation
