// The real binary on real desktop parts, each started by its test beside the
// X server: Qt's GTK platform theme with a dark GTK theme, a window manager,
// a Wayland compositor.

#include "tests/support/EndToEnd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace quorvel::e2e {
namespace {

// Maps window-relative coordinates onto the full-screen shot by adding the window's origin, then
// returns the pixel's grey level (0 to 255); a window at (100, 50) with x 700 and y 600 reads
// screen pixel (800, 650).
int grey(const QImage& shot, const Window& w, int x, int y)
{
    return qGray(shot.pixel(w.x + x, w.y + y));
}

TEST(Desktop, ADarkGtkThemeLeavesTheFaceLightAndTheTextsBlackOnWhite)
{
    Game game({"QT_QPA_PLATFORMTHEME=gtk3", "GTK_THEME=Adwaita:dark"});
    const auto window = findWindow(game);
    ASSERT_TRUE(window);
    // Without the GTK theme plugin loaded the light checks below would pass without testing
    // anything, so the test stops here.
    ASSERT_TRUE(game.hasLoaded("libqgtk3")) << "the GTK platform theme is not in use";
    const QImage shot = screenshot();
    // Above 200 counts as light; the box interiors below ask for above 245, close to white.
    EXPECT_GT(grey(shot, *window, 700, 600), 200) << "window face";
    EXPECT_GT(grey(shot, *window, 960, 70), 200) << "face under the labels";
    EXPECT_GT(darkPixels(shot, *window, 952, 27, 144, 37), 50) << "出题数： in black";
    EXPECT_GT(darkPixels(shot, *window, 960, 80, 408, 80), 300) << "the start hint in black";
    // Inside the boxes, right of their text and left of the arrow.
    EXPECT_GT(grey(shot, *window, 1103 + 60, 23 + 18), 245) << "组合框1";
    EXPECT_GT(grey(shot, *window, 1184 + 90, 164 + 18), 245) << "组合框2";
    EXPECT_GT(darkPixels(shot, *window, 1103, 23, 40, 37), 10) << "组合框1's 3 in black";
    // Escape ends the game, and waitFor allows it five seconds to exit.
    pressEscape(*window);
    EXPECT_TRUE(exitedCleanly(game.waitFor(5s)));
}

// The popup windows of the game, other than the main window.
std::vector<Window> popups(const Game& game, const Window& main)
{
    std::vector<Window> found;
    // The empty name pattern matches every visible window of the game's process; xdotool prints
    // one id per line and its errors are thrown away.
    std::istringstream ids(run("xdotool search --onlyvisible --pid " + std::to_string(game.pid()) + " '' 2>/dev/null"));
    for (std::string id; std::getline(ids, id);) {
        Window w{id};
        locate(w);
        if (id != main.id && w.width < 1000)  // neither the main window nor the root
            found.push_back(w);
    }
    return found;
}

TEST(Desktop, ADropDownListOpensBelowItsBoxBlackOnWhiteAndScrolls)
{
    Game game;
    const auto window = findWindow(game);
    ASSERT_TRUE(window);
    clickAt(*window, 1103 + 60, 23 + 18);  // 组合框1, 125 x 37 at (1103, 23)
    std::vector<Window> opened;
    // Polls up to 40 times at 50 ms, giving the list about two seconds to appear.
    for (int i = 0; i < 40 && opened.empty(); ++i) {
        std::this_thread::sleep_for(50ms);
        opened = popups(game, *window);
    }
    ASSERT_EQ(opened.size(), 1u);
    const Window list = opened.front();
    const int width = list.width, height = list.height;
    EXPECT_EQ(list.x, window->x + 1103);
    // The box's top at 23 plus its height of 37 puts the list 60 pixels below the window's top.
    EXPECT_EQ(list.y, window->y + 23 + 37) << "opens right below the box";
    EXPECT_EQ(width, 125);
    EXPECT_EQ(height, 160 - 37) << "box and list are 160 pixels together";

    // Mostly white, with black item texts.
    const Window origin{"", list.x, list.y};
    const QImage before = screenshot();
    int white = 0;
    // The rightmost 20 columns are left out; a 125 by 123 list leaves 105 by 123, so more than
    // 6457 of its 12915 pixels must be above 245.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width - 20; ++x)
            white += grey(before, origin, x, y) > 245;
    EXPECT_GT(white, (width - 20) * height / 2);
    EXPECT_GT(darkPixels(before, origin, 0, 0, width - 20, height), 20);

    // The wheel scrolls through the 28 items.
    run("xdotool mousemove --sync " + std::to_string(list.x + 40) + " " + std::to_string(list.y + 60) +
        " click --repeat 6 5");
    std::this_thread::sleep_for(300ms);
    const QImage after = screenshot();
    EXPECT_NE(before.copy(list.x, list.y, width - 20, height), after.copy(list.x, list.y, width - 20, height))
        << "the list did not scroll";
    // The key goes to the open list, which must close while the game keeps running.
    run("xdotool key Escape");
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(popups(game, *window).empty());
    EXPECT_TRUE(game.running()) << "Esc in an open list closes only the list";
    pressEscape(*window);
    EXPECT_TRUE(exitedCleanly(game.waitFor(5s)));
}

TEST(Desktop, UnderAWindowManagerARestoreWipesTheMainBoardAndKeepsTheQuestionBoards)
{
    Process manager({"openbox", "--sm-disable"});
    ASSERT_TRUE(manager.running());
    bool managed = false;
    // Polls up to 100 times at 50 ms (five seconds) until the root carries the window manager's
    // check window, which xprop reports as a window id.
    for (int i = 0; i < 100 && !managed; ++i) {
        std::this_thread::sleep_for(50ms);
        managed = run("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") != std::string::npos;
    }
    ASSERT_TRUE(managed) << "openbox did not start";

    Game game;
    auto window = findWindow(game);
    ASSERT_TRUE(window);
    ASSERT_TRUE(playToTheVerification(*window));
    const QImage shown = screenshot();
    // 4 * 80 means more than 320 red pixels on the board at (1062, 361).
    ASSERT_GT(redPixels(shown, *window, 1062, 361), 4 * 80) << "画板1 shows the pattern";

    run("xdotool windowminimize --sync " + window->id);
    std::this_thread::sleep_for(300ms);
    run("xdotool windowactivate --sync " + window->id);
    std::this_thread::sleep_for(500ms);
    // The window's position is read again after the restore, so the offsets below are measured
    // from where it now stands.
    locate(*window);
    const QImage restored = screenshot();
    EXPECT_EQ(redPixels(restored, *window, 1062, 361), 0) << "画板1 keeps no drawing";
    // The wiped board must still show its grid, more than 100 dark pixels in its 150 by 150 area.
    EXPECT_GT(darkPixels(restored, *window, 1062, 361, 150, 150), 100) << "画板1 shows its grid";
    // The three question boards stand at x 3, 163 and 323 along the top.
    for (int left : {3, 163, 323})
        EXPECT_GT(redPixels(restored, *window, left, 3), 4 * 80) << "question board at " << left;
    pressEscape(*window);
    EXPECT_TRUE(exitedCleanly(game.waitFor(5s)));
}

// A headless Weston beside the X server, in a runtime folder of its own.
class Compositor {
public:
    Compositor()
    {
        char pattern[] = "/tmp/quorvel-wayland-XXXXXX";
        // mkdtemp fills in the six X's and creates the folder.
        runtime_ = mkdtemp(pattern);
        weston_ = std::make_unique<Process>(
            std::vector<std::string>{"weston", "--backend=headless-backend.so", "--socket=" + socket_, "--idle-time=0"},
            std::vector<std::string>{"XDG_RUNTIME_DIR=" + runtime_, "WAYLAND_DISPLAY", "DISPLAY"});
        // Waits up to five seconds for weston's socket to appear.
        for (int i = 0; i < 100 && !ready(); ++i)
            std::this_thread::sleep_for(50ms);
    }
    ~Compositor()
    {
        // Weston is stopped before its runtime folder and socket are removed.
        weston_.reset();
        std::filesystem::remove_all(runtime_);
    }
    bool ready() const { return std::filesystem::exists(runtime_ + "/" + socket_); }
    std::vector<std::string> session() const
    {
        return {"XDG_RUNTIME_DIR=" + runtime_, "WAYLAND_DISPLAY=" + socket_, "XDG_SESSION_TYPE=wayland"};
    }

private:
    std::string runtime_;
    std::string socket_ = "wayland-quorvel";
    std::unique_ptr<Process> weston_;
};

TEST(Desktop, AWaylandSessionRunsTheGameOnX11WhereAnXDisplayIsReachable)
{
    Compositor compositor;
    ASSERT_TRUE(compositor.ready()) << "weston did not start";
    struct Case {
        const char* name;
        std::vector<std::string> env;
        bool onX11;
    };
    const Case cases[] = {
        {"X display reachable", {}, true},
        {"the player chose Wayland", {"QT_QPA_PLATFORM=wayland"}, false},
        {"no X display", {"DISPLAY"}, false},
        {"X display unreachable", {"DISPLAY=:4093"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the Wayland session and appends its own variables, so a later
        // entry for the same name comes after the session's.
        std::vector<std::string> env = compositor.session();
        env.insert(env.end(), c.env.begin(), c.env.end());
        Game game(env);
        if (c.onX11) {
            const auto window = findWindow(game);
            ASSERT_TRUE(window);
            const QImage shot = screenshot();
            // The 1377 by 825 window is centred with integer division: on a 1920 by 1080 screen it
            // stands at (271, 127).
            EXPECT_EQ(window->x, (shot.width() - 1377) / 2) << "centred";
            EXPECT_EQ(window->y, (shot.height() - 825) / 2) << "centred";
            EXPECT_TRUE(game.hasLoaded("libqxcb"));
            EXPECT_FALSE(game.hasLoaded("libqwayland"));
            pressEscape(*window);
            EXPECT_TRUE(exitedCleanly(game.waitFor(5s)));
        } else {
            bool onWayland = false;
            // Polling stops early if the game exits, so a crash is not waited out for five
            // seconds.
            for (int i = 0; i < 100 && !onWayland && game.running(); ++i) {
                std::this_thread::sleep_for(50ms);
                onWayland = game.hasLoaded("libqwayland");
            }
            EXPECT_TRUE(onWayland);
            // A further half second shows whether the game stays up once it is on Wayland.
            std::this_thread::sleep_for(500ms);
            EXPECT_TRUE(game.running()) << "the game did not stay up on Wayland";
            EXPECT_FALSE(game.hasLoaded("libqxcb"));
        }
    }
}

}  // namespace
}  // namespace quorvel::e2e
