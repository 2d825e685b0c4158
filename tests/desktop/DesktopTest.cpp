// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// The real binary on real desktop parts, each started by its test beside the
// X server: Qt's GTK platform theme with a dark GTK theme, a window manager,
// a Wayland compositor.

#include "tests/desktop/support/EndToEnd.h"
#include "tests/desktop/support/WindowManager.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace quorvel::e2e {
namespace {

int grey(const QImage& shot, const Window& w, int x, int y)
{
    return qGray(shot.pixel(w.x + x, w.y + y));
}

TEST(Desktop, ADarkGtkThemeLeavesTheFaceLightAndTheTextsBlackOnWhite)
{
    Game game({"QT_QPA_PLATFORMTHEME=gtk3", "GTK_THEME=Adwaita:dark"});
    const auto window = findWindow(game);
    ASSERT_TRUE(window);
    ASSERT_TRUE(game.hasLoaded("libqgtk3")) << "the GTK platform theme is not in use";
    const QImage shot = screenshot();
    EXPECT_GT(grey(shot, *window, 700, 600), 200) << "window face";
    EXPECT_GT(grey(shot, *window, 960, 70), 200) << "face under the labels";
    EXPECT_GT(darkPixels(shot, *window, 952, 27, 144, 37), 50) << "出题数： in black";
    EXPECT_GT(darkPixels(shot, *window, 960, 80, 408, 80), 300) << "the start hint in black";
    // Inside the boxes, right of their text and left of the arrow.
    EXPECT_GT(grey(shot, *window, 1103 + 60, 23 + 18), 245) << "组合框1";
    EXPECT_GT(grey(shot, *window, 1184 + 90, 164 + 18), 245) << "组合框2";
    EXPECT_GT(darkPixels(shot, *window, 1103, 23, 40, 37), 10) << "组合框1's 3 in black";
    pressEscape(*window);
    EXPECT_TRUE(exitedCleanly(game.waitFor(5s)));
}

// The popup windows of the game, other than the main window.
std::vector<Window> popups(const Game& game, const Window& main)
{
    std::vector<Window> found;
    std::istringstream ids(run("xdotool search --all --onlyvisible --pid " + std::to_string(game.pid()) + " '' 2>/dev/null"));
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
    for (int i = 0; i < 40 && opened.empty(); ++i) {
        std::this_thread::sleep_for(50ms);
        opened = popups(game, *window);
    }
    ASSERT_EQ(opened.size(), 1u);
    const Window list = opened.front();
    const int width = list.width, height = list.height;
    EXPECT_EQ(list.x, window->x + 1103);
    EXPECT_EQ(list.y, window->y + 23 + 37) << "opens right below the box";
    EXPECT_EQ(width, 125);
    EXPECT_EQ(height, 160 - 37) << "box and list are 160 pixels together";

    // Mostly white, with black item texts.
    const Window origin{"", list.x, list.y};
    const QImage before = screenshot();
    int white = 0;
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
    run("xdotool key Escape");
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(popups(game, *window).empty());
    EXPECT_TRUE(game.running()) << "Esc in an open list closes only the list";
    pressEscape(*window);
    EXPECT_TRUE(exitedCleanly(game.waitFor(5s)));
}

// Qt's own texts come from its Chinese translation whatever the locale; the
// flow tests read the menu's texts, this reads that the real program loaded
// the translation and shows the menu.
TEST(Desktop, TheAnswerBoxMenuComesFromQtsChineseTranslationInAnyLocale)
{
    Game game({"LANG=C", "LC_ALL=C", "LANGUAGE"});
    auto window = findWindow(game);
    ASSERT_TRUE(window);
    EXPECT_TRUE(game.hasLoaded("qtbase_zh_CN.qm"));
    ASSERT_TRUE(observeUntilTheQuiz(*window));
    clickAt(*window, pickX, pickY);
    clickAt(*window, watchX, watchY);
    ASSERT_TRUE(seenWithin(5s, [&](const QImage& s) { return darkPixels(s, *window, 1088, 700, 80, 52) > 20; }))
        << "the answer box did not appear";
    std::this_thread::sleep_for(3s);
    run("xdotool mousemove --sync " + std::to_string(window->x + 1128) + " " + std::to_string(window->y + 726) +
        " click 3");
    std::vector<Window> opened;
    for (int i = 0; i < 40 && opened.empty(); ++i) {
        std::this_thread::sleep_for(50ms);
        opened = popups(game, *window);
    }
    ASSERT_EQ(opened.size(), 1u) << "no context menu";
    const Window menu = opened.front();
    EXPECT_GT(darkPixels(screenshot(), Window{"", menu.x, menu.y}, 0, 0, menu.width, menu.height), 50);
    run("xdotool key Escape");
    std::this_thread::sleep_for(200ms);
    pressEscape(*window);
    EXPECT_TRUE(exitedCleanly(game.waitFor(5s)));
}

// Window managers differ in how they minimise: openbox unmaps the window and
// the X server exposes it again on restore; mutter keeps it mapped, so no
// expose arrives and only the state change tells the game.
class RestoreUnder : public ::testing::TestWithParam<const char*> {};

TEST_P(RestoreUnder, ARestoreWipesTheMainBoardAndKeepsTheQuestionBoards)
{
    if (const std::string why = cannotManageX11(GetParam()); !why.empty())
        GTEST_SKIP() << why;
    WindowManager manager(GetParam());
    ASSERT_TRUE(manager.ready()) << manager.report();

    Game game;
    auto window = findWindow(game);
    ASSERT_TRUE(window) << manager.report();
    ASSERT_TRUE(playToTheVerification(*window)) << game.report() << manager.report();
    const QImage shown = screenshot();
    ASSERT_GT(redPixels(shown, *window, 1062, 361), 4 * 80) << "画板1 shows the pattern";

    // The window manager's own word on the state, which the game also reads.
    const auto iconic = [&] { return run("xprop -id " + window->id + " WM_STATE").find("Iconic") != std::string::npos; };
    run("xdotool windowminimize " + window->id);
    ASSERT_TRUE(waitUntil(5s, iconic)) << "not minimised";
    std::this_thread::sleep_for(300ms);
    run("xdotool windowactivate --sync " + window->id);
    ASSERT_TRUE(waitUntil(5s, [&] { return !iconic(); })) << "not restored";
    std::this_thread::sleep_for(300ms);
    locate(*window);
    EXPECT_TRUE(seenWithin(3s, [&](const QImage& s) { return redPixels(s, *window, 1062, 361) == 0; }))
        << "画板1 keeps no drawing";
    const QImage restored = screenshot();
    EXPECT_GT(darkPixels(restored, *window, 1062, 361, 150, 150), 100) << "画板1 shows its grid";
    for (int left : {3, 163, 323})
        EXPECT_GT(redPixels(restored, *window, left, 3), 4 * 80) << "question board at " << left;
    pressEscape(*window);
    EXPECT_TRUE(exitedCleanly(game.waitFor(5s)));
}

INSTANTIATE_TEST_SUITE_P(Desktop, RestoreUnder, ::testing::Values("openbox", "mutter"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The X server does not reset between a test's clients, so a case's window
// manager must not hand the next case a work area, supported hints or a
// check window it did not set itself.
class EachManager : public ::testing::TestWithParam<const char*> {};

TEST_P(EachManager, LeavesTheRootAsItFoundIt)
{
    const char* name = GetParam();
    if (const std::string why = cannotManageX11(name); !why.empty())
        GTEST_SKIP() << why;
    const auto rootProperties = [] { return run("xprop -root | grep -o '^[A-Za-z0-9_]*(' | sort"); };
    const std::string found = rootProperties();
    {
        WindowManager manager(name);
        ASSERT_TRUE(manager.ready()) << manager.report();
        // openbox names its check window before it sets the work area.
        ASSERT_TRUE(waitUntil(15s, [] { return run("xprop -root _NET_WORKAREA").find('=') != std::string::npos; }))
            << name << " set no work area";
    }
    EXPECT_EQ(rootProperties(), found);
    EXPECT_EQ(runningWindowManager(), "");
}

INSTANTIATE_TEST_SUITE_P(Desktop, EachManager, ::testing::Values("mutter", "openbox"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Weston's X11 output puts its pointer where the X pointer enters its window
// and from then on moves it by the X pointer's motion. On Debian 12 (Weston
// 10) the entry it takes while still starting can leave the two apart, its
// cursor drawn in the output's corner with the X pointer in the middle: in 4
// of 10 starts a click aimed at the game, with no round of the pointer before
// it, reached the panel's launcher. The output covers the whole screen, so
// the pointer cannot leave it; a small window mapped over the pointer and
// destroyed again makes it leave and enter where it stands, and the two
// agreed from then on in 10 starts of 10. Weston 14 (Debian 13) showed no
// such start, and after entering again there a click on the game went
// unanswered in 9 runs of 17, so only an older Weston is made to enter again.
bool westonStartsApartFromTheXPointer()
{
    int major = 0;
    return std::sscanf(run("weston --version").c_str(), "weston %d", &major) == 1 && major < 14;
}

void enterAgainWhereThePointerIs()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        ADD_FAILURE() << "no X connection";
        return;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_query_pointer_reply_t* pointer =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
    const auto roundTrip = [&] {
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    };
    const bool found = pointer != nullptr;
    if (found) {
        const xcb_window_t cover = xcb_generate_id(connection);
        const uint32_t overrideRedirect = 1;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, cover, root, static_cast<int16_t>(pointer->root_x - 1),
                          static_cast<int16_t>(pointer->root_y - 1), 3, 3, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
        xcb_map_window(connection, cover);
        roundTrip();
        xcb_destroy_window(connection, cover);
        roundTrip();
    }
    std::free(pointer);
    xcb_disconnect(connection);
    EXPECT_TRUE(found) << "no pointer to enter again";
}

// Weston beside the X server, in a runtime folder of its own: headless, or
// showing its output in an X window, where xdotool's pointer reaches it.
class Compositor {
public:
    enum class Output { Headless, XWindow };
    explicit Compositor(Output output = Output::Headless)
    {
        char pattern[] = "/tmp/quorvel-wayland-XXXXXX";
        runtime_ = mkdtemp(pattern);
        std::vector<std::string> argv{"weston", "--socket=" + socket_, "--idle-time=0"};
        std::vector<std::string> env{"XDG_RUNTIME_DIR=" + runtime_, "WAYLAND_DISPLAY"};
        if (output == Output::Headless) {
            argv.push_back("--backend=headless-backend.so");
            env.push_back("DISPLAY");
        } else {
            argv.insert(argv.end(), {"--backend=x11-backend.so", "--width=1600", "--height=900"});
            // Weston starts with the X pointer where a fresh server has it,
            // whatever the cases before left: on Debian 13, Weston 14 started
            // with it where the earlier cases had left it, and the first click
            // on the game went unanswered under Weston's cursor, in 5 group
            // runs of 5 (3 of 3 answered from the centre).
            run("xdotool mousemove --sync 800 450");
        }
        weston_ = std::make_unique<Process>(argv, env);
        for (int i = 0; i < 100 && !ready(); ++i)
            std::this_thread::sleep_for(50ms);
        if (output == Output::XWindow && ready() && westonStartsApartFromTheXPointer())
            enterAgainWhereThePointerIs();
    }
    ~Compositor()
    {
        weston_.reset();
        std::filesystem::remove_all(runtime_);
    }
    bool ready() const { return std::filesystem::exists(runtime_ + "/" + socket_); }
    std::vector<std::string> session() const
    {
        return {"XDG_RUNTIME_DIR=" + runtime_, "WAYLAND_DISPLAY=" + socket_, "XDG_SESSION_TYPE=wayland"};
    }
    // A Wayland session in which no X display is reachable: the game runs on
    // Wayland.
    std::vector<std::string> waylandOnly() const
    {
        std::vector<std::string> env = session();
        env.push_back("DISPLAY");
        return env;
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
        std::vector<std::string> env = compositor.session();
        env.insert(env.end(), c.env.begin(), c.env.end());
        Game game(env);
        if (c.onX11) {
            const auto window = findWindow(game);
            ASSERT_TRUE(window);
            const QImage shot = screenshot();
            EXPECT_EQ(window->x, (shot.width() - 1377) / 2) << "centred";
            EXPECT_EQ(window->y, (shot.height() - 825) / 2) << "centred";
            EXPECT_TRUE(game.hasLoaded("libqxcb"));
            EXPECT_FALSE(game.hasLoaded("libqwayland"));
            pressEscape(*window);
            EXPECT_TRUE(exitedCleanly(game.waitFor(5s)));
        } else {
            bool onWayland = false;
            for (int i = 0; i < 100 && !onWayland && game.running(); ++i) {
                std::this_thread::sleep_for(50ms);
                onWayland = game.hasLoaded("libqwayland");
            }
            EXPECT_TRUE(onWayland);
            std::this_thread::sleep_for(500ms);
            EXPECT_TRUE(game.running()) << "the game did not stay up on Wayland";
            EXPECT_FALSE(game.hasLoaded("libqxcb"));
        }
    }
}

// Where the game's client area stands in Weston's output, found from board
// 1's top grid line: the first dark run of a board's width with light on
// both sides. Board 1 stands at (3, 3) and its lines start 3 pixels inside.
std::optional<Window> findOnWayland(std::chrono::seconds limit = 10s)
{
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        const QImage shot = screenshot();
        for (int y = 40; y < shot.height() / 2; ++y) {
            int run = 0;
            for (int x = 1; x < shot.width() / 2; ++x) {
                const int grey = qGray(shot.pixel(x, y));
                if (grey < 100) {
                    ++run;
                } else {
                    if (run >= 140 && run <= 150 && grey > 200 && qGray(shot.pixel(x - run - 1, y)) > 200)
                        return Window{"", x - run - 6, y - 6};
                    run = 0;
                }
            }
        }
        std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
}

TEST(Desktop, OnWaylandPointerAndFocusLeaveTheMainBoardAsDrawnAndTheWindowWillNotMaximise)
{
    Compositor compositor(Compositor::Output::XWindow);
    ASSERT_TRUE(compositor.ready()) << "weston did not start";
    Game game(compositor.waylandOnly());
    auto window = findOnWayland();
    ASSERT_TRUE(window) << "no window in Weston's output";
    ASSERT_TRUE(game.hasLoaded("libqwayland"));
    // Weston moves its pointer by the X pointer's motion: pushed against the
    // top-left corner, the two agree from then on, should they still be apart.
    for (const char* place : {"800 450", "400 200", "0 0", "1 1", "0 0"})
        run(std::string("xdotool mousemove --sync ") + place);
    ASSERT_TRUE(observeUntilTheQuiz(*window));
    clickAt(*window, pickX, pickY);
    clickAt(*window, watchX, watchY);  // replay mode 1: the points stay lit on 画板1
    // The pointer crosses the window, leaves it and comes back while the
    // replay plays and after it has ended.
    const auto sweep = [&] {
        for (const auto& [x, y] : {std::pair{1100, 420}, {700, 600}, {1300, 300}, {-30, 400}, {1137, 436}, {1296, 471}})
            run("xdotool mousemove --sync " + std::to_string(window->x + x) + " " + std::to_string(window->y + y));
    };
    const auto until = Clock::now() + 3s;
    while (Clock::now() < until)
        sweep();
    std::this_thread::sleep_for(500ms);
    sweep();
    // The window loses the focus to the desktop and takes it back: the
    // compositor configures it inactive and active again.
    clickAt(*window, -30, 600);
    std::this_thread::sleep_for(500ms);
    clickAt(*window, 700, 600);
    std::this_thread::sleep_for(500ms);
    const QImage shot = screenshot();
    EXPECT_GT(redPixels(shot, *window, 1062, 361), 4 * 80) << "画板1 lost the replay";

    // Qt's title bar offers a maximise button just left of the close button.
    const int frameRight = window->x + 1371 + 3, titleY = window->y - 15;
    run("xdotool mousemove --sync " + std::to_string(frameRight - 41) + " " + std::to_string(titleY) + " click 1");
    std::this_thread::sleep_for(1s);
    const auto after = findOnWayland();
    ASSERT_TRUE(after);
    // Found again from its pixels, to a pixel; maximised, it would stand at
    // the output's top left.
    EXPECT_NEAR(after->x, window->x, 2) << "the window moved: maximised";
    EXPECT_NEAR(after->y, window->y, 2) << "the window moved: maximised";
    EXPECT_TRUE(game.running()) << "the compositor ended the game";
}

}  // namespace
}  // namespace quorvel::e2e
