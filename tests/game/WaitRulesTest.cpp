// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// Every button clicked inside every kind of wait, without a window: the
// handler runs to completion inside the wait, the paused playback then goes
// on from the state as that handler left it, and the game's invariants hold.

#include "game/Values.h"
#include "tests/support/RulesFixture.h"

namespace quorvel::test {
namespace {

using C = Control;

struct Wait {
    const char* name;
    bool quizFirst;  // a whole observation and a pick before it
    C start;         // the click whose playback waits
    int clickAfter;  // ms after the start: -1 for the gap after question 1
};

const Wait waits[] = {
    {"observationPointWait", false, C::按钮4, 150},
    {"observationGap", false, C::按钮4, -1},
    {"secondObservationWithTheQuizOpen", true, C::按钮4, 150},
    {"watchPointWait", true, C::按钮9, 150},
};
void PrintTo(const Wait& wait, std::ostream* out) { *out << wait.name; }

const C buttons[] = {C::按钮6, C::按钮4, C::按钮3, C::按钮1, C::按钮9, C::按钮2};

class WaitRules : public RulesFixture, public ::testing::WithParamInterface<std::tuple<Wait, C, const char*>> {};

TEST_P(WaitRules, AClickInsideAWaitRunsThroughAndTheGameHolds)
{
    const auto& [wait, button, mode] = GetParam();
    newGame(3, mode, mode);
    if (wait.quizFirst) {
        ASSERT_TRUE(game.click(C::按钮4));
        game.clock.advance(60000);
        ASSERT_TRUE(game.click(C::按钮1));
    }
    const std::int64_t start = game.clock.now();
    const std::int64_t at = start + (wait.clickAfter >= 0 ? wait.clickAfter : questionStart(2) - 250);
    int depth = -1;
    game.clock.at(at, [&] {
        depth = game.clock.waitDepth();
        game.click(button);
    });
    ASSERT_TRUE(game.click(wait.start));  // returns once every paused handler has run out
    game.clock.advance(60000);
    if (wait.clickAfter >= 0) {
        EXPECT_GE(depth, 1) << "the click landed inside a wait";
    }
    EXPECT_EQ(game.clock.waitDepth(), 0);
    EXPECT_EQ(brokenInvariant(), "");
    // A stop, or a new game, leaves nothing playing on.
    if (button == C::按钮3 || button == C::按钮6) {
        const int ticks = game.clock.ticks();
        game.clock.advance(60000);
        EXPECT_EQ(game.clock.ticks(), ticks);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWaitAndButton, WaitRules,
                         ::testing::Combine(::testing::ValuesIn(waits), ::testing::ValuesIn(buttons),
                                            ::testing::Values("1", "2")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_button" +
                                    toText(static_cast<int>(std::get<1>(info.param))) + "_mode" +
                                    std::get<2>(info.param);
                         });

}  // namespace
}  // namespace quorvel::test
