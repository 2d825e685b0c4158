// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// Timed wait and timer semantics, under the virtual clock, through the same
// toolkit calls the game makes.

#include "tests/support/GameFixture.h"

#include <QPushButton>
#include <QTest>

namespace quorvel::test {
namespace {

class ClockTest : public ::testing::Test {
protected:
    // Each test gets a fresh virtual clock and a shown MainWindow attached to a context bound to
    // that clock, so every tk:: call below acts on this window and on virtual time.
    ClockTest() : context(clock)
    {
        context.attach(std::make_unique<MainWindow>());
        context.window()->show();
    }
    // Declared before context, so the clock already exists when context is built from it, since
    // members are constructed in declaration order.
    VirtualClock clock;
    ToolkitContext context;
};

TEST_F(ClockTest, WaitRunsDueActionsInTimeOrderAndReturnsAtItsEnd)
{
    std::vector<std::pair<std::int64_t, int>> log;
    // Actions are registered out of time order. wait(300) runs the ones due by 300 in time order
    // (100, then 250), leaves the one at 301 pending, and ends with now at exactly 300.
    clock.at(250, [&] { log.emplace_back(clock.now(), 2); });
    clock.at(100, [&] { log.emplace_back(clock.now(), 1); });
    clock.at(301, [&] { log.emplace_back(clock.now(), 3); });
    tk::wait(300);
    EXPECT_EQ(clock.now(), 300);
    EXPECT_EQ(log, (std::vector<std::pair<std::int64_t, int>>{{100, 1}, {250, 2}}));
    tk::wait(0);  // returns at once
    EXPECT_EQ(clock.now(), 300);
}

TEST_F(ClockTest, NestedWaitFinishesBeforeTheOuterOneResumes)
{
    std::vector<std::string> log;
    // The action at 100 starts a nested wait to 400, and the action at 200 fires inside it. The
    // outer wait's end at 300 has passed by the time the inner wait returns, so both end at 400.
    // The depth of 2 counts the outer and inner waits.
    clock.at(100, [&] {
        log.push_back("inner start");
        tk::wait(300);
        log.push_back("inner end at " + std::to_string(clock.now()));
    });
    clock.at(200, [&] { log.push_back("during inner at " + std::to_string(clock.now())); });
    tk::wait(300);
    log.push_back("outer end at " + std::to_string(clock.now()));
    EXPECT_EQ(log, (std::vector<std::string>{"inner start", "during inner at 200", "inner end at 400",
                                             "outer end at 400"}));
    EXPECT_EQ(clock.maxWaitDepth(), 2);
}

TEST_F(ClockTest, ClickInsideAWaitRunsItsHandlerToCompletionFirst)
{
    auto* button = qobject_cast<QPushButton*>(context.window()->control(Control::按钮6));
    std::vector<std::string> log;
    context.onClicked(Control::按钮6, [&] { log.push_back("clicked at " + std::to_string(clock.now())); });
    // The click is delivered while the wait is running, and its handler finishes before the wait
    // returns, so "clicked at 120" comes before "resumed".
    clock.at(120, [&] { QTest::mouseClick(button, Qt::LeftButton); });
    tk::wait(300);
    log.push_back("resumed");
    EXPECT_EQ(log, (std::vector<std::string>{"clicked at 120", "resumed"}));
}

TEST_F(ClockTest, TimerPeriodRestartsOnChangeIgnoresTheSameValueAndStopsAtZero)
{
    std::vector<std::int64_t> ticks;
    context.onTimer([&] { ticks.push_back(clock.now()); });
    // The period counts from 0, so the first tick is due at 500. Advancing 300 and then another
    // 300 reaches 600 and gives one tick, because resetting the same period keeps the count.
    tk::setTimerPeriod(500);
    clock.advance(300);
    tk::setTimerPeriod(500);  // unchanged: the count goes on
    clock.advance(300);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{500}));
    // A new period of 200 counts from 600, so advancing to 1050 adds ticks at 800 and 1000. A
    // period of 0 stops the timer, so 2000 more gives none.
    tk::setTimerPeriod(200);  // restarts from 600
    clock.advance(450);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{500, 800, 1000}));
    tk::setTimerPeriod(0);
    clock.advance(2000);
    EXPECT_EQ(ticks.size(), 3u);
    EXPECT_EQ(tk::timerPeriod(), 0);
}

TEST_F(ClockTest, AfterCloseWaitsReturnAtOnceAndOperationsDoNothing)
{
    int ticks = 0;
    context.onTimer([&] { ++ticks; });
    tk::setTimerPeriod(500);
    // The window closes at 100, before the first tick due at 500. Afterwards a wait leaves the
    // time unchanged, the timer never fires, and show, setText and copyBoard have no effect: the
    // button stays hidden, the text stays empty and the handle is the default one.
    clock.at(100, [&] { context.window()->close(); });
    tk::wait(300);
    EXPECT_TRUE(context.closed());
    const std::int64_t closedAt = clock.now();
    tk::wait(300);
    EXPECT_EQ(clock.now(), closedAt);
    clock.advance(5000);
    EXPECT_EQ(ticks, 0);
    tk::show(Control::按钮4);
    tk::setText(Control::透明标签5, "x");
    EXPECT_FALSE(tk::isVisible(Control::按钮4));
    EXPECT_EQ(tk::text(Control::透明标签5), "");
    EXPECT_EQ(tk::copyBoard(), BoardHandle{});
}

TEST_F(ClockTest, ExitRoutinesRunOnceInOrder)
{
    std::vector<int> ran;
    tk::addExitRoutine([&] { ran.push_back(1); });
    tk::addExitRoutine([&] { ran.push_back(2); });
    // The second call adds nothing: the routines run once each, in the order they were added.
    context.runExitRoutines();
    context.runExitRoutines();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(ClockTest, BoardHandlesStaySafeAfterTheBoardIsDestroyed)
{
    const BoardHandle copy = tk::copyBoard();
    ASSERT_NE(context.board(copy), nullptr);
    tk::destroyBoard(copy);
    EXPECT_EQ(context.board(copy), nullptr);
    // Clearing, writing to and destroying the stale copy, destroying an unknown handle, and
    // destroying the main board must all do nothing harmful, and the main board must remain.
    tk::clearBoard(copy);
    tk::writeText(copy, 70, 70, "1");
    tk::destroyBoard(copy);
    tk::destroyBoard(BoardHandle{9999});
    tk::destroyBoard(tk::mainBoard());  // the template is not a copy
    EXPECT_NE(context.board(tk::mainBoard()), nullptr);
}

}  // namespace
}  // namespace quorvel::test
