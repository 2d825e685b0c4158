// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The whole window on every screen: the real binary under a real window
// manager on X servers of common laptop and desktop sizes, at the scales the
// desktops hand Qt programs. Each X server size is a test of its own (see
// tests/CMakeLists.txt); the cases for other sizes are skipped there.

#include "tests/desktop/support/EndToEnd.h"
#include "tests/desktop/support/WindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <xcb/xcb.h>

namespace quorvel::e2e {
namespace {

struct Screen {
    int width = 0, height = 0;
};

Screen rootSize()
{
    Window root{"root"};
    locate(root);
    return {root.width, root.height};
}

// The numbers of a root or window property as xprop prints them.
std::vector<int> numbers(const std::string& command)
{
    std::string out = run(command);
    const auto eq = out.find('=');
    if (eq == std::string::npos)
        return {};
    std::replace(out.begin(), out.end(), ',', ' ');
    std::istringstream values(out.substr(eq + 1));
    std::vector<int> found;
    for (int v; values >> v;)
        found.push_back(v);
    return found;
}

QRect workArea()
{
    const auto v = numbers("xprop -root _NET_WORKAREA 2>/dev/null");
    return v.size() >= 4 ? QRect(v[0], v[1], v[2], v[3]) : QRect();
}

// A window manager on a busy machine takes its time.
constexpr auto managerTime = 15s;

// A panel along the top of the screen, as a desktop's bar reserves it: a
// dock window with a strut, which the window manager takes off the work area.
class Panel {
public:
    explicit Panel(int height)
    {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_))
            return;
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        const xcb_window_t w = xcb_generate_id(c_);
        const std::uint32_t white = screen->white_pixel;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, screen->width_in_pixels,
                          static_cast<std::uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL, &white);
        const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
        const std::uint32_t strut[12] = {0, 0, static_cast<std::uint32_t>(height), 0, 0, 0, 0, 0, 0,
                                         static_cast<std::uint32_t>(screen->width_in_pixels - 1), 0, 0};
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12,
                            strut);
        const std::uint32_t simple[4] = {0, 0, static_cast<std::uint32_t>(height), 0};
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4, simple);
        xcb_map_window(c_, w);
        xcb_flush(c_);
    }
    ~Panel() { xcb_disconnect(c_); }
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(reply);
        return value;
    }
    xcb_connection_t* c_ = nullptr;
};

// As large as fits: the frame reaches across the free area one way or the
// other, but for the pixels a zoom rounded down to a thousandth leaves.
bool fillsOneSide(const QRect& frame, const QRect& available)
{
    return frame.width() >= available.width() - 4 || frame.height() >= available.height() - 4;
}

