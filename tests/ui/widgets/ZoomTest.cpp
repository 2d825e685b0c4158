// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Layout rectangles and fonts at a zoom.

#include "ui/widgets/Zoom.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Zoom, NeighbouringControlsStayNeighboursAndLinesStillFit)
{
    for (double factor : {1.0, 0.93, 0.871, 0.75, 0.6}) {
        SCOPED_TRACE(factor);
        const Zoom zoom(factor);
        // 按钮4 and 按钮3 side by side, a label above a board, in one row.
        const QRect left(952, 208, 184, 96), right(1136, 208, 232, 96);
        EXPECT_EQ(zoom.rect(left).right() + 1, zoom.rect(right).left());
        EXPECT_EQ(zoom.rect(QRect(1062, 361, 150, 150)).bottom() + 1, zoom.rect(QRect(1062, 511, 150, 5)).top());
        // A two-line label of 40-pixel lines in its 80 pixels.
        EXPECT_LE(2 * zoom.fontPx(40), zoom.rect(QRect(960, 80, 408, 80)).height());
        EXPECT_LE(zoom.fontPx(29), zoom.rect(QRect(952, 27, 144, 37)).height());
    }
    EXPECT_EQ(Zoom().rect(QRect(3, 3, 150, 150)), QRect(3, 3, 150, 150));
    EXPECT_EQ(Zoom(0.75).point(QPoint(1062, 361)), QPoint(797, 271));
    EXPECT_EQ(Zoom().fontPx(107), 107);
}

// Pictures of one size, wherever they stand, keep one size, centred to the
// pixel; a control's rounded edges would make some a pixel larger.
TEST(Zoom, PicturesOfOneSizeStayOneSizeCentredWhereTheyStand)
{
    for (double factor : {1.0, 0.929, 0.871, 0.75, 0.6}) {
        SCOPED_TRACE(factor);
        const Zoom zoom(factor);
        const QSize size = zoom.picture(QRect(0, 0, 15, 15)).size();
        EXPECT_EQ(size, zoom.size(QSize(15, 15)));
        for (int x : {0, 43, 91, 135}) {
            const QRect shown = zoom.picture(QRect(x, 43, 15, 15));
            EXPECT_EQ(shown.size(), size) << x;
            EXPECT_NEAR(shown.left() + shown.width() / 2.0, (x + 7.5) * factor, 0.5) << x;
        }
    }
    EXPECT_EQ(Zoom().picture(QRect(91, 43, 15, 15)), QRect(91, 43, 15, 15));
}

}  // namespace
}  // namespace quorvel
