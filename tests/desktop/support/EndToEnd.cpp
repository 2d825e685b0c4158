// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "tests/desktop/support/EndToEnd.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

extern char** environ;

namespace quorvel::e2e {

std::string run(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe))
            out += buffer.data();
        pclose(pipe);
    }
    return out;
}

Process::Process(const std::vector<std::string>& args, const std::vector<std::string>& env,
                 const std::string& stderrPath)
{
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0)
            environment.push_back(entry);
    }
    for (const std::string& change : env) {
        const std::string name = change.substr(0, change.find('='));
        std::erase_if(environment, [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
        if (change.find('=') != std::string::npos)
            environment.push_back(change);
    }
    std::vector<char*> envp;
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStore = args;
    std::vector<char*> argv;
    for (std::string& a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // A group of its own, so that what it starts (mutter under
    // dbus-run-session, say) ends with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    if (posix_spawnp(&pid_, argv[0], &actions, &attributes, argv.data(), envp.data()) != 0)
        pid_ = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
}

Process::~Process()
{
    // The group, the process itself included, while the process is not yet
    // reaped: once it is, its number may already name another's group.
    if (!finished_ && pid_ > 0) {
        kill(-pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

std::optional<int> Process::waitFor(std::chrono::milliseconds limit)
{
    const auto end = Clock::now() + limit;
    while (pid_ > 0 && Clock::now() < end) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            finished_ = true;
            status_ = status;
            return status;
        }
        std::this_thread::sleep_for(10ms);
    }
    return std::nullopt;
}

bool Process::running()
{
    if (pid_ <= 0 || finished_)
        return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        finished_ = true;  // reaped here: never signalled again
        status_ = status;
    }
    return !finished_;
}

bool Process::hasLoaded(const std::string& part) const
{
    std::ifstream maps("/proc/" + std::to_string(pid_) + "/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

namespace {
std::vector<std::string> commandLine(const std::vector<std::string>& args)
{
    std::vector<std::string> line{QUORVEL_BINARY};
    line.insert(line.end(), args.begin(), args.end());
    return line;
}

// A file no other game writes to, in this checkout or another's.
std::string newErrorFile()
{
    std::string path = "/tmp/quorvel-game-XXXXXX.err";
    const int fd = mkstemps(path.data(), 4);
    if (fd < 0)
        return "/dev/null";
    close(fd);
    return path;
}
}  // namespace

Game::Game(const std::vector<std::string>& env, const std::vector<std::string>& args)
    : Game(env, args, newErrorFile())
{
}

Game::Game(const std::vector<std::string>& env, const std::vector<std::string>& args, const std::string& stderrPath)
    : Process(commandLine(args), env, stderrPath), stderrPath_(stderrPath)
{
}

Game::~Game()
{
    if (stderrPath_ != "/dev/null")
        std::remove(stderrPath_.c_str());
}

std::string Game::said() const
{
    std::ifstream file(stderrPath_);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string Game::report()
{
    std::string how = "running";
    if (!running()) {
        const int s = status().value_or(0);
        how = pid() <= 0          ? "never started"
              : WIFSIGNALED(s)    ? "killed by signal " + std::to_string(WTERMSIG(s))
                                  : "ended with status " + std::to_string(WEXITSTATUS(s));
    }
    return "the game: " + how + "; it said: \"" + said() + "\"; the windows on the display:\n" +
           run("xwininfo -root -tree 2>&1 | head -n 40");
}

std::optional<Window> findWindow(Game& game, std::chrono::seconds limit, double desktopScale)
{
    // xdotool's own wait ends early where one of its requests fails, as when
    // a window goes away while it looks (the game's own frame probe does):
    // it is asked again until the time is up. Both the process and the title
    // must match (--all): mutter 48 frames a window in a client of its own,
    // titled as the window is.
    const auto end = Clock::now() + limit;
    std::string id;
    do {
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(end - Clock::now()).count() + 1;
        id = run("timeout " + std::to_string(left) + " xdotool search --sync --all --onlyvisible --pid " +
                 std::to_string(game.pid()) + " --name '^Quorvel$' 2>/dev/null | head -n1");
        if (id.empty())
            std::this_thread::sleep_for(100ms);
    } while (id.empty() && Clock::now() < end);
    if (id.empty()) {
        ADD_FAILURE() << "no window of the game's within " << limit.count() << " s; " << game.report();
        return std::nullopt;
    }
    Window window;
    window.id = id.substr(0, id.find('\n'));
    window.desktopScale = desktopScale;
    locate(window);
    std::this_thread::sleep_for(300ms);  // first paint
    return window;
}

void locate(Window& window)
{
    // xwininfo translates to root coordinates through the server; xdotool's
    // geometry counts a window manager's frame twice. A window found by its
    // picture (inside a Wayland compositor) has no X window to ask.
    if (window.id.empty())
        return;
    const std::string info = run(window.id == "root" ? "xwininfo -root" : "xwininfo -id " + window.id);
    const auto x = info.find("Absolute upper-left X:");
    const auto y = info.find("Absolute upper-left Y:");
    const auto w = info.find("Width:");
    const auto h = info.find("Height:");
    if (x == std::string::npos || y == std::string::npos || w == std::string::npos || h == std::string::npos)
        return;
    std::sscanf(info.c_str() + x, "Absolute upper-left X: %d", &window.x);
    std::sscanf(info.c_str() + y, "Absolute upper-left Y: %d", &window.y);
    std::sscanf(info.c_str() + w, "Width: %d", &window.width);
    std::sscanf(info.c_str() + h, "Height: %d", &window.height);
    // A game window shown smaller is as much narrower as it is zoomed: at
    // zoom 1 its client is at least 1369 pixels wide, whatever the frame takes.
    window.zoom = window.desktopScale * std::min(1.0, window.width / (1369.0 * window.desktopScale));
}

bool FrameSettled::operator()()
{
    locate(window_);
    // When a manager ends, the X server puts its windows back on the root.
    const std::string tree = run("xwininfo -tree -id " + window_.id + " 2>/dev/null");
    const auto parent = tree.find("Parent window id:");
    const bool framed =
        parent != std::string::npos && tree.find("(the root window)", parent) > tree.find('\n', parent);
    const std::string now = framed ? std::to_string(window_.x) + "," + std::to_string(window_.y) + " " +
                                         std::to_string(window_.width) + "x" + std::to_string(window_.height) + " " +
                                         run("xprop -id " + window_.id + " _NET_FRAME_EXTENTS 2>/dev/null")
                                   : std::string();
    if (now.empty() || now != seen_) {
        seen_ = now;
        since_ = Clock::now();
        return false;
    }
    return Clock::now() - since_ >= 500ms;
}

void clickAt(const Window& w, int x, int y)
{
    const QPoint at = onScreen(w, x, y, 0, 0).topLeft();
    run("xdotool mousemove --sync " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1");
}

void sendCloseRequest(const Window& w)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(connection));
    auto atom = [&](const char* name) {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(reply);
        return value;
    };
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(std::stoul(w.id));
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    // A round trip before disconnecting: without it the server now and then
    // drops the request along with the closing connection.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
}

void pressEscape(const Window& w)
{
    run("xdotool windowfocus --sync " + w.id + " key Escape 2>/dev/null");
}

namespace {
std::string onlyWindow;  // see pictureOfOneWindow
}

void pictureOfOneWindow(const std::string& id)
{
    onlyWindow = id;
}

QImage screenshot()
{
    const std::string path = "/tmp/quorvel-e2e-" + std::to_string(getpid()) + ".png";
    run("import -window " + (onlyWindow.empty() ? std::string("root") : onlyWindow) + " " + path);
    QImage image(QString::fromStdString(path));
    std::remove(path.c_str());
    if (onlyWindow.empty() || image.isNull())
        return image;
    Window root{"root"}, shown{onlyWindow};
    locate(root);
    locate(shown);
    QImage screen(root.width, root.height, QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter(&screen).drawImage(shown.x, shown.y, image);
    return screen;
}

QRect onScreen(const Window& w, int left, int top, int width, int height)
{
    auto at = [&](int layout) { return static_cast<int>(std::lround(layout * w.zoom)); };
    return QRect(QPoint(w.x + at(left), w.y + at(top)), QPoint(w.x + at(left + width) - 1, w.y + at(top + height) - 1));
}

int redPixels(const QImage& shot, const Window& w, int left, int top, int width, int height)
{
    int red = 0;
    const QRect area = onScreen(w, left, top, width, height) & shot.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            red += qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
        }
    return red;
}

int darkPixels(const QImage& shot, const Window& w, int left, int top, int width, int height)
{
    int dark = 0;
    const QRect area = onScreen(w, left, top, width, height) & shot.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(shot.pixel(x, y)) < 100;
    return dark;
}

bool exitedCleanly(std::optional<int> status)
{
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

namespace {

// Whether the screen shows the window's own picture where it stands: a bare
// stretch of its face is light. A compositing manager may show something
// else there for a while: mutter fades a new window in from a smaller,
// see-through picture, and on a busy machine that picture can stay on the
// screen for seconds, with the dark desktop where the window's controls will
// be. Ink counted then would be the desktop's.
bool showsTheWindow(const QImage& shot, const Window& w)
{
    const QRect face = onScreen(w, 560, 640, 200, 80) & shot.rect();
    if (face.isEmpty())
        return false;
    for (int y = face.top(); y <= face.bottom(); ++y)
        for (int x = face.left(); x <= face.right(); ++x)
            if (qGray(shot.pixel(x, y)) < 200)
                return false;
    return true;
}

// Whether the dark ink in a place of the window comes to hold, counted only
// on screens that show the window.
template <typename Holds>
bool inkSeenWithin(std::chrono::milliseconds limit, const Window& w, const QRect& place, Holds holds)
{
    return seenWithin(limit, [&](const QImage& s) {
        return showsTheWindow(s, w) && holds(darkPixels(s, w, place.x(), place.y(), place.width(), place.height()));
    });
}

// What a screen shows of the round, in words, for a log that has no pictures:
// whether the window's face is where the round expects it, and the ink of the
// controls whose captions tell the steps apart.
std::string described(const QImage& shot, const Window& w)
{
    struct Place {
        const char* name;
        int x, y, width, height;
    };
    static constexpr Place places[] = {
        {"开始观察", 952, 208, 184, 96}, {"停止观察", 1184, 208, 184, 96}, {"the closing hint", 968, 304, 408, 56},
        {"随机出题", 960, 391, 96, 91},  {"观看一遍", 1224, 443, 144, 56}, {"the pick's message", 960, 516, 400, 72},
        {"验证答案", 1176, 692, 120, 64},
    };
    std::string text = showsTheWindow(shot, w) ? "the window's face shown" : "the window's face not shown";
    text += "; dark pixels:";
    for (const Place& p : places)
        text += std::string(" ") + p.name + " " + std::to_string(darkPixels(shot, w, p.x, p.y, p.width, p.height));
    text += "; red pixels on board 1 " + std::to_string(redPixels(shot, w, 3, 3)) + ", on 画板1 " +
            std::to_string(redPixels(shot, w, 1062, 361));
    return text;
}

// A round that stops says where, and keeps what the screen showed then, what
// the window itself held (a compositing manager shows the window's picture
// as it last painted it, not necessarily what the game has drawn since), and
// the screen a few seconds later.
bool stoppedAt(const Window& window, const char* step)
{
    const std::string kept = "/tmp/quorvel-e2e-stopped-" + std::to_string(getpid());
    const QImage then = screenshot();
    then.save(QString::fromStdString(kept + ".png"));
    if (!window.id.empty())
        run("import -window " + window.id + " " + kept + "-window.png");
    std::this_thread::sleep_for(3s);
    const QImage later = screenshot();
    later.save(QString::fromStdString(kept + "-later.png"));
    std::fprintf(stderr,
                 "the round stopped waiting for %s; the screen then, the window's own picture and the screen 3 s "
                 "later: %s{,-window,-later}.png; the pointer: %s; focus: %s\n"
                 "the window expected at %d,%d; the screen then: %s\n3 s later: %s\n",
                 step, kept.c_str(), run("xdotool getmouselocation 2>&1 | tr -d '\\n'").c_str(),
                 run("xdotool getwindowfocus 2>&1 | tr -d '\\n'").c_str(), window.x, window.y,
                 described(then, window).c_str(), described(later, window).c_str());
    return false;
}

}  // namespace

bool observeUntilTheQuiz(Window& window)
{
    locate(window);
    clickAt(window, startObservingX, startObservingY);
    return inkSeenWithin(20s, window, {965, 420, 86, 30}, [](int ink) { return ink > 20; }) ||
           stoppedAt(window, "随机出题's caption, the observation's end");
}

bool playToTheVerification(Window& window)
{
    // Where the pick's long message ends, right of the closing message's end.
    const QRect pickMessageEnd(1280, 516, 75, 72);
    if (!observeUntilTheQuiz(window))
        return false;
    locate(window);
    clickAt(window, pickX, pickY);
    // The pick's message, two lines under 观看一遍, before the watch is
    // clicked: a player reads it first, and a round that stops here knows
    // the pick was not taken.
    if (!inkSeenWithin(5s, window, pickMessageEnd, [](int ink) { return ink > 20; }))
        return stoppedAt(window, "the pick's message");
    clickAt(window, watchX, watchY);
    // 验证答案 shows its caption once the watch has begun. The watch has ended
    // when the pick's long message beside it gives way to the short closing
    // one, whose lines end further left: a verification clicked inside the
    // watch would leave it to go on drawing afterwards, and a fixed time is
    // too short on a busy machine.
    if (!inkSeenWithin(5s, window, {1180, 700, 110, 50}, [](int ink) { return ink > 20; }))
        return stoppedAt(window, "验证答案's caption, the watch's start");
    if (!inkSeenWithin(15s, window, pickMessageEnd, [](int ink) { return ink == 0; }))
        return stoppedAt(window, "the watch's closing message");
    locate(window);
    clickAt(window, verifyX, verifyY);
    return inkSeenWithin(3s, window, {1176, 584, 120, 100}, [](int ink) { return ink > 200; }) ||
           stoppedAt(window, "the correct answer");
}

}  // namespace quorvel::e2e
