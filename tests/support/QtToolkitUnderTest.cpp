// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// The contract's toolkit in the window tests: Qt's, with its window.

#include "app/Application.h"
#include "game/GameState.h"
#include "tests/support/ToolkitUnderTest.h"
#include "ui/toolkit/ToolkitContext.h"
#include "ui/widgets/Board.h"
#include "ui/window/MainWindow.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>

namespace quorvel::test {
namespace {

class QtUnderTest final : public ToolkitUnderTest {
public:
    // clock_ is declared before context_, so it is already built when context_ takes it here.
    QtUnderTest() : context_(clock_)
    {
        openMainWindow(context_);
        context_.window()->activateWindow();
        if (!QTest::qWaitForWindowActive(context_.window()))
            ADD_FAILURE() << "the window never became active";
    }
    // The body runs before context_ is destroyed, so gameState is reset while the window still
    // exists.
    ~QtUnderTest() override { gameState = GameState{}; }

    VirtualClock& clock() override { return clock_; }
    void click(Control button) override
    {
        // A closed, hidden or disabled button is skipped without any report, as in
        // GameFixture::click.
        QWidget* w = context_.live() ? context_.widget(button) : nullptr;
        if (w && w->isVisible() && w->isEnabled())
            QTest::mouseClick(w, Qt::LeftButton);
    }
    void close() override { context_.window()->close(); }
    std::optional<Control> focused() override
    {
        // The control is found by the focused widget's object name. With no widget focused the
        // result is nullopt.
        const QWidget* now = QApplication::focusWidget();
        return now ? controlNamed(now->objectName().toStdString()) : std::nullopt;
    }
    bool boardShown(BoardHandle board) override
    {
        const Board* b = context_.board(board);
        // isHidden reads the board's own hidden state, not whether its window is showing.
        return b && !b->isHidden();
    }
    std::vector<int> litPoints(BoardHandle board) override
    {
        const Board* b = context_.board(board);
        return b ? std::vector<int>(b->litPoints().begin(), b->litPoints().end()) : std::vector<int>{};
    }

private:
    VirtualClock clock_;
    ToolkitContext context_;
};

}  // namespace

std::unique_ptr<ToolkitUnderTest> ToolkitUnderTest::open()
{
    return std::make_unique<QtUnderTest>();
}

}  // namespace quorvel::test
