// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// How large the window shows and where: the zoom that fits a screen and the
// place that keeps it whole.

#include "ui/window/WindowFit.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// The window's outer size at a zoom with a frame, as the window gives it.
QSize outerWith(Zoom zoom, const QMargins& frame)
{
    // The window can be no smaller than the zoomed minimum client area plus the frame. So each
    // side is the larger of the zoomed outer size and that least size. For example, a 40-pixel
    // title bar can push the height past the zoomed layout's.
    const QSize outer = outerSize(zoom), least = minimumClientSize(zoom);
    return {std::max(outer.width(), least.width() + frame.left() + frame.right()),
            std::max(outer.height(), least.height() + frame.top() + frame.bottom())};
}

// Both sides must be within the free area, and equal counts as fitting.
bool fits(Zoom zoom, const QSize& available, const QMargins& frame)
{
    const QSize outer = outerWith(zoom, frame);
    return outer.width() <= available.width() && outer.height() <= available.height();
}

// One screen's free area and window frame, with the zoom fittingZoom should choose for them.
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
        const Zoom zoom = fittingZoom(c.available, c.frame);
        EXPECT_LE(zoom.factor(), 1.0);
        EXPECT_GE(zoom.factor(), minimumZoom);
        // Cases with a known zoom check it exactly; the rest check the property instead.
        if (c.expected > 0) {
            EXPECT_DOUBLE_EQ(zoom.factor(), c.expected);
            continue;
        }
        // The chosen zoom fits, and a zoom 0.01 larger does not, so no noticeably larger zoom was
        // passed over.
        EXPECT_TRUE(fits(zoom, c.available, c.frame)) << zoom.factor();
        EXPECT_FALSE(fits(Zoom(zoom.factor() + 0.01), c.available, c.frame)) << zoom.factor() << " is not the largest";
    }
}

// The screen, its free area and the window's outer size, with the top-left corner windowPlace
// should give.
struct PlaceCase {
    const char* name;
    QRect screen, available;
    QSize outer;
    QPoint expected;
};

// Centring rounds down: (1920 - 1377) / 2 = 271.5 gives 271. When the centred place would fall
// under a panel, the window moves inside the free area. For 768 - 700 the centre is y 34, but the
// panel ends at 60, so y becomes 60. A window larger than the free area goes to its corner,
// keeping the title bar reachable.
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

}  // namespace
}  // namespace quorvel
