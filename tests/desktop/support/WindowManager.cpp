// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "tests/desktop/support/WindowManager.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace quorvel::e2e {

namespace {

// The window a property names, as xprop prints it ("... # 0x400001").
std::string windowNamed(const std::string& printed)
{
    const auto hash = printed.find("# ");
    if (hash == std::string::npos)
        return {};
    return printed.substr(hash + 2, printed.find('\n', hash) - hash - 2);
}

// The check window of the running manager: the root names it, and it names
// itself, as only a live manager's window does.
std::string checkWindow()
{
    const std::string check = windowNamed(run("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null"));
    if (check.empty() || windowNamed(run("xprop -id " + check + " _NET_SUPPORTING_WM_CHECK 2>/dev/null")) != check)
        return {};
    return check;
}

bool windowExists(const std::string& id)
{
    return run("xwininfo -id " + id + " >/dev/null 2>&1 && echo yes").find("yes") != std::string::npos;
}

std::vector<xcb_atom_t> rootProperties(xcb_connection_t* c, xcb_window_t root)
{
    std::vector<xcb_atom_t> found;
    if (xcb_list_properties_reply_t* reply = xcb_list_properties_reply(c, xcb_list_properties(c, root), nullptr)) {
        const xcb_atom_t* atoms = xcb_list_properties_atoms(reply);
        found.assign(atoms, atoms + xcb_list_properties_atoms_length(reply));
        std::free(reply);
    }
    return found;
}

// Runs use(connection, root) on a short connection of its own, where the
// display can be reached.
template <typename Use>
void onRoot(Use use)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(c))
        use(c, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root);
    xcb_disconnect(c);
}

std::vector<std::string> commandOf(const std::string& name)
{
    // mutter needs a session bus of its own; the X server gives it no Wayland.
    if (name == "mutter")
        return {"dbus-run-session", "--", "mutter", "--x11", "--sm-disable"};
    // KWin joins the session's bus, as in a Plasma session, where the
    // game's platform theme hears System Settings too.
    if (name == "kwin")
        return {"kwin_x11"};
    return {name, "--sm-disable"};
}

}  // namespace

std::string cannotManageX11(const std::string& name)
{
    const std::string program = name == "kwin" ? "kwin_x11" : name;
    if (run("command -v " + program + " >/dev/null && echo yes").find("yes") == std::string::npos)
        return program + " is not installed here";
    if (name == "mutter" && run("mutter --help 2>&1").find("--x11 ") == std::string::npos)
        return run("mutter --version 2>&1 | head -n1 | tr -d '\\n'") +
               " has no X11 back-end; GNOME's Wayland session runs the game in Xwayland instead";
    return {};
}

QRect frameOf(const Window& w)
{
    int left = 0, right = 0, top = 0, bottom = 0;  // as the property lists them
    if (std::sscanf(run("xprop -id " + w.id + " _NET_FRAME_EXTENTS 2>/dev/null").c_str(), "%*[^=]= %d, %d, %d, %d",
                    &left, &right, &top, &bottom) != 4)
        return QRect(w.x, w.y, w.width, w.height);
    return QRect(w.x - left, w.y - top, w.width + left + right, w.height + top + bottom);
}

std::string runningWindowManager()
{
    const std::string check = checkWindow();
    if (check.empty())
        return {};
    std::string name = run("xprop -id " + check + " _NET_WM_NAME 2>/dev/null");
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

WindowManager::WindowManager(const std::string& name, std::chrono::seconds limit) : name_(name)
{
    // A folder of its own for what the manager keeps per user (openbox
    // writes its messages to a log in its cache folder, not to stderr, and
    // every openbox of the user would share that log), as the manager of
    // each desktop session has.
    char pattern[] = "/tmp/quorvel-manager-XXXXXX";
    if (const char* made = mkdtemp(pattern))
        home_ = made;
    errors_ = home_ + "/stderr";
    if (!waitUntil(limit, [] { return checkWindow().empty(); }))
        return;
    onRoot([&](xcb_connection_t* c, xcb_window_t root) { rootAsFound_ = rootProperties(c, root); });
    process_.emplace(commandOf(name),
                     std::vector<std::string>{"XDG_CACHE_HOME=" + home_ + "/cache",
                                              "XDG_CONFIG_HOME=" + home_ + "/config"},
                     errors_);
    ready_ = waitUntil(limit, [&] {
        return runningWindowManager().find(name_) != std::string::npos || !process_->running();
    }) && process_->running();
    if (ready_)
        check_ = checkWindow();
}

WindowManager::~WindowManager()
{
    const bool started = process_.has_value();
    process_.reset();  // the manager's process group
    if (!check_.empty())
        waitUntil(std::chrono::seconds(10), [&] { return !windowExists(check_); });
    // The X server does not reset between a test's clients (see
    // xserver.sh), so what the manager and its clients wrote on the root
    // (the work area, the supported hints, the check window's name) would
    // outlive them and tell the next manager's test that it had already set
    // them. The root goes back to what this manager found.
    if (started)
        onRoot([&](xcb_connection_t* c, xcb_window_t root) {
            for (const xcb_atom_t property : rootProperties(c, root))
                if (std::find(rootAsFound_.begin(), rootAsFound_.end(), property) == rootAsFound_.end())
                    xcb_delete_property(c, root, property);
            // A round trip, so the deletions are done when this returns.
            std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        });
    if (!home_.empty())
        std::filesystem::remove_all(home_);
}

std::string WindowManager::said() const
{
    return run("cat " + errors_ + " " + home_ + "/cache/openbox/openbox.log 2>/dev/null");
}

std::string WindowManager::report()
{
    const char* display = std::getenv("DISPLAY");
    std::string said = "display " + std::string(display ? display : "(none)") + ", " +
                       (run("xwininfo -root >/dev/null 2>&1 && echo yes").find("yes") != std::string::npos
                            ? "reachable"
                            : "unreachable") +
                       "; " + name_ + ": ";
    if (!process_)
        said += "not started, another manager still runs: " + runningWindowManager();
    else if (process_->running())
        said += "running";
    else
        said += "ended with wait status " + std::to_string(process_->status().value_or(-1));
    said += "; it wrote: " + this->said();
    said += "; windows: " + run("xwininfo -root -children 2>&1 | grep '^ *0x' | tr -s ' ' | tr '\\n' ';'");
    return said;
}

}  // namespace quorvel::e2e
