// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "game/GameSetup.h"

#include "assets/Assets.h"
#include "game/Drawing.h"
#include "game/GameState.h"
#include "game/Values.h"

namespace quorvel {

using C = Control;

void startGame()
{
    GameState& s = gameState;
    s.chosenIndex = 2;

    // Clearing observing makes a tick paused in a wait, inside which this may run, end after its
    // current point.
    tk::setTimerPeriod(0);
    s.observing = 0;

    tk::show(C::透明标签8);
    tk::show(C::组合框2);
    tk::show(C::按钮4);
    tk::show(C::按钮3);

    // Ids are never reused, so handles that a paused playback still holds do nothing once
    // destroyed.
    for (BoardHandle board : s.questionBoards)
        tk::destroyBoard(board);
    s.questionBoards.clear();

    // Pictures are loaded once per run; later games reuse the same handles.
    if (!s.coverImage.valid())
        s.coverImage = tk::loadPicture(assets::cover);
    if (!s.markerImage.valid())
        s.markerImage = tk::loadPicture(assets::marker);

    // Starting at -157 makes the first +160 give x = 3. Boards 1 to 6 sit at x = 3 through 803,
    // and boards 7, 13, 19 and 25 wrap back to x = 3, each 160 lower.
    s.nextBoardPos.x = -157;
    s.nextBoardPos.y = 3;
    // A combo text that holds no number gives 0, and then no boards are made.
    const int n = toInt(tk::text(C::组合框1));
    for (s.boardCounter = 1; s.boardCounter <= n; ++s.boardCounter) {
        s.nextBoardPos.x += 160;
        if (s.boardCounter == 7 || s.boardCounter == 13 || s.boardCounter == 19 || s.boardCounter == 25) {
            s.nextBoardPos.x = 3;
            s.nextBoardPos.y += 160;
        }
        s.currentNumber = static_cast<int>(s.questionBoards.size()) + 1;
        s.questionBoards.push_back(tk::copyBoard());
        const BoardHandle board = s.questionBoards.back();
        tk::moveBoard(board, s.nextBoardPos.x, s.nextBoardPos.y);
        tk::setKeepDrawing(board, true);
        writeNumber(board, s.boardCounter);
        tk::showBoard(board);
    }

    tk::show(C::透明标签2);
    tk::deleteAllRows();
    s.rowCounter = 0;
    tk::disable(C::按钮2);
    tk::hide(C::透明标签1);
    tk::hide(C::透明标签4);
    tk::hide(C::透明标签5);

    const int questions = static_cast<int>(s.questionBoards.size());
    for (s.questionCounter = 1; s.questionCounter <= questions; ++s.questionCounter) {
        tk::setText(C::编辑框1, "");
        tk::reseedRandom();
        // Each question gets 4 to 9 distinct points. Erasing each pick from the pool of 16
        // prevents repeats.
        s.sequenceLength = tk::randomInt(4, 9);
        s.pointPool.clear();
        for (int p = 1; p <= 16; ++p)
            s.pointPool.push_back(toText(p));
        for (s.boardCounter = 1; s.boardCounter <= s.sequenceLength; ++s.boardCounter) {
            // pickedIndex is 1-based over the points still left in the pool.
            s.pickedIndex = tk::randomInt(1, static_cast<int>(s.pointPool.size()));
            const auto picked = s.pointPool.begin() + (s.pickedIndex - 1);
            // The trailing space is harmless, because split makes no piece after a final
            // delimiter.
            tk::appendText(C::编辑框1, *picked + " ");
            s.pointPool.erase(picked);
        }
        ++s.rowCounter;
        // Rows are numbered from 1, just as boards are, so row i's sequence belongs to board i.
        s.newRowIndex = tk::insertRow(toText(s.rowCounter));
        tk::setCell(s.newRowIndex, 1, tk::text(C::编辑框1));
    }
}

}  // namespace quorvel
