// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// How large the window shows and where: the zoom that fits a screen, the
// place that keeps it whole, and layout rectangles at a zoom.

#include "ui/window/WindowFit.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// The window's outer size at a zoom with a frame, as the window gives it.
QSize outerWith(double zoom, const QMargins& frame)
{
    const QSize outer = outerSize(zoom), least = minimumClientSize(zoom);
    return {std::max(outer.width(), least.width() + frame.left() + frame.right()),
            std::max(outer.height(), least.height() + frame.top() + frame.bottom())};
}

bool fits(double zoom, const QSize& available, const QMargins& frame)
{
    const QSize outer = outerWith(zoom, frame);
    return outer.width() <= available.width() && outer.height() <= available.height();
}

struct FitCase {
    const char* name;
    QSize available;
    QMargins frame;  // left, top, right, bottom
    double expected;  // 0: the largest zoom that fits, whatever it is
};

TEST(WindowFit, TheZoomIsTheLargestThatFitsAndNeverBelowTheSmallest)
{
    const FitCase cases[] = {
        {"full HD, openbox", {1920, 1080}, {1, 21, 1, 1}, 1.0},
        {"exactly the layout, no frame", {1377, 825}, {0, 0, 0, 0}, 1.0},
        {"a frame the client can give way to", {1377, 825}, {4, 28, 4, 0}, 1.0},
        {"a frame taller than the client gives", {1377, 825}, {1, 40, 1, 1}, 0.0},
        {"1366 x 768, openbox", {1366, 768}, {1, 21, 1, 1}, 0.0},
        {"1366 x 768 under a panel", {1366, 728}, {1, 21, 1, 1}, 0.0},
        {"1280 x 800", {1280, 800}, {1, 21, 1, 1}, 0.0},
        {"full HD at 150 %", {1280, 720}, {1, 21, 1, 1}, 0.0},
        {"too narrow only", {1100, 1080}, {1, 21, 1, 1}, 0.0},
        {"800 x 480: the smallest zoom", {800, 480}, {1, 21, 1, 1}, minimumZoom},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const double zoom = fittingZoom(c.available, c.frame);
        EXPECT_LE(zoom, 1.0);
        EXPECT_GE(zoom, minimumZoom);
        if (c.expected > 0) {
            EXPECT_DOUBLE_EQ(zoom, c.expected);
            continue;
        }
        EXPECT_TRUE(fits(zoom, c.available, c.frame)) << zoom;
        EXPECT_FALSE(fits(zoom + 0.01, c.available, c.frame)) << zoom << " is not the largest";
    }
}

struct PlaceCase {
    const char* name;
    QRect screen, available;
    QSize outer;
    QPoint expected;
};

TEST(WindowFit, TheWindowIsCentredWhereThatKeepsItWholeAndOtherwiseInsideTheFreeArea)
{
    const PlaceCase cases[] = {
        {"fits centred", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, {1377, 825}, {271, 127}},
        {"a panel that leaves the centred place free", {0, 0, 1920, 1080}, {0, 32, 1920, 1048}, {1377, 825},
         {271, 127}},
        {"centred under a tall panel", {0, 0, 1366, 768}, {0, 60, 1366, 708}, {1270, 700}, {48, 60}},
        {"a panel at the bottom", {0, 0, 1366, 768}, {0, 0, 1366, 728}, {1270, 720}, {48, 8}},
        {"a second screen to the right", {1920, 0, 1366, 768}, {1920, 0, 1366, 768}, {1270, 760}, {1968, 4}},
        {"larger than the free area: title bar on screen", {0, 0, 800, 480}, {0, 24, 800, 456}, {826, 495},
         {0, 24}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(windowPlace(c.screen, c.available, c.outer), c.expected);
    }
}

TEST(WindowFit, NeighbouringControlsStayNeighboursAndLinesStillFit)
{
    for (double zoom : {1.0, 0.93, 0.871, 0.75, minimumZoom}) {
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
    EXPECT_EQ(zoomedFontPx(107, 1.0), 107);
}

}  // namespace
}  // namespace quorvel
