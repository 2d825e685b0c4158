// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/window/FrameExtents.h"

#include <QAbstractNativeEventFilter>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace quorvel {

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr),
                                                                        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The 32-bit values of a window property; empty where it is not set.
std::vector<std::uint32_t> cardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    const auto cookie = xcb_get_property(c, 0, window, property, type, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(c, cookie, nullptr),
                                                                         &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// Calls `changed` (on the GUI thread, as Qt dispatches its X events) when a
// window's property changes; takes itself off the application when it goes.
class PropertyWatch : public QAbstractNativeEventFilter {
public:
    PropertyWatch(xcb_window_t window, xcb_atom_t property, std::function<void()> changed)
        : window_(window), property_(property), changed_(std::move(changed))
    {
        qGuiApp->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change->window == window_ && change->atom == property_)
            changed_();
        return false;
    }

private:
    xcb_window_t window_;
    xcb_atom_t property_;
    std::function<void()> changed_;
};

// Qt's own connection, where the application runs on X11.
xcb_connection_t* qtConnection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

FrameExtentsQuestion::FrameExtentsQuestion()
{
    xcb_connection_t* c = qtConnection();
    if (!c)
        return;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return;
    if (cardinals(c, screen->root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty()) {
        known_ = QMargins();  // no window manager: no frame
        return;
    }
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    bool supported = false;
    for (std::uint32_t a : cardinals(c, screen->root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM))
        supported = supported || a == request;
    if (!supported)
        return;
    // An unmapped window of our own: the manager sets the extents it would
    // give it, without ever showing it.
    probe_ = xcb_generate_id(c);
    const std::uint32_t changes = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe_, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_EVENT_MASK, &changes);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = probe_;
    message.type = request;
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

FrameExtentsQuestion::~FrameExtentsQuestion()
{
    xcb_connection_t* c = qtConnection();
    if (probe_ && c) {
        xcb_destroy_window(c, probe_);
        xcb_flush(c);
    }
}

std::optional<QMargins> FrameExtentsQuestion::answer()
{
    xcb_connection_t* c = qtConnection();
    if (!probe_ || !c)
        return known_;
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    auto values = cardinals(c, probe_, extents, XCB_ATOM_CARDINAL);
    if (values.empty()) {
        // Not answered yet: the answer comes as a property change on Qt's
        // connection, which its event loop reads. Nothing else is waiting
        // for events before the window exists; a manager that has not
        // answered within 250 ms is taken to say nothing.
        QEventLoop loop;
        PropertyWatch watch(probe_, extents, [&loop] { loop.quit(); });
        QTimer::singleShot(250, &loop, &QEventLoop::quit);
        loop.exec();
        values = cardinals(c, probe_, extents, XCB_ATOM_CARDINAL);
    }
    xcb_destroy_window(c, probe_);
    xcb_flush(c);
    probe_ = 0;
    // mutter 48 frames windows in a client of its own and answers for a
    // window not framed yet with no frame at all: that tells nothing.
    if (values.size() == 4 && values != std::vector<std::uint32_t>(4, 0))
        known_ = QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]), static_cast<int>(values[1]),
                          static_cast<int>(values[3]));
    return known_;
}

namespace {

// Goes with the window.
class FrameExtentsWatch : public QObject {
public:
    FrameExtentsWatch(QWidget& window, xcb_atom_t extents, std::function<void()> framed)
        : QObject(&window), framed_(std::move(framed)),
          watch_(static_cast<xcb_window_t>(window.winId()), extents,
                 [this] { QMetaObject::invokeMethod(parent(), framed_, Qt::QueuedConnection); })
    {
    }

private:
    std::function<void()> framed_;
    PropertyWatch watch_;
};

}  // namespace

void watchFrameExtents(QWidget& window, std::function<void()> framed)
{
    xcb_connection_t* c = qtConnection();
    if (!c)
        return;
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE)
        return;
    new FrameExtentsWatch(window, extents, std::move(framed));
}

}  // namespace quorvel
