/*
 * Speaks xdg-activation on Qt's Wayland connection, to pass a launch token on for a window or to
 * obtain a new one. Each call builds a short-lived Activation, which binds the protocol's global
 * with a blocking roundtrip and destroys its own objects at the end. Without Wayland or the
 * global, the calls return false or an empty token.
 */
#include "waylandactivation.h"

#include "xdg-activation-v1-client-protocol.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <cstring>
#include <wayland-client.h>

namespace {

wl_display *qtDisplay()
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return nullptr;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display")) : nullptr;
}

// Null until the window has its platform handle; activate() then gives up, while requestToken()
// asks without a surface.
wl_surface *surfaceOf(QWindow *window)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (!native || !window || !window->handle())
        return nullptr;
    return static_cast<wl_surface *>(native->nativeResourceForWindow("surface", window));
}

// The protocol's global, bound on a queue of our own for as long as it lives.
class Activation
{
public:
    explicit Activation(wl_display *display)
        : display(display)
    {
        if (!display)
            return;
        queue = wl_display_create_queue(display);
        auto *wrapper = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
        // What is created through the wrapper inherits its queue, and so does the global bound
        // from the registry. Setting the queue on the display itself would also redirect objects
        // Qt creates from it later.
        wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(wrapper), queue);
        registry = wl_display_get_registry(wrapper);
        wl_proxy_wrapper_destroy(wrapper);
        static const wl_registry_listener listener = {
            [](void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t) {
                auto *self = static_cast<Activation *>(data);
                if (!self->global && std::strcmp(interface, xdg_activation_v1_interface.name) == 0)
                    self->global = static_cast<xdg_activation_v1 *>(
                        wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
            },
            [](void *, wl_registry *, uint32_t) {},
        };
        wl_registry_add_listener(registry, &listener, this);
        // The compositor announces its globals before it answers the roundtrip, so a global that
        // is still null afterwards means the protocol is not offered.
        wl_display_roundtrip_queue(display, queue);
    }
    ~Activation()
    {
        if (global)
            xdg_activation_v1_destroy(global);
        if (registry)
            wl_registry_destroy(registry);
        // activate() only buffers its request and waits for no reply; this flush sends it.
        if (display)
            wl_display_flush(display);
        // The queue goes last, after the proxies attached to it.
        if (queue)
            wl_event_queue_destroy(queue);
    }
    Activation(const Activation &) = delete;
    Activation &operator=(const Activation &) = delete;

    wl_display *const display;
    wl_event_queue *queue = nullptr;
    wl_registry *registry = nullptr;
    xdg_activation_v1 *global = nullptr;
};

} // namespace

bool WaylandActivation::isAvailable()
{
    return Activation(qtDisplay()).global != nullptr;
}

bool WaylandActivation::activate(QWindow *window, const QByteArray &token)
{
    wl_surface *surface = surfaceOf(window);
    if (!surface || token.isEmpty())
        return false;
    Activation activation(qtDisplay());
    if (!activation.global)
        return false;
    xdg_activation_v1_activate(activation.global, token.constData(), surface);
    return true;
}

QByteArray WaylandActivation::requestToken(QWindow *window)
{
    Activation activation(qtDisplay());
    if (!activation.global)
        return QByteArray();
    xdg_activation_token_v1 *request = xdg_activation_v1_get_activation_token(activation.global);
    // The string belongs to the event being dispatched, so the token is copied.
    static const xdg_activation_token_v1_listener listener = {
        [](void *data, xdg_activation_token_v1 *, const char *token) {
            *static_cast<QByteArray *>(data) = QByteArray(token);
        },
    };
    QByteArray token;
    xdg_activation_token_v1_add_listener(request, &listener, &token);
    if (wl_surface *surface = surfaceOf(window))
        xdg_activation_token_v1_set_surface(request, surface);
    xdg_activation_token_v1_commit(request);
    const QDeadlineTimer deadline(1000);
    // The token may arrive after a roundtrip's own reply, hence the repeat; a negative result
    // means the connection failed.
    while (token.isEmpty() && !deadline.hasExpired()) {
        if (wl_display_roundtrip_queue(activation.display, activation.queue) < 0)
            break;
    }
    xdg_activation_token_v1_destroy(request);
    return token;
}