struct ScreenCase {
    const char* name;
    Screen screen;
    const char* manager;  // "openbox" or "mutter"
    double scale;         // QT_SCALE_FACTOR, as the desktop sets it
    int panel;            // height of a panel along the top; 0: none
    bool fitsAsLaidOut;   // the window keeps today's size and place
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class Screens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(Screens, TheWholeWindowShowsInsideTheFreeAreaAndARoundPlays)
{
    const ScreenCase& c = GetParam();
    const Screen screen = rootSize();
    if (screen.width != c.screen.width || screen.height != c.screen.height)
        GTEST_SKIP() << "for a " << c.screen.width << "x" << c.screen.height << " screen";
    if (const std::string why = cannotManageX11(c.manager); !why.empty())
        GTEST_SKIP() << why;
    WindowManager manager(c.manager);
    ASSERT_TRUE(manager.ready()) << manager.report();
    std::optional<Panel> panel;
    if (c.panel > 0) {
        panel.emplace(c.panel);
        ASSERT_TRUE(waitUntil(managerTime, [&] { return workArea().top() == c.panel; }))
            << "the panel reserved no space: work area " << run("xprop -root _NET_WORKAREA 2>&1") << "; "
            << manager.report();
    }
    ASSERT_TRUE(waitUntil(managerTime, [] { return !workArea().isEmpty(); })) << c.manager << " set no work area";
    const QRect available = workArea();

    std::ostringstream scale;
    scale << c.scale;
    Game game({"QT_SCALE_FACTOR=" + scale.str()});
    auto window = findWindow(game, 10s, c.scale);
    ASSERT_TRUE(window) << manager.report();
    // Judged in the frame the manager gives it, once the game has fitted
    // itself to that frame.
    FrameSettled settled(*window);
    ASSERT_TRUE(waitUntil(managerTime, [&] { return settled() && available.contains(frameOf(*window)); }))
        << "the frame " << frameOf(*window).x() << "," << frameOf(*window).y() << " " << frameOf(*window).width()
        << "x" << frameOf(*window).height() << " is not inside the free area " << available.x() << ","
        << available.y() << " " << available.width() << "x" << available.height() << "; " << manager.report();
    const QRect frame = frameOf(*window);
    if (c.fitsAsLaidOut) {
        // As laid out: the outer size 1377 x 825 at the desktop's scale (a
        // pixel or two of the frame is lost in the scale's rounding), centred
        // on the whole screen.
        EXPECT_NEAR(frame.width(), 1377 * c.scale, 2 * c.scale);
        EXPECT_NEAR(frame.height(), 825 * c.scale, 2 * c.scale);
        EXPECT_NEAR(frame.x(), (screen.width - frame.width()) / 2, 1);
        EXPECT_NEAR(frame.y(), (screen.height - frame.height()) / 2, 1);
        EXPECT_DOUBLE_EQ(window->zoom, c.scale);
    } else {
        EXPECT_LT(window->zoom, c.scale) << "shown smaller than laid out";
        EXPECT_TRUE(fillsOneSide(frame, available)) << "not as large as fits: the frame " << frame.width() << "x"
                                                     << frame.height() << " in " << available.width() << "x"
                                                     << available.height();
        // Uniformly: the client keeps the layout's proportions within the
        // pixel the frame's rounding takes.
        EXPECT_NEAR(double(window->height) / window->width, 797.0 / 1369, 0.03);
    }
    ASSERT_TRUE(playToTheVerification(*window))
        << "a round could not be played by clicking where controls show; " << game.report() << manager.report();
    const QImage shot = screenshot();
    const double area = window->zoom * window->zoom;
    EXPECT_GT(redPixels(shot, *window, 1062, 361), 4 * 60 * area) << "画板1 shows the pattern";
    for (int left : {3, 163, 323})
        EXPECT_GT(redPixels(shot, *window, left, 3), 4 * 60 * area) << "question board at " << left;
    EXPECT_TRUE(frame.contains(onScreen(*window, 1176, 584, 120, 112))) << "the answer shows inside the window";
    pressEscape(*window);
    EXPECT_TRUE(exitedCleanly(game.waitFor(5s)));
}

// A window manager that comes after the game (started with the session, or
// back after a crash) or takes over from another: once it frames the window,
// the game fits again, whole inside the free area and as large as fits.
struct LateCase {
    const char* name;
    const char* before;  // the manager the game starts under; "": none
    const char* after;
};

void PrintTo(const LateCase& c, std::ostream* out) { *out << c.name; }

class LateManager : public ::testing::TestWithParam<LateCase> {};

TEST_P(LateManager, FramesAWindowThatFitsAgainWholeAndAsLargeAsFits)
{
    const LateCase& c = GetParam();
    const Screen screen = rootSize();
    if (screen.width != 1366 || screen.height != 768)
        GTEST_SKIP() << "for a 1366x768 screen";
    for (const char* name : {c.before, c.after})
        if (const std::string why = *name ? cannotManageX11(name) : ""; !why.empty())
            GTEST_SKIP() << why;
    std::optional<WindowManager> first;
    if (*c.before) {
        first.emplace(c.before);
        ASSERT_TRUE(first->ready()) << first->report();
    }
    Game game;
    auto window = findWindow(game);
    ASSERT_TRUE(window);
    const double startZoom = window->zoom;
    first.reset();
    WindowManager manager(c.after);
    ASSERT_TRUE(manager.ready()) << manager.report();
    ASSERT_TRUE(waitUntil(managerTime, [] { return !workArea().isEmpty(); })) << c.after << " set no work area";
    const QRect available = workArea();
    // Framed anew: the new manager's frame, once it and the window inside
    // have stopped moving; a click while the manager takes the window over
    // is lost, as a player's would be.
    FrameSettled settled(*window);
    ASSERT_TRUE(waitUntil(managerTime, [&] {
        if (!settled())
            return false;
        const QRect frame = frameOf(*window);
        return frame.height() > window->height && available.contains(frame) && fillsOneSide(frame, available);
    })) << "the frame " << frameOf(*window).x() << "," << frameOf(*window).y() << " " << frameOf(*window).width()
        << "x" << frameOf(*window).height() << " is not inside the free area " << available.width() << "x"
        << available.height() << " or not as large as fits (zoom at start " << startZoom << "); " << manager.report();
    EXPECT_NEAR(double(window->height) / window->width, 797.0 / 1369, 0.03) << "shown smaller uniformly";
    // The controls are where the new zoom puts them: a round plays.
    ASSERT_TRUE(playToTheVerification(*window)) << game.report() << manager.report();
    pressEscape(*window);
    EXPECT_TRUE(exitedCleanly(game.waitFor(5s)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryScreen, LateManager, ::testing::Values(
    LateCase{"mutterAfterTheGame",        "",        "mutter"},
    LateCase{"openboxReplacesMutter",     "mutter",  "openbox"},
    LateCase{"mutterReplacesOpenbox",     "openbox", "mutter"}),
    [](const ::testing::TestParamInfo<LateCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(EveryScreen, Screens, ::testing::Values(
    ScreenCase{"laptop1366x768_openbox",        {1366, 768},  "openbox", 1.0,  0,  false},
    ScreenCase{"laptop1366x768_mutter",         {1366, 768},  "mutter",  1.0,  0,  false},
    ScreenCase{"laptop1366x768_panel",          {1366, 768},  "openbox", 1.0,  40, false},
    ScreenCase{"wide1280x800_openbox",          {1280, 800},  "openbox", 1.0,  0,  false},
    ScreenCase{"wide1280x800_mutter",           {1280, 800},  "mutter",  1.0,  0,  false},
    ScreenCase{"fullHd_openbox",                {1920, 1080}, "openbox", 1.0,  0,  true},
    ScreenCase{"fullHd_at125_openbox",          {1920, 1080}, "openbox", 1.25, 0,  true},
    ScreenCase{"fullHd_at150_openbox",          {1920, 1080}, "openbox", 1.5,  0,  false},
    ScreenCase{"fullHd_at150_mutter",           {1920, 1080}, "mutter",  1.5,  0,  false},
    ScreenCase{"fullHd_at150_panel",            {1920, 1080}, "openbox", 1.5,  48, false},
    ScreenCase{"qhd2880x1620_at150_openbox",    {2880, 1620}, "openbox", 1.5,  0,  true},
    ScreenCase{"uhd3840x2160_at200_openbox",    {3840, 2160}, "openbox", 2.0,  0,  true}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace quorvel::e2e
