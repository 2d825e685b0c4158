// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// Observation without a window: each question plays on its own board, one
// point every 300 ms and 500 ms between questions, in both modes; a stop ends
// it; the last question opens the quiz.

#include "tests/support/RulesFixture.h"

#include "game/Values.h"

namespace quorvel::test {
namespace {

using C = Control;

class ObservationRules : public RulesFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(ObservationRules, EachQuestionPlaysOnItsBoardOnTheBeat)
{
    const std::string mode = GetParam();
    newGame(4, mode);
    const auto all = sequences();
    // What each board shows halfway through each of its points' waits.
    std::vector<std::vector<std::vector<int>>> seen(4);
    for (int q = 1; q <= 4; ++q)
        for (std::size_t k = 0; k < all[q - 1].size(); ++k)
            game.clock.at(questionStart(q) + 300 * static_cast<std::int64_t>(k) + 150,
                          [&, q] { seen[q - 1].push_back(board(q).lit); });
    ASSERT_TRUE(game.click(C::按钮4));
    game.clock.advance(60000);

    for (int q = 1; q <= 4; ++q) {
        SCOPED_TRACE("question " + toText(q));
        const auto& points = all[q - 1];
        ASSERT_EQ(board(q).lightings.size(), points.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            EXPECT_EQ(board(q).lightings[k].point, points[k]);
            EXPECT_EQ(board(q).lightings[k].at, questionStart(q) + 300 * static_cast<std::int64_t>(k));
            // Mode 1 keeps the question's points lit; mode 2 shows each alone.
            const std::vector<int> expected = mode == "1" ? std::vector<int>(points.begin(), points.begin() + k + 1)
                                                          : std::vector<int>{points[k]};
            EXPECT_EQ(seen[q - 1].at(k), expected) << "point " << k + 1;
        }
        EXPECT_EQ(board(q).played, std::vector<std::vector<int>>{points});
        // Played out: covered again, with its number.
        EXPECT_TRUE(board(q).lit.empty());
        EXPECT_EQ(textsOn(board(q)), std::vector<std::string>{toText(q)});
    }
    EXPECT_TRUE(mainBoard().lightings.empty());
}

INSTANTIATE_TEST_SUITE_P(BothModes, ObservationRules, ::testing::Values("1", "2"),
                         [](const auto& info) { return std::string("mode") + info.param; });

TEST_F(RulesFixture, TheLastQuestionOpensTheQuiz)
{
    newGame(3);
    ASSERT_TRUE(game.click(C::按钮4));
    game.clock.advance(questionStart(3) - 1 - game.clock.now());
    EXPECT_FALSE(shown(C::按钮1)) << "not before the last question";
    game.clock.advance(60000);
    for (C c : {C::透明标签9, C::画板1, C::按钮1, C::按钮9, C::透明标签7, C::组合框3})
        EXPECT_TRUE(shown(c)) << controlName(c);
    EXPECT_TRUE(enabled(C::按钮1));
    EXPECT_EQ(game.timerPeriod, 0);
    EXPECT_TRUE(mainBoard().visible);
}

// A stop inside a point's wait: that question's board is covered, no later
// question plays, and the quiz does not open.
TEST_F(RulesFixture, StopEndsTheObservationInsideAWait)
{
    newGame(3);
    const auto all = sequences();
    game.clock.at(questionStart(2) + 150, [&] { EXPECT_TRUE(game.click(C::按钮3)); });
    ASSERT_TRUE(game.click(C::按钮4));
    game.clock.advance(60000);
    EXPECT_EQ(board(1).played.size(), 1u);
    EXPECT_EQ(board(2).lightings.size(), 1u) << "the point lit before the stop, and no more";
    EXPECT_TRUE(board(2).lit.empty()) << "covered";
    EXPECT_TRUE(board(3).lightings.empty());
    EXPECT_EQ(game.timerPeriod, 0);
    EXPECT_EQ(gameState.observing, 0);
    EXPECT_FALSE(shown(C::按钮1));
}

// A playback leaves no visible control focused: Space must not start it again.
TEST_F(RulesFixture, APlaybackTakesTheFocusFromTheButtonThatStartedIt)
{
    newGame(3);
    std::optional<Control> during;
    game.clock.at(150, [&] { during = game.focused; });
    ASSERT_TRUE(game.click(C::按钮4));
    EXPECT_EQ(during, std::nullopt);
}

}  // namespace
}  // namespace quorvel::test
