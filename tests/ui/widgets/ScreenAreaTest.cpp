// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The free part of a screen, whether Qt gives its corner in logical or in
// device pixels.

#include "ui/widgets/ScreenArea.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

struct AreaCase {
    const char* name;
    QRect geometry, available;
    qreal ratio;
    QRect expected;
};

TEST(ScreenArea, TheCornerIsLogicalWhateverQtGave)
{
    const AreaCase cases[] = {
        // 1920x1080 at 1.5 with a 48-pixel panel along the top.
        {"top panel, corner as Qt 6.8 gives it", {0, 0, 1280, 720}, {0, 32, 1280, 688}, 1.5, {0, 32, 1280, 688}},
        {"top panel, corner in device pixels", {0, 0, 1280, 720}, {0, 48, 1280, 688}, 1.5, {0, 32, 1280, 688}},
        {"left dock, corner in device pixels", {0, 0, 1280, 720}, {60, 0, 1240, 720}, 1.5, {40, 0, 1240, 720}},
        // A panel along the bottom leaves the corner where it was.
        {"bottom panel", {0, 0, 1280, 720}, {0, 0, 1280, 688}, 1.5, {0, 0, 1280, 688}},
        // A second screen: Qt keeps a screen's own corner in device pixels.
        {"second screen, top panel", {1920, 0, 960, 540}, {1920, 64, 960, 508}, 2.0, {1920, 32, 960, 508}},
        {"no scale", {0, 0, 1366, 768}, {0, 40, 1366, 728}, 1.0, {0, 40, 1366, 728}},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(availableArea(c.geometry, c.available, c.ratio), c.expected);
    }
}

}  // namespace
}  // namespace quorvel
