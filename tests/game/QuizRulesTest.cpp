// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// The quiz without a window: a pick, a watch of the picked question on 画板1
// in both modes, and the verification that shows its number and every
// question's whole pattern.

#include "tests/support/RulesFixture.h"

#include "game/Values.h"

namespace quorvel::test {
namespace {

using C = Control;

// The parameter is passed on to newGame as its third argument; observation itself always runs in
// mode "1".
class QuizRules : public RulesFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // Observed to the end, then a question picked: its row.
    int observeAndPick()
    {
        newGame(5, "1", GetParam());
        // EXPECT rather than ASSERT, since gtest's ASSERT needs a void function and this helper
        // returns the row.
        EXPECT_TRUE(game.click(C::按钮4));
        // Sixty seconds of virtual time let every question and gap finish, so the quiz is open
        // before the pick.
        game.clock.advance(60000);
        EXPECT_TRUE(game.click(C::按钮1));
        // After the pick, cursor holds the picked row, 0-based.
        return game.cursor;
    }
};

TEST_P(QuizRules, APickCoversEveryBoardAndSaysSo)
{
    const int row = observeAndPick();
    ASSERT_GE(row, 0);
    ASSERT_LT(row, 5);
    EXPECT_EQ(gameState.chosenIndex, row);
    // The pick covers the main board once; question boards keep only their numbers.
    EXPECT_EQ(mainBoard().covers, 1);
    for (int q = 1; q <= 5; ++q) {
        EXPECT_TRUE(board(q).lit.empty()) << "question " << q;
        EXPECT_EQ(textsOn(board(q)), std::vector<std::string>{toText(q)}) << "question " << q;
    }
    EXPECT_TRUE(shown(C::透明标签5));
    EXPECT_EQ(text(C::透明标签5), "系统已经随机挑选了一道题目\r\n请观看一遍后 在下方验证答案");
    EXPECT_FALSE(enabled(C::按钮2)) << "nothing to verify before a watch";
}

TEST_P(QuizRules, AWatchPlaysThePickedQuestionOnTheMainBoardOnTheBeat)
{
    const std::string mode = GetParam();
    const int row = observeAndPick();
    const auto points = sequences().at(row);
    // Lightings fall at start + 300·k after the click; each sample at +150 lands in the middle of
    // that point's wait.
    const std::int64_t start = game.clock.now();
    std::vector<std::vector<int>> seen;
    for (std::size_t k = 0; k < points.size(); ++k)
        game.clock.at(start + 300 * static_cast<std::int64_t>(k) + 150, [&] { seen.push_back(mainBoard().lit); });
    ASSERT_TRUE(game.click(C::按钮9));

    ASSERT_EQ(mainBoard().lightings.size(), points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_EQ(mainBoard().lightings[k].point, points[k]);
        EXPECT_EQ(mainBoard().lightings[k].at, start + 300 * static_cast<std::int64_t>(k));
        // Mode 1 keeps the points lit; mode 2 covers the board after each.
        const std::vector<int> expected =
            mode == "1" ? std::vector<int>(points.begin(), points.begin() + k + 1) : std::vector<int>{points[k]};
        EXPECT_EQ(seen.at(k), expected) << "point " << k + 1;
    }
    EXPECT_EQ(mainBoard().played, std::vector<std::vector<int>>{points});
    EXPECT_EQ(text(C::透明标签5), "播放完毕\r\n请给出你的答案");
    for (C c : {C::透明标签3, C::编辑框2, C::按钮2})
        EXPECT_TRUE(shown(c)) << controlName(c);
    EXPECT_TRUE(enabled(C::按钮2));
    EXPECT_FALSE(shown(C::透明标签9));
    // Every question board's last lighting predates the watch, so the watch drew on 画板1 only.
    for (int q = 1; q <= 5; ++q)
        EXPECT_LT(board(q).lightings.back().at, start) << "question boards stay covered: question " << q;
}

TEST_P(QuizRules, TheVerificationShowsTheNumberAndEveryPatternAtOnce)
{
    const int row = observeAndPick();
    ASSERT_TRUE(game.click(C::按钮9));
    const std::int64_t before = game.clock.now();
    ASSERT_TRUE(game.click(C::按钮2));
    // An unchanged clock shows the verification draws everything without waiting.
    EXPECT_EQ(game.clock.now(), before) << "no waits";

    const auto all = sequences();
    // The label shows the 1-based number: row 2 gives "3".
    EXPECT_EQ(text(C::透明标签1), toText(row + 1));
    EXPECT_TRUE(shown(C::透明标签1));
    EXPECT_TRUE(shown(C::透明标签4));
    EXPECT_FALSE(shown(C::透明标签5));
    EXPECT_EQ(mainBoard().lit, all.at(row));
    for (int q = 1; q <= 5; ++q) {
        EXPECT_EQ(board(q).lit, all.at(q - 1)) << "question " << q;
        EXPECT_EQ(textsOn(board(q)), std::vector<std::string>{toText(q)}) << "question " << q;
    }
    // The walk over all rows leaves cursor on row 4, the last of the five.
    EXPECT_EQ(game.cursor, 4) << "the walk ends on the last row";
}

INSTANTIATE_TEST_SUITE_P(BothModes, QuizRules, ::testing::Values("1", "2"),
                         [](const auto& info) { return std::string("mode") + info.param; });

}  // namespace
}  // namespace quorvel::test
