// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "game/Playback.h"

#include "game/Drawing.h"
#include "game/GameState.h"
#include "game/Values.h"

namespace quorvel {

void readCursorRow()
{
    GameState& s = gameState;
    // With the cursor at -1 every cell reads "", so currentNumber becomes 0, which names no board.
    const int row = tk::tableCursor();
    s.currentNumberText = tk::cell(row, 0);
    s.currentNumber = toInt(s.currentNumberText);
    s.currentSequenceText = tk::cell(row, 1);
    // The row count is kept as text so it can be compared with currentNumberText to find the last
    // row.
    s.rowCountText = toText(tk::rowCount());
}

void coverAndNumberEveryBoard()
{
    GameState& s = gameState;
    // The loop leaves currentNumber at the board count plus 1, which callers test with
    // isQuestionBoard.
    for (s.currentNumber = 1; s.currentNumber <= static_cast<int>(s.questionBoards.size()); ++s.currentNumber)
        coverAndNumber(questionBoard(s.currentNumber), s.currentNumber);
}

}  // namespace quorvel
