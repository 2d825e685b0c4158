// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Layout rectangles and fonts at a zoom.

#include "ui/widgets/Zoom.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Zoom, NeighbouringControlsStayNeighboursAndLinesStillFit)
{
    for (double zoom : {1.0, 0.93, 0.871, 0.75, 0.6}) {
        SCOPED_TRACE(zoom);
        // 按钮4 and 按钮3 side by side, a label above a board, in one row.
        const QRect left(952, 208, 184, 96), right(1136, 208, 232, 96);
        EXPECT_EQ(zoomed(left, zoom).right() + 1, zoomed(right, zoom).left());
        EXPECT_EQ(zoomed(QRect(1062, 361, 150, 150), zoom).bottom() + 1,
                  zoomed(QRect(1062, 511, 150, 5), zoom).top());
        // A two-line label of 40-pixel lines in its 80 pixels.
        EXPECT_LE(2 * zoomedFontPx(40, zoom), zoomed(QRect(960, 80, 408, 80), zoom).height());
        EXPECT_LE(zoomedFontPx(29, zoom), zoomed(QRect(952, 27, 144, 37), zoom).height());
    }
    EXPECT_EQ(zoomed(QRect(3, 3, 150, 150), 1.0), QRect(3, 3, 150, 150));
    EXPECT_EQ(zoomed(QPoint(1062, 361), 0.75), QPoint(797, 271));
    EXPECT_EQ(zoomedFontPx(107, 1.0), 107);
}

}  // namespace
}  // namespace quorvel
