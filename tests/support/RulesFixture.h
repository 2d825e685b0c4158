// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// A game started on the fake toolkit, and what the rules tests read of it.

#include "game/GameState.h"
#include "tests/support/FakeToolkit.h"

#include <gtest/gtest.h>

namespace quorvel::test {

class RulesFixture : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(game.strayBoardUses, 0) << "a drawing targeted a board that does not exist"; }

    bool shown(Control control) const { return game.controls.at(control).visible; }
    bool enabled(Control control) const { return game.controls.at(control).enabled; }
    const std::string& text(Control control) const { return game.controls.at(control).text; }
    // Question n's board, from 1.
    const FakeBoard& board(int n) const { return game.board(gameState.questionBoards.at(n - 1)); }
    const FakeBoard& mainBoard() const { return game.boards.at(FakeToolkit::mainBoardId); }
    // The texts a board shows, wherever they stand.
    static std::vector<std::string> textsOn(const FakeBoard& board);
    // Each question's points, read from the table as the player's window holds them.
    std::vector<std::vector<int>> sequences() const;
    // A new game of that many questions, observed and replayed in those modes.
    void newGame(int questions, const std::string& observeMode = "1", const std::string& replayMode = "1");
    // When question n's first point lights in an observation started at 0:
    // each point takes 300 ms, and 500 ms pass between questions.
    std::int64_t questionStart(int n) const;

    // The first of the game's invariants that does not hold, or "": a table
    // row numbered 1..N for each of N boards, no drawing on a board that does
    // not exist, no timer while nothing is observed.
    std::string brokenInvariant() const;

    FakeToolkit game;
};

}  // namespace quorvel::test
