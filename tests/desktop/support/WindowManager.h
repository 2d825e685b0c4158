// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// A window manager on the test's X server, started and ended as a desktop
// session does it.

#include "tests/desktop/support/EndToEnd.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::e2e {

class WindowManager {
public:
    // Starts "openbox", "mutter" or "kwin" (KWin's X11 manager) once the
    // display has no manager any more (a map request sent to a manager that
    // is dying is lost), and waits up to the limit until it says itself that
    // it manages the screen: the check window the root names exists and
    // carries its name. A check window left
    // named on the root by a manager that has gone says nothing.
    explicit WindowManager(const std::string& name, std::chrono::seconds limit = std::chrono::seconds(15));
    // Ends the manager and what it started, waits until its windows have
    // gone from the display, and leaves the root's properties as it found
    // them.
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool ready() const { return ready_; }
    // What a failing test says it saw: how the manager ended, what it wrote
    // and the windows on the display.
    std::string report();

private:
    std::string said() const;  // its stderr and its own log

    std::string name_;
    std::string home_;
    std::string errors_;
    std::string check_;
    std::optional<Process> process_;
    std::vector<std::uint32_t> rootAsFound_;  // the root's property atoms
    bool ready_ = false;
};

// Why NAME cannot manage an X display on this system, for a test to skip
// with; empty where it can. mutter 49 and later have no X11 back-end: GNOME
// runs X programs in its Wayland session's Xwayland.
std::string cannotManageX11(const std::string& name);

// The window with the frame its manager says it put round it
// (_NET_FRAME_EXTENTS); the client area alone where none is said.
QRect frameOf(const Window& w);

// The window manager running on the display, by its own word: the name its
// check window carries, lower case; empty where none runs.
std::string runningWindowManager();

}  // namespace quorvel::e2e
