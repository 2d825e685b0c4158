// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// The real binary on a real X server (ctest runs this under tests/desktop/support/xserver.sh),
// driven with xdotool and judged from screenshots, as a player would see it.

#include "tests/desktop/support/EndToEnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/wait.h>

namespace quorvel::e2e {
namespace {

// Starts the game, checks its title through xdotool and that the first board's grid is drawn, then
// expects Esc to end the process cleanly within five seconds.
TEST(EndToEnd, ShowsTheWindowAndEscEndsItWithStatusZero)
{
    Game game;
    const auto window = findWindow(game);
    ASSERT_TRUE(window);
    EXPECT_EQ(run("xdotool getwindowname " + window->id), "Quorvel\n");
    const QImage shot = screenshot();
    EXPECT_GT(darkPixels(shot, *window, 3, 3, 150, 150), 100);  // board 1's grid
    pressEscape(*window);
    EXPECT_TRUE(exitedCleanly(game.waitFor(5s)));
}

TEST(EndToEnd, WithoutADisplayItSaysSoAndFails)
{
    // Each pass gives the game a different environment, once with the bare name DISPLAY and once
    // with a display number no server answers, always alongside WAYLAND_DISPLAY, so neither pass
    // can reach a display.
    for (const char* display : {"DISPLAY", "DISPLAY=:4093"}) {
        Game game({display, "WAYLAND_DISPLAY"});
        const auto status = game.waitFor(10s);
        // A null status means the game was still running after ten seconds, which would make the
        // checks below meaningless, so the pass stops here.
        ASSERT_TRUE(status) << display;
        EXPECT_TRUE(WIFEXITED(*status)) << display << ": ended by a signal";
        EXPECT_NE(WEXITSTATUS(*status), 0) << display;
        const std::string message = game.said();
        EXPECT_NE(message.find("cannot open the display"), std::string::npos) << message;
        // Exactly one newline: the complaint is a single line with nothing else printed around it.
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
}

TEST(EndToEnd, ObservationLightsBoardOneAndLaterBoardThree)
{
    Game game;
    const auto window = findWindow(game);
    ASSERT_TRUE(window);
    clickAt(*window, startObservingX, startObservingY);
    // The first board must show more than 30 red pixels within 3 s of the click; the board at left
    // 323 is given up to 12 s because it lights later in the observation.
    EXPECT_TRUE(seenWithin(3s, [&](const QImage& s) { return redPixels(s, *window, 3, 3) > 30; }));
    EXPECT_TRUE(seenWithin(12s, [&](const QImage& s) { return redPixels(s, *window, 323, 3) > 30; }));
    pressEscape(*window);
    EXPECT_TRUE(exitedCleanly(game.waitFor(5s)));
}

TEST(EndToEnd, AWholeGameEndsWithEveryPatternRevealed)
{
    Game game;
    auto window = findWindow(game);
    ASSERT_TRUE(window);
    ASSERT_TRUE(observeUntilTheQuiz(*window));
    clickAt(*window, pickX, pickY);
    clickAt(*window, watchX, watchY);
    ASSERT_TRUE(seenWithin(5s, [&](const QImage& s) { return redPixels(s, *window, 1062, 361) > 30; }));
    ASSERT_TRUE(seenWithin(5s, [&](const QImage& s) { return darkPixels(s, *window, 1180, 700, 110, 50) > 20; }));
    std::this_thread::sleep_for(3s);  // the watch has ended
    clickAt(*window, verifyX, verifyY);
    ASSERT_TRUE(seenWithin(3s, [&](const QImage& s) {
        return darkPixels(s, *window, 1176, 584, 120, 100) > 200;  // the big answer number
    }));
    const QImage shot = screenshot();
    for (int left : {3, 163, 323})
        EXPECT_GT(redPixels(shot, *window, left, 3), 4 * 80) << "board at " << left;
    EXPECT_GT(redPixels(shot, *window, 1062, 361), 4 * 80);
    pressEscape(*window);
    EXPECT_TRUE(exitedCleanly(game.waitFor(5s)));
}

TEST(EndToEnd, ClosingInsideAWaitEndsWithStatusZeroWithinASecond)
{
    struct Case {
        const char* name;
        std::chrono::milliseconds delay;
        bool closeBox;
    };
    // The two delays land the close inside a wait between points: 150 ms for Esc, 450 ms for the
    // window manager's close request.
    const Case cases[] = {{"Esc in a point wait", 150ms, false}, {"close in a point wait", 450ms, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        const auto window = findWindow(game);
        ASSERT_TRUE(window);
        clickAt(*window, startObservingX, startObservingY);
        std::this_thread::sleep_for(c.delay);
        if (c.closeBox)
            sendCloseRequest(*window);
        else
            pressEscape(*window);
        // One second, not five: a close inside a wait must not sit out the rest of that wait.
        EXPECT_TRUE(exitedCleanly(game.waitFor(1s)));
    }
}

TEST(EndToEnd, PickInsideAnObservationWaitThenEscInsideAWatch)
{
    Game game;
    auto window = findWindow(game);
    ASSERT_TRUE(window);
    ASSERT_TRUE(observeUntilTheQuiz(*window));
    // A second observation, and 随机出题 inside its first point wait.
    clickAt(*window, startObservingX, startObservingY);
    std::this_thread::sleep_for(100ms);
    clickAt(*window, pickX, pickY);
    std::this_thread::sleep_for(1500ms);
    // Picking during an observation must not end the game.
    ASSERT_TRUE(game.running());
    const QImage shot = screenshot();
    for (int left : {3, 163, 323})
        EXPECT_EQ(redPixels(shot, *window, left, 3), 0) << "board at " << left << " should be covered";
    EXPECT_GT(darkPixels(shot, *window, 960, 516, 400, 72), 100);  // the pick message
    // Now a watch, and Esc while it waits between points.
    clickAt(*window, watchX, watchY);
    std::this_thread::sleep_for(450ms);
    pressEscape(*window);
    EXPECT_TRUE(exitedCleanly(game.waitFor(1s)));
}

// The program takes no command line: Qt's own options (mirroring, a style, a
// geometry, another platform, a style sheet file) change nothing either.
TEST(EndToEnd, NoCommandLineArgumentChangesAnything)
{
    // Returns a null image when no window appears; otherwise it records the window's geometry
    // through the out parameter and crops the screenshot to the client area.
    auto firstScreen = [](const std::vector<std::string>& args, Window& window) {
        Game game({}, args);
        const auto found = findWindow(game);
        if (!found)
            return QImage();
        window = *found;
        // The pause gives the first frame time to paint before the capture.
        std::this_thread::sleep_for(200ms);
        const QImage shot = screenshot().copy(window.x, window.y, window.width, window.height);
        pressEscape(window);
        EXPECT_TRUE(exitedCleanly(game.waitFor(5s)));
        return shot;
    };
    Window plain;
    const QImage expected = firstScreen({}, plain);
    ASSERT_FALSE(expected.isNull());
    // Each case passes options Qt itself understands, a help flag, or two bare numbers; every one
    // must leave the geometry and pixels identical to a plain start.
    const std::vector<std::string> cases[] = {
        {"-reverse"}, {"-style", "Windows"}, {"-geometry", "300x200+5+5"}, {"-platform", "offscreen"},
        {"-stylesheet", "/dev/null"}, {"--help"}, {"3", "30"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front());
        Window window;
        const QImage shot = firstScreen(args, window);
        ASSERT_FALSE(shot.isNull()) << "no window";
        EXPECT_EQ(std::tie(window.x, window.y, window.width, window.height),
                  std::tie(plain.x, plain.y, plain.width, plain.height));
        // The comparison is pixel-exact, so even a one-pixel shift in mirroring or style counts as
        // a change.
        EXPECT_TRUE(shot == expected) << "the first screen differs";
    }
}

}  // namespace
}  // namespace quorvel::e2e
