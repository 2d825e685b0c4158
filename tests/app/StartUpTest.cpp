// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// Start-up order: the first game is set up before the window is first shown
// or painted, so the player never sees an empty window.

#include "app/Application.h"
#include "game/GameState.h"
#include "tests/support/VirtualClock.h"
#include "ui/toolkit/ToolkitContext.h"
#include "ui/widgets/Board.h"
#include "ui/window/MainWindow.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QEvent>
#include <QTest>

namespace quorvel::test {
namespace {

// What the window held the first time it was shown and painted.
class FirstSight : public QObject {
public:
    struct Seen {
        int rows = -1;
        int visibleBoards = -1;
    };
    Seen atShow, atPaint;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<MainWindow*>(watched);
        if (window && event->type() == QEvent::Show && atShow.rows < 0)
            atShow = look(window);
        if (window && event->type() == QEvent::Paint && atPaint.rows < 0)
            atPaint = look(window);
        return false;
    }

private:
    static Seen look(MainWindow* window)
    {
        Seen seen{tk::rowCount(), 0};
        for (QObject* child : window->children())
            if (auto* board = qobject_cast<Board*>(child); board && board->isVisibleTo(window))
                ++seen.visibleBoards;
        return seen;
    }
};

TEST(StartUp, TheFirstGameIsSetUpBeforeTheWindowIsFirstShownOrPainted)
{
    VirtualClock clock;
    ToolkitContext context(clock);
    FirstSight sight;
    qApp->installEventFilter(&sight);
    openMainWindow(context);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(context.window()));
    QApplication::processEvents();
    qApp->removeEventFilter(&sight);
    EXPECT_EQ(sight.atShow.rows, 3);
    EXPECT_EQ(sight.atShow.visibleBoards, 3);
    EXPECT_EQ(sight.atPaint.rows, 3);
    EXPECT_EQ(sight.atPaint.visibleBoards, 3);
    context.destroyWindow();
    gameState = GameState{};
}

}  // namespace
}  // namespace quorvel::test
