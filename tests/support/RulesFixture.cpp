// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "tests/support/RulesFixture.h"

#include "game/Values.h"

namespace quorvel::test {

std::vector<std::vector<int>> RulesFixture::sequences() const
{
    std::vector<std::vector<int>> out;
    for (const auto& row : game.rows) {
        std::vector<int> points;
        // at(1) throws if a row lacks the points column.
        for (const std::string& piece : split(row.at(1), " "))
            points.push_back(toInt(piece));
        out.push_back(points);
    }
    return out;
}

std::vector<std::string> RulesFixture::textsOn(const FakeBoard& board)
{
    std::vector<std::string> out;
    for (const auto& [place, text] : board.texts)
        out.push_back(text);
    return out;
}

std::string RulesFixture::brokenInvariant() const
{
    // The checks run in order and the first failure is returned. Two rows against three boards
    // gives "table rows 2 against boards 3".
    const std::size_t boards = gameState.questionBoards.size();
    if (game.rows.size() != boards)
        return "table rows " + toText(static_cast<int>(game.rows.size())) + " against boards " +
               toText(static_cast<int>(boards));
    for (std::size_t row = 0; row < boards; ++row) {
        // Row index 0 must read "1", index 1 must read "2", and so on.
        if (game.rows[row][0] != toText(static_cast<int>(row) + 1))
            return "row " + toText(static_cast<int>(row)) + " numbered " + game.rows[row][0];
        if (!game.exists(gameState.questionBoards[row]))
            return "board " + toText(static_cast<int>(row) + 1) + " missing";
    }
    if (game.strayBoardUses != 0)
        return "a drawing targeted a missing board";
    // timerRunning is false after shutdown, so a closed game passes this check.
    if (gameState.observing == 0 && game.clock.timerRunning())
        return "the timer runs while nothing is observed";
    return {};
}

void RulesFixture::newGame(int questions, const std::string& observeMode, const std::string& replayMode)
{
    // Each ASSERT that fails returns from newGame alone, and the test goes on with its failure
    // recorded.
    ASSERT_TRUE(game.choose(Control::组合框1, toText(questions)));
    ASSERT_TRUE(game.click(Control::按钮6));
    ASSERT_TRUE(game.choose(Control::组合框2, observeMode));
    // choose refuses hidden controls, so this text is set directly.
    game.controls.at(Control::组合框3).text = replayMode;  // shown only once the quiz starts
}

std::int64_t RulesFixture::questionStart(int n) const
{
    std::int64_t at = 0;
    const auto all = sequences();
    for (int q = 1; q < n; ++q)
        at += 300 * static_cast<std::int64_t>(all.at(q - 1).size()) + 500;
    return at;
}

}  // namespace quorvel::test
