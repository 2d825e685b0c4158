// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "tests/support/BoardPixels.h"

#include "game/Drawing.h"

namespace quorvel::test {

qreal pixelsPerUnit(const QImage& board)
{
    // A board is 150 units to a side, so a 300-pixel-wide image gives 2 pixels per unit.
    return board.width() / qreal(150);
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

bool isLit(const QImage& board, int point)
{
    const auto origin = pointOrigin(point);
    // A point number with no place on the board is never lit.
    if (!origin)
        return false;
    const qreal scale = pixelsPerUnit(board);
    // One pixel is sampled, 7 units right of and below the point's origin, and scaled to image
    // pixels.
    return isRed(board.pixel(int((origin->x + 7) * scale), int((origin->y + 7) * scale)));
}

std::vector<int> litPoints(const QImage& board)
{
    std::vector<int> lit;
    for (int k = 1; k <= 16; ++k)
        if (isLit(board, k))
            lit.push_back(k);
    return lit;
}

bool showsNumber(const QImage& board)
{
    // Between the grid lines near 50 and 98, right of and below (70, 70).
    const qreal scale = pixelsPerUnit(board);
    int dark = 0;
    for (int y = 70; y < 92; ++y)
        for (int x = 70; x < 92; ++x)
            if (qGray(board.pixel(int(x * scale), int(y * scale))) < 110)
                ++dark;
    // At least 6 of the 22 × 22 = 484 sampled pixels must be darker than grey level 110.
    return dark >= 6;
}

}  // namespace quorvel::test
