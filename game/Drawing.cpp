// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "game/Drawing.h"

#include "game/GameState.h"
#include "game/Values.h"

namespace quorvel {

std::optional<Point2> pointOrigin(int k)
{
    static constexpr int offsets[4] = {0, 43, 91, 135};
    if (k < 1 || k > 16)
        return std::nullopt;
    // For k = 6: (6-1) % 4 = 1 gives x 43, and (6-1) / 4 = 1 gives y 43. For k = 16 it is (135,
    // 135), and the 15 px marker ends at 150, the board's edge.
    return Point2{offsets[(k - 1) % 4], offsets[(k - 1) / 4]};
}

void drawCover(BoardHandle board)
{
    // The cover fills the whole 150 x 150 board, hiding any lit markers and the number.
    tk::drawPicture(board, gameState.coverImage, 0, 0, boardSize, boardSize);
}

void lightPoint(BoardHandle board, int point)
{
    // A point outside 1..16 is neither drawn nor noted as lit.
    if (const auto origin = pointOrigin(point)) {
        tk::drawPicture(board, gameState.markerImage, origin->x, origin->y, markerSize, markerSize);
        tk::noteLitPoint(board, point);
    }
}

void writeNumber(BoardHandle board, int number)
{
    tk::writeText(board, numberOrigin.x, numberOrigin.y, toText(number));
}

void coverAndNumber(BoardHandle board, int number)
{
    drawCover(board);
    writeNumber(board, number);
}

}  // namespace quorvel
