// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// A new game, without a window: the table of questions, a numbered board for
// each, and the controls as set-up leaves them.

#include "tests/support/RulesFixture.h"

#include "game/Values.h"

#include <set>

namespace quorvel::test {
namespace {

using C = Control;

class SetUpRules : public RulesFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SetUpRules, EveryQuestionIsARowAndANumberedBoardInItsPlace)
{
    const int n = GetParam();
    newGame(n);
    ASSERT_EQ(game.rows.size(), static_cast<std::size_t>(n));
    ASSERT_EQ(gameState.questionBoards.size(), static_cast<std::size_t>(n));
    const auto all = sequences();
    for (int q = 1; q <= n; ++q) {
        SCOPED_TRACE("question " + toText(q));
        EXPECT_EQ(game.rows[q - 1][0], toText(q));
        const auto& points = all[q - 1];
        EXPECT_GE(points.size(), 4u);
        EXPECT_LE(points.size(), 9u);
        EXPECT_EQ(std::set<int>(points.begin(), points.end()).size(), points.size()) << "points are distinct";
        for (int p : points) {
            EXPECT_GE(p, 1);
            EXPECT_LE(p, 16);
        }
        // Six boards a row, 160 apart, from 3,3.
        EXPECT_EQ(board(q).left, 3 + 160 * ((q - 1) % 6));
        EXPECT_EQ(board(q).top, 3 + 160 * ((q - 1) / 6));
        EXPECT_TRUE(board(q).visible);
        EXPECT_TRUE(board(q).keepDrawing);
        EXPECT_EQ(textsOn(board(q)), std::vector<std::string>{toText(q)});
        EXPECT_TRUE(board(q).lit.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, SetUpRules, ::testing::Values(3, 7, 30));

TEST_F(RulesFixture, ANewGameReplacesTheOldBoardsAndTableAndStopsAnObservation)
{
    newGame(5);
    const auto oldBoards = gameState.questionBoards;
    // Clicked inside the first point's wait.
    game.clock.at(game.clock.now() + 100, [&] { newGame(3); });
    ASSERT_TRUE(game.click(C::按钮4));  // returns once the paused playback has run out
    for (BoardHandle old : oldBoards)
        EXPECT_FALSE(game.exists(old));
    EXPECT_EQ(game.rows.size(), 3u);
    EXPECT_EQ(gameState.questionBoards.size(), 3u);
    game.clock.advance(60000);
    EXPECT_EQ(game.timerPeriod, 0) << "the old observation does not go on into the new game";
    EXPECT_EQ(game.clock.ticks(), 0);
}

// What set-up shows and hides, whatever the game before it had shown.
TEST_F(RulesFixture, SetUpLeavesTheControlsOfAGameNotYetObserved)
{
    newGame(3);
    ASSERT_TRUE(game.click(C::按钮4));
    game.clock.advance(60000);
    ASSERT_TRUE(game.click(C::按钮1));
    ASSERT_TRUE(game.click(C::按钮9));
    game.clock.advance(60000);
    ASSERT_TRUE(game.click(C::按钮2));
    ASSERT_TRUE(shown(C::透明标签1));

    ASSERT_TRUE(game.click(C::按钮6));
    for (C c : {C::透明标签8, C::组合框2, C::按钮4, C::按钮3, C::透明标签2})
        EXPECT_TRUE(shown(c)) << controlName(c);
    for (C c : {C::透明标签1, C::透明标签4, C::透明标签5})
        EXPECT_FALSE(shown(c)) << controlName(c);
    EXPECT_FALSE(enabled(C::按钮2));
    EXPECT_EQ(game.timerPeriod, 0);
    EXPECT_EQ(gameState.observing, 0);
}

}  // namespace
}  // namespace quorvel::test
