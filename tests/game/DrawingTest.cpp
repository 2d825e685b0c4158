// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// The drawing routines judged on a question board's pixels.

#include "game/Drawing.h"
#include "tests/support/GameFixture.h"

namespace quorvel::test {
namespace {

// Smallest rectangle holding every pixel that differs between two images.
QRect changedArea(const QImage& before, const QImage& after)
{
    // QRect's |= with an empty rect gives the other rect, so the first differing pixel starts the
    // area and identical images give an empty QRect; after must be at least as large as before.
    QRect area;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}

// Leftmost column with dark ink in the number area.
int inkLeft(const QImage& image)
{
    // Scans column by column, so the first dark pixel found is in the leftmost inked column; -1
    // means no ink in the scanned window.
    for (int x = 60; x < 110; ++x)
        for (int y = 66; y < 95; ++y)
            if (qGray(image.pixel(x, y)) < 110 && x != 97 && x != 98)
                return x;
    return -1;
}

class DrawingTest : public GameFixture {
protected:
    // The base SetUp runs first so the boards exist; board 1 is then covered and its image kept as
    // the reference the tests compare against.
    void SetUp() override
    {
        GameFixture::SetUp();
        board1 = questionBoard(1);
        drawCover(board1);
        bare = image(1);
    }
    BoardHandle board1;
    QImage bare;  // the cover alone
};

TEST_F(DrawingTest, PointOriginUsesTheUnevenOffsets)
{
    // Column comes from the remainder and row from the quotient: k=6 gives (5%4, 5/4) = (1,1), so
    // (43,43); k=16 gives (135,135).
    const int offsets[] = {0, 43, 91, 135};
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(pointOrigin(k), (Point2{offsets[(k - 1) % 4], offsets[(k - 1) / 4]})) << k;
    for (int k : {0, 17, -1})
        EXPECT_FALSE(pointOrigin(k).has_value()) << k;
}

TEST_F(DrawingTest, LightPointFillsExactlyItsMarkerSquare)
{
    // Each marker is a 15×15 square at pointOrigin's offset, so point 16 spans pixels 135 to 149,
    // the last ones of the 150-pixel board.
    const std::pair<int, QRect> cases[] = {
        {1, QRect(0, 0, 15, 15)},    {4, QRect(135, 0, 15, 15)},  {6, QRect(43, 43, 15, 15)},
        {13, QRect(0, 135, 15, 15)}, {16, QRect(135, 135, 15, 15)},
    };
    for (const auto& [point, square] : cases) {
        // Re-covering before each case makes bare the true "before" image, so the changed area
        // belongs to this point alone.
        drawCover(board1);
        lightPoint(board1, point);
        const QImage lit = image(1);
        EXPECT_EQ(changedArea(bare, lit), square) << "point " << point;
        // litPoints must report exactly the one point drawn, so neighbouring markers stay
        // untouched.
        EXPECT_EQ(litPoints(lit), std::vector<int>{point});
    }
    // QRect's bottomRight is inclusive: 135 + 15 - 1 = 149.
    EXPECT_EQ(QRect(135, 135, 15, 15).bottomRight(), QPoint(149, 149));
}

TEST_F(DrawingTest, PointsOutsideOneToSixteenDrawNothing)
{
    // The board is not re-covered between values, so a stray mark from any value also fails the
    // later comparisons.
    for (int point : {0, 17, -1, 100}) {
        lightPoint(board1, point);
        EXPECT_EQ(image(1), bare) << point;
    }
}

TEST_F(DrawingTest, LightingTwiceEqualsLightingOnce)
{
    lightPoint(board1, 7);
    const QImage once = image(1);
    // A second lighting of the same point must leave every pixel as it was.
    lightPoint(board1, 7);
    EXPECT_EQ(image(1), once);
}

TEST_F(DrawingTest, CoverHidesMarkersAndNumbersAndCoverAndNumberShowsTheNumber)
{
    lightPoint(board1, 2);
    lightPoint(board1, 11);
    writeNumber(board1, 1);
    ASSERT_TRUE(showsNumber(image(1)));
    // A bare cover must erase both the markers and the number, down to the exact reference pixels.
    drawCover(board1);
    EXPECT_EQ(image(1), bare);
    EXPECT_FALSE(showsNumber(image(1)));
    coverAndNumber(board1, 1);
    EXPECT_TRUE(showsNumber(image(1)));
    EXPECT_TRUE(litPoints(image(1)).empty());
}

TEST_F(DrawingTest, NumbersStartAtSeventySeventyAndAreNeverCentred)
{
    std::vector<int> lefts;
    for (int number : {1, 10, 17, 30}) {
        drawCover(board1);
        writeNumber(board1, number);
        const QImage written = image(1);
        // The changed area bounds everything the number drew, so its top-left corner must not lie
        // above or left of (70,70).
        const QRect area = changedArea(bare, written);
        EXPECT_GE(area.left(), 70) << number;
        EXPECT_GE(area.top(), 70) << number;
        lefts.push_back(inkLeft(written));
    }
    // "1", "10" and "17" share their first glyph, so their ink starts alike.
    EXPECT_EQ(lefts[0], lefts[1]);
    EXPECT_EQ(lefts[0], lefts[2]);
    // "30" starts with another glyph, so its ink only has to start no more than 2 columns right of
    // "1".
    EXPECT_LE(lefts[3], lefts[0] + 2);
}

TEST_F(DrawingTest, GridLinesComeOutEvenAndMarkersSitOnCrossings)
{
    // Each grid line is 2 or 3 dark pixels wide on the board, never lost or smeared.
    for (int lineNear : {4, 50, 98, 146}) {
        int dark = 0;
        // Counts dark pixels on row 25 in a 9-column window around each line; the window is
        // clipped at column 149 so the last line's window stays on the board.
        for (int x = lineNear - 4; x <= std::min(lineNear + 4, 149); ++x)
            if (qGray(bare.pixel(x, 25)) < 128)
                ++dark;
        EXPECT_GE(dark, 2) << lineNear;
        EXPECT_LE(dark, 3) << lineNear;
    }
    for (int k = 1; k <= 16; ++k) {
        const Point2 o = *pointOrigin(k);
        // Centre of the 15-pixel marker square: origin + 7 on each axis.
        const int cx = o.x + 7, cy = o.y + 7;
        // Under the marker square, the grid cross is there in both directions.
        bool vertical = false, horizontal = false;
        for (int d = -7; d <= 7; ++d) {
            // Samples 20 pixels from the centre toward the board's middle, outside the marker
            // square; the clamp keeps edge markers' samples inside 0..149.
            vertical = vertical || qGray(bare.pixel(std::clamp(cx + d, 0, 149), cy + (cy < 75 ? 20 : -20))) < 128;
            horizontal = horizontal || qGray(bare.pixel(cx + (cx < 75 ? 20 : -20), std::clamp(cy + d, 0, 149))) < 128;
        }
        EXPECT_TRUE(vertical && horizontal) << "point " << k;
    }
}

}  // namespace
}  // namespace quorvel::test
