#include "launchcontext.h"

#include "waylandactivation.h"

#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <cstring>
#include <xcb/xcb.h>

namespace {

constexpr char StartupIdKey[] = "startup-id";
constexpr char UserTimeKey[] = "user-time";
constexpr char ActivationTokenKey[] = "activation-token";

bool isXcb()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool isWayland()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

// Printable ASCII without spaces: what startup ids and tokens are made of,
// and what fits a "name=value" line.
bool isPlainValue(const QByteArray &value)
{
    if (value.isEmpty() || value.size() > 1024)
        return false;
    for (const char c : value) {
        if (c <= ' ' || c > '~')
            return false;
    }
    return true;
}

// The time a launcher put at the end of a startup id, "..._TIME<n>".
quint32 timeInStartupId(const QByteArray &id)
{
    const int at = id.lastIndexOf("_TIME");
    if (at < 0)
        return 0;
    bool ok = false;
    const quint32 time = id.mid(at + 5).toUInt(&ok);
    return ok ? time : 0;
}

QPlatformNativeInterface *native()
{
    return QGuiApplication::platformNativeInterface();
}

// The X server's current time, from a property change on the root window.
quint32 freshServerTime()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || !native())
        return 0;
    return quint32(quintptr(native()->nativeResourceForScreen("gettimestamp", screen)));
}

// Qt's time of the last user action, which it puts into _NET_WM_USER_TIME
// and the activation request it sends.
void setQtUserTime(quint32 time)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || !native())
        return;
    using SetTime = void (*)(QScreen *, xcb_timestamp_t);
    for (const char *name : {"setapptime", "setappusertime"}) {
        if (auto set = reinterpret_cast<SetTime>(
                reinterpret_cast<void *>(native()->nativeResourceFunctionForScreen(name))))
            set(screen, time);
    }
}

// Tells the launcher that the start with `id` is done (the startup
// notification "remove" message), as a newly mapped window would.
void completeStartup(const QByteArray &id)
{
    auto *connection = static_cast<xcb_connection_t *>(native()->nativeResourceForIntegration("connection"));
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!connection || !screen)
        return;
    const xcb_window_t root = xcb_window_t(quintptr(native()->nativeResourceForScreen("rootwindow", screen)));
    auto atom = [connection](const char *name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return result;
    };
    const xcb_atom_t begin = atom("_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom("_NET_STARTUP_INFO");
    if (!root || begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE)
        return;

    // The id is plain ASCII without spaces (isPlainValue): no quoting needed.
    const QByteArray message = QByteArrayLiteral("remove: ID=") + id;
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 8;
    event.window = root;
    event.type = begin;
    // In pieces of 20 bytes, the terminating NUL included.
    for (int sent = 0; sent <= message.size(); sent += 20) {
        std::memset(event.data.data8, 0, sizeof event.data.data8);
        std::memcpy(event.data.data8, message.constData() + sent, size_t(qMin(20, message.size() + 1 - sent)));
        xcb_send_event(connection, false, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char *>(&event));
        event.type = more;
    }
    xcb_flush(connection);
}

} // namespace

LaunchContext LaunchContext::ofThisStart()
{
    LaunchContext context;
    if (isXcb() && native()) {
        context.startupId = QByteArray(static_cast<const char *>(native()->nativeResourceForIntegration("startupid")));
        if (!isPlainValue(context.startupId))
            context.startupId.clear();
        if (timeInStartupId(context.startupId) == 0)
            context.userTime = freshServerTime();
    } else if (isWayland()) {
        context.activationToken = qgetenv("XDG_ACTIVATION_TOKEN");
        // Started without one (from a shell, say): a token of our own, which
        // the compositor may honour or not, as an X server time on X11.
        if (context.activationToken.isEmpty())
            context.activationToken = WaylandActivation::requestToken();
        if (!isPlainValue(context.activationToken))
            context.activationToken.clear();
    }
    return context;
}

QByteArray LaunchContext::encode() const
{
    QByteArray data;
    if (isPlainValue(startupId))
        data += StartupIdKey + QByteArray(1, '=') + startupId + '\n';
    if (userTime != 0)
        data += UserTimeKey + QByteArray(1, '=') + QByteArray::number(userTime) + '\n';
    if (isPlainValue(activationToken))
        data += ActivationTokenKey + QByteArray(1, '=') + activationToken + '\n';
    return data;
}

LaunchContext LaunchContext::decode(const QByteArray &data)
{
    LaunchContext context;
    for (const QByteArray &line : data.split('\n')) {
        const int equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        if (!isPlainValue(value))
            continue;
        if (key == StartupIdKey) {
            context.startupId = value;
        } else if (key == UserTimeKey) {
            bool ok = false;
            const quint32 time = value.toUInt(&ok);
            context.userTime = ok ? time : 0;
        } else if (key == ActivationTokenKey) {
            context.activationToken = value;
        }
    }
    return context;
}

bool LaunchContext::isEmpty() const
{
    return startupId.isEmpty() && userTime == 0 && activationToken.isEmpty();
}

quint32 LaunchContext::launchTime() const
{
    const quint32 time = timeInStartupId(startupId);
    return time != 0 ? time : userTime;
}

void LaunchContext::activate(QWidget *window) const
{
    if (!window)
        return;
    // Qt stamps the mapping of the un-minimised window and its activation
    // request with its user time: that of the launch, not of our last input.
    if (isXcb() && launchTime() != 0)
        setQtUserTime(launchTime());
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    if (isWayland()) {
        // Only the compositor can bring a window forward, and only for a token.
        if (!activationToken.isEmpty())
            WaylandActivation::activate(window->windowHandle(), activationToken);
    } else {
        window->activateWindow();
    }
    if (isXcb() && !startupId.isEmpty())
        completeStartup(startupId);
}

namespace {

// Hands the token on once the window is first exposed: the request made then
// reaches the compositor after the commit that maps the window, and one for a
// window not yet mapped would be ignored.
class FirstExposure : public QObject
{
public:
    FirstExposure(QWindow *window, const QByteArray &token)
        : QObject(window), window(window), token(token)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window && event->type() == QEvent::Expose && window->isExposed()) {
            window->removeEventFilter(this);
            // Queued: Qt paints and commits the window's first frame first.
            QTimer::singleShot(0, this, [this] {
                WaylandActivation::activate(window, token);
                deleteLater();
            });
        }
        return false;
    }

private:
    QWindow *const window;
    const QByteArray token;
};

} // namespace

void useLaunchEnvironment(QWidget *window)
{
    const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    if (isWayland() && window && window->windowHandle() && isPlainValue(token))
        new FirstExposure(window->windowHandle(), token);
    qunsetenv("XDG_ACTIVATION_TOKEN");
    qunsetenv("DESKTOP_STARTUP_ID");
}
