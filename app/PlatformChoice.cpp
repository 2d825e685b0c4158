// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "app/PlatformChoice.h"

#include <QByteArray>
#include <QtGlobal>
#include <xcb/xcb.h>

namespace quorvel {

namespace {

// An empty name is refused before any connection is tried.
bool xDisplayReachable(const QByteArray& display)
{
    if (display.isEmpty())
        return false;
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    // xcb_connect returns a connection object even when it fails, so it is freed in both cases.
    xcb_disconnect(connection);
    return reachable;
}

}  // namespace

void choosePlatform()
{
    if (!qgetenv("QT_QPA_PLATFORM").isEmpty())
        return;
    const bool waylandSession = !qgetenv("WAYLAND_DISPLAY").isEmpty() || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (!waylandSession)
        return;
    // Takes effect only because it runs before QApplication reads the variable; a live XWayland
    // display gives xcb, an unreachable or unset DISPLAY gives wayland.
    qputenv("QT_QPA_PLATFORM", xDisplayReachable(qgetenv("DISPLAY")) ? "xcb" : "wayland");
}

}  // namespace quorvel
