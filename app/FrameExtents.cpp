// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "app/FrameExtents.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace quorvel {

namespace {

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// Interns the name with only_if_exists 0, so the server creates the atom when it is new; a failed
// request leaves a null reply and gives XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    // xcb allocates each reply with malloc, so the unique_ptr frees it with std::free on every
    // return path.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr),
                                                                        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The 32-bit values of a window property; empty where it is not set.
std::vector<std::uint32_t> cardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    // Reads up to 1024 32-bit units from offset 0 without deleting the property; a missing
    // property, or one of another type, comes back without values and ends up as an empty vector.
    const auto cookie = xcb_get_property(c, 0, window, property, type, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(c, cookie, nullptr),
                                                                         &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, so 16 bytes give 4 values.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

}  // namespace

std::optional<QMargins> askFrameExtents()
{
    // A connection to the default display of its own; the unique_ptr disconnects it on every
    // return, the error returns included.
    Connection connection(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    xcb_connection_t* c = connection.get();
    if (xcb_connection_has_error(c))
        return std::nullopt;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return std::nullopt;
    const xcb_atom_t supportingCheck = atom(c, "_NET_SUPPORTING_WM_CHECK");
    // An empty margin here, unlike nullopt, means the frame is known to be none.
    if (cardinals(c, screen->root, supportingCheck, XCB_ATOM_WINDOW).empty())
        return QMargins();  // no window manager: no frame
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    bool supported = false;
    for (std::uint32_t a : cardinals(c, screen->root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM))
        supported = supported || a == request;
    if (!supported)
        return std::nullopt;

    // An unmapped window of our own: the manager sets the extents it would
    // give it, without ever showing it.
    const xcb_window_t probe = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, 0, nullptr);
    // Format 32 with all data words zero; the window field names the probe the request is about.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = probe;
    message.type = request;
    // Client messages meant for the window manager go to the root with both substructure masks;
    // propagate is 0.
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    // Without the flush the request could sit in the buffer while the loop below polls for an
    // answer.
    xcb_flush(c);
    std::optional<QMargins> found;
    // A manager answers within a round trip or two; each look is one.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    // Runs at least once, even if the deadline has already passed; each pass is one synchronous
    // property read, then a 2 ms sleep.
    do {
        const auto values = cardinals(c, probe, extents, XCB_ATOM_CARDINAL);
        // The property holds left, right, top, bottom; QMargins takes left, top, right, bottom, so
        // values {4, 4, 30, 4} give QMargins(4, 30, 4, 4).
        if (values.size() == 4) {
            // mutter 48 frames windows in a client of its own and answers for
            // a window not framed yet with no frame at all: that tells nothing.
            if (values != std::vector<std::uint32_t>(4, 0))
                found = QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]),
                                 static_cast<int>(values[1]), static_cast<int>(values[3]));
            // All zeros also ends the loop, and `found` stays empty.
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < deadline);
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    return found;
}

namespace {

// Goes with the window; a native filter takes itself off the application
// when it goes.
class FrameExtentsWatch : public QObject, public QAbstractNativeEventFilter {
public:
    // With the window as parent, the watch is deleted with it; winId() makes the window native if
    // it is not already, so the id is fixed here.
    FrameExtentsWatch(QWidget& window, xcb_atom_t extents, std::function<void()> framed)
        : QObject(&window), id_(static_cast<xcb_window_t>(window.winId())), extents_(extents),
          framed_(std::move(framed))
    {
        // Installed on the whole application, so every native event passes through this filter.
        qGuiApp->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The mask drops the high bit that marks events sent with SendEvent, so a sent
        // PropertyNotify counts as well.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        // Posted with the window as context, so the call is dropped if the window goes before it
        // runs.
        if (change->window == id_ && change->atom == extents_)
            QMetaObject::invokeMethod(parent(), framed_, Qt::QueuedConnection);
        // Always false: Qt still handles every event itself.
        return false;
    }

private:
    xcb_window_t id_;
    xcb_atom_t extents_;
    std::function<void()> framed_;
};

}  // namespace

void watchFrameExtents(QWidget& window, std::function<void()> framed)
{
    // Null on any platform other than X11, and then nothing is installed.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    const xcb_atom_t extents = atom(x11->connection(), "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE)
        return;
    // Not leaked: the window, as QObject parent, owns the watch.
    new FrameExtentsWatch(window, extents, std::move(framed));
}

}  // namespace quorvel
