// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// The real binary on a real X server, driven with xdotool and judged from
// screenshots, as a player would see it; and the desktop programs a test
// starts beside it (a window manager, a Wayland compositor).

#include <QImage>
#include <QRect>
#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace quorvel::e2e {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Runs a shell command and returns what it printed.
std::string run(const std::string& command);

// A program started in the background with its environment adjusted: each
// "NAME=value" sets a variable, a bare "NAME" removes it. QT_QPA_PLATFORM is
// always removed first, so the program chooses its platform as a player's
// would. Killed when it goes out of scope.
class Process {
public:
    explicit Process(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
                     const std::string& stderrPath = "/dev/null");
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // The wait status once the process ends within the time given.
    std::optional<int> waitFor(std::chrono::milliseconds limit);
    bool running();
    // How it ended, once it has been seen to end.
    std::optional<int> status() const { return status_; }
    pid_t pid() const { return pid_; }
    // Whether the process has mapped a shared object whose path contains part.
    bool hasLoaded(const std::string& part) const;

private:
    pid_t pid_ = -1;
    bool finished_ = false;
    std::optional<int> status_;
};

// The game binary under test, with the command-line arguments given. Its
// standard error goes to a file of its own, which goes with it.
class Game : public Process {
public:
    explicit Game(const std::vector<std::string>& env = {}, const std::vector<std::string>& args = {});
    ~Game();

    // What it has written to its standard error so far.
    std::string said() const;
    // How it stands (running, or how it ended), what it said and the windows
    // on the display: what a failing test reports.
    std::string report();

private:
    Game(const std::vector<std::string>& env, const std::vector<std::string>& args, const std::string& stderrPath);
    std::string stderrPath_;
};

// Places inside a window are given in the layout's units; the helpers below
// scale them by the zoom the window shows at.
struct Window {
    std::string id;
    int x = 0, y = 0;  // the client area's top-left on the screen
    int width = 0, height = 0;
    double desktopScale = 1.0;  // the QT_SCALE_FACTOR the game was given
    double zoom = 1.0;          // read again with the place, from the width
};

// A layout rectangle of the window where it shows on the screen.
QRect onScreen(const Window& w, int left, int top, int width, int height);

// The game's window; desktopScale is the QT_SCALE_FACTOR the game was given.
// A game without one within the limit fails the test with its report.
std::optional<Window> findWindow(Game& game, std::chrono::seconds limit = 10s, double desktopScale = 1.0);
// Reads the window's place, size and zoom again (a window manager may move
// it, and the game fits itself again to a frame that arrives late); the id
// "root" reads the screen's size.
void locate(Window& window);
void clickAt(const Window& w, int x, int y);
// What a window manager sends when the player clicks the close box or
// chooses Close in the system menu.
void sendCloseRequest(const Window& w);
void pressEscape(const Window& w);

QImage screenshot();
// From now on screenshots show this window alone, where it stands on a
// screen otherwise black: a rootless X server (Xwayland) has no picture of
// its root.
void pictureOfOneWindow(const std::string& id);
int redPixels(const QImage& shot, const Window& w, int left, int top, int width = 150, int height = 150);
int darkPixels(const QImage& shot, const Window& w, int left, int top, int width, int height);
bool exitedCleanly(std::optional<int> status);

// Asks done every 50 ms until it holds or the time is up.
template <typename Done>
bool waitUntil(std::chrono::milliseconds limit, Done done)
{
    const auto end = Clock::now() + limit;
    while (!done() && Clock::now() < end)
        std::this_thread::sleep_for(50ms);
    return done();
}

// Asked again and again while a test waits: whether a window manager holds
// the window in a frame and neither the window's place and size nor the
// frame extents it was told have changed for half a second; the window's
// place is read again on each call. A window shows before its manager frames
// it, and one whose manager ended keeps its last _NET_FRAME_EXTENTS until the
// next manager frames it, so neither is the frame a player gets.
class FrameSettled {
public:
    explicit FrameSettled(Window& window) : window_(window) {}
    bool operator()();

private:
    Window& window_;
    std::string seen_;
    Clock::time_point since_ = Clock::now();
};

// Polls screenshots until the predicate holds or the time is up.
template <typename Predicate>
bool seenWithin(std::chrono::milliseconds limit, Predicate predicate)
{
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        if (predicate(screenshot()))
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// Places of controls and boards inside the client area.
constexpr int startObservingX = 952 + 92, startObservingY = 208 + 48;
constexpr int pickX = 960 + 48, pickY = 391 + 45;
constexpr int watchX = 1224 + 72, watchY = 443 + 28;
constexpr int verifyX = 1176 + 60, verifyY = 692 + 32;

// Plays the first game's observation through; the quiz buttons appear after
// the third question, 随机出题 showing its dark caption. Each click goes where
// the window shows then, as a player looks before clicking: a window manager
// may still move the window after it first appeared.
bool observeUntilTheQuiz(Window& window);
// Then a pick, a watch to its end and a verification: every board and 画板1
// show a whole pattern.
bool playToTheVerification(Window& window);

}  // namespace quorvel::e2e
