// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "game/GameState.h"

namespace quorvel {

GameState gameState;

void releaseGameState()
{
    // Assigning a fresh record drops every handle and string. shrink_to_fit then asks both vectors
    // to give back their storage.
    gameState = GameState{};
    gameState.questionBoards.shrink_to_fit();
    gameState.pointPool.shrink_to_fit();
}

bool isQuestionBoard(int n)
{
    // 0, negative numbers and count + 1 all fail the test, and count + 1 is where
    // coverAndNumberEveryBoard leaves currentNumber.
    return n >= 1 && n <= static_cast<int>(gameState.questionBoards.size());
}

BoardHandle questionBoard(int n)
{
    return isQuestionBoard(n) ? gameState.questionBoards[static_cast<std::size_t>(n - 1)] : BoardHandle{};
}

}  // namespace quorvel
