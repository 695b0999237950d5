// Watches the X display for startup notification messages, as a launcher
// does:  startup_watch
// Prints "time <t>", a fresh X server time, then every complete message sent
// to the root window (e.g. "remove: ID=..."), one a line, until it is ended.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

static xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

int main()
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t begin = atom(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(c, "_NET_STARTUP_INFO");
    const xcb_atom_t stamp = atom(c, "ZEM_STARTUP_WATCH_TIME");
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    // A property change of our own tells the server's time.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, root, stamp, XCB_ATOM_INTEGER, 32, 0, nullptr);
    xcb_flush(c);

    std::string message;
    bool timed = false;
    while (xcb_generic_event_t *event = xcb_wait_for_event(c)) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_PROPERTY_NOTIFY && !timed) {
            auto *notify = reinterpret_cast<xcb_property_notify_event_t *>(event);
            if (notify->atom == stamp) {
                std::printf("time %u\n", unsigned(notify->time));
                std::fflush(stdout);
                timed = true;
            }
        } else if (type == XCB_CLIENT_MESSAGE) {
            auto *client = reinterpret_cast<xcb_client_message_event_t *>(event);
            if (client->format == 8 && (client->type == begin || client->type == more)) {
                if (client->type == begin)
                    message.clear();
                const char *data = reinterpret_cast<const char *>(client->data.data8);
                const size_t length = strnlen(data, 20);
                message.append(data, length);
                if (length < 20) { // the terminating NUL came
                    std::printf("%s\n", message.c_str());
                    std::fflush(stdout);
                    message.clear();
                }
            }
        }
        std::free(event);
    }
    return 0;
}
