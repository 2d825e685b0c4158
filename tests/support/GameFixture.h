// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// A running game on Qt's offscreen platform, driven by a virtual clock.

#include "game/GameState.h"
#include "tests/support/BoardPixels.h"
#include "tests/support/VirtualClock.h"
#include "ui/toolkit/ToolkitContext.h"
#include "ui/widgets/Board.h"
#include "ui/window/MainWindow.h"

#include <gtest/gtest.h>
#include <QImage>
#include <memory>
#include <string>

namespace quorvel::test {

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    // The zoom the window is opened at.
    virtual double zoom() const { return 1.0; }
    void TearDown() override;

    MainWindow& window() { return *context->window(); }
    QWidget* widget(Control control) { return window().control(control); }
    bool shown(Control control);  // visible to the player
    bool enabled(Control control);
    std::string text(Control control) { return tk::text(control); }

    // A player's click: happens only on a visible, enabled button.
    void click(Control button);
    void clickAt(std::int64_t time, Control button);
    void choose(Control combo, const std::string& item);
    void newGame(int questions);  // choose the count and click 开始游戏

    Board* board(int question);  // nullptr if that question has no board
    QImage image(int question);
    QImage mainImage();
    std::vector<std::vector<int>> sequences();  // the question table, parsed
    // When question q (1-based) of an undisturbed observation that started
    // at `start` begins: each earlier question's points and the gap after it.
    std::int64_t questionStart(std::int64_t start, int q);

    VirtualClock clock;
    std::unique_ptr<ToolkitContext> context;
};

}  // namespace quorvel::test
