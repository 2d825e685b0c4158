// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// What the game may rely on of its toolkit, run against the fake in the rules
// tests and against the Qt toolkit in the window tests, so that the fake the
// rules are tested on cannot drift from what the window does.

#include "assets/Assets.h"
#include "game/Drawing.h"
#include "game/GameState.h"
#include "tests/support/ToolkitUnderTest.h"
#include "ui/window/Layout.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace quorvel::test {
namespace {

using C = Control;

// Each test gets its own toolkit from ToolkitUnderTest::open(), held for the life of the test's
// fixture, so a control one test hides or a row it deletes does not reach the next test.
class ToolkitContract : public ::testing::Test {
protected:
    std::unique_ptr<ToolkitUnderTest> toolkit = ToolkitUnderTest::open();
};

TEST_F(ToolkitContract, StartUpLeavesTheControlsAsLaidOutAndSetUpShowsThem)
{
    // Set-up, run at start, shows these and hides those.
    const std::vector<C> setUpShows{C::透明标签8, C::组合框2, C::按钮4, C::按钮3, C::透明标签2};
    const std::vector<C> setUpHides{C::透明标签1, C::透明标签4, C::透明标签5};
    for (const LayoutEntry& entry : layoutEntries()) {
        if (entry.kind == ControlKind::Timer)
            continue;
        SCOPED_TRACE(entry.name());
        // Hiding wins over showing: a control is expected visible if the layout shows it or set-up
        // shows it, but never if set-up hides it, whatever its layout flag says.
        const bool shows = (entry.visible || std::ranges::count(setUpShows, entry.control)) &&
                           !std::ranges::count(setUpHides, entry.control);
        EXPECT_EQ(tk::isVisible(entry.control), shows);
        if (entry.control != C::编辑框1) {  // set-up's scratch box
            EXPECT_EQ(tk::text(entry.control), entry.text);
        }
    }
    EXPECT_EQ(tk::rowCount(), 3) << "the count 组合框1 starts at";
}

TEST_F(ToolkitContract, TextsGoWhereEachKindOfControlTakesThem)
{
    tk::setText(C::透明标签5, "播放完毕\r\n请给出你的答案");
    EXPECT_EQ(tk::text(C::透明标签5), "播放完毕\r\n请给出你的答案");
    tk::setText(C::组合框1, "12");
    EXPECT_EQ(tk::text(C::组合框1), "12");
    // A text that is not one of the list's items is ignored, so the earlier selection "12" stays
    // and no new item is added.
    tk::setText(C::组合框1, "31");
    EXPECT_EQ(tk::text(C::组合框1), "12") << "a drop-down list shows only its items";
    tk::setText(C::编辑框2, "7");
    tk::appendText(C::编辑框2, " 你好");
    EXPECT_EQ(tk::text(C::编辑框2), "7 你好");
    // Appending to a label is ignored rather than treated as a replacement, so the two-line
    // message written above stays whole.
    tk::appendText(C::透明标签5, "!");
    EXPECT_EQ(tk::text(C::透明标签5), "播放完毕\r\n请给出你的答案") << "only an edit box appends";
}

TEST_F(ToolkitContract, TheQuestionTableKeepsRowsCellsAndItsCursor)
{
    tk::deleteAllRows();
    EXPECT_EQ(tk::rowCount(), 0);
    EXPECT_EQ(tk::tableCursor(), -1);
    // insertRow returns the index of the new row, counting from 0 in insertion order.
    EXPECT_EQ(tk::insertRow("1"), 0);
    EXPECT_EQ(tk::insertRow("2"), 1);
    // The text is kept verbatim, trailing space included, and a column past the table's last is
    // dropped silently, so it later reads as empty.
    tk::setCell(1, 1, "3 16 7 ");
    tk::setCell(1, 2, "no such column");
    EXPECT_EQ(tk::cell(1, 0), "2");
    EXPECT_EQ(tk::cell(1, 1), "3 16 7 ");
    EXPECT_EQ(tk::cell(0, 1), "");
    EXPECT_EQ(tk::cell(1, 2), "");
    EXPECT_EQ(tk::cell(5, 0), "") << "a missing row reads empty";
    tk::setTableCursor(1);
    EXPECT_EQ(tk::tableCursor(), 1);
    tk::setTableCursor(2);
    EXPECT_EQ(tk::tableCursor(), 1) << "a row past the end changes nothing";
    tk::setTableCursor(-1);
    EXPECT_EQ(tk::tableCursor(), -1);
    // The cursor is put back on a real row first, so the -1 read after deleteAllRows shows that
    // deleting the rows resets it, not the earlier setTableCursor(-1).
    tk::setTableCursor(0);
    tk::deleteAllRows();
    EXPECT_EQ(tk::tableCursor(), -1);
}

TEST_F(ToolkitContract, AHiddenOrDisabledButtonTakesNoClickAndAHiddenControlNoFocus)
{
    tk::focus(C::按钮6);
    EXPECT_EQ(toolkit->focused(), C::按钮6);
    // Focusing a hidden control does not leave the focus where it was: the focus ends up on no
    // control at all.
    tk::focus(C::超级列表框1);  // hidden
    EXPECT_EQ(toolkit->focused(), std::nullopt) << "the visible control loses the focus all the same";
    const std::size_t rows = static_cast<std::size_t>(tk::rowCount());
    // A click that reached 按钮4's handler would start an observation, so an unchanged timer period
    // and observing flag show that the click was dropped before the handler.
    tk::disable(C::按钮4);
    toolkit->click(C::按钮4);
    EXPECT_EQ(tk::timerPeriod(), 0);
    EXPECT_EQ(gameState.observing, 0) << "a disabled button does nothing";
    tk::enable(C::按钮4);
    // The button is enabled again first, so only its hidden state can block this second click.
    tk::hide(C::按钮4);
    toolkit->click(C::按钮4);
    EXPECT_EQ(gameState.observing, 0) << "a hidden button does nothing";
    EXPECT_EQ(static_cast<std::size_t>(tk::rowCount()), rows);
}

TEST_F(ToolkitContract, TheTimerRestartsItsCountOnlyForANewPeriod)
{
    int ticks = 0;
    toolkit->clock().setTickHandler([&] { ++ticks; });
    tk::setTimerPeriod(500);
    EXPECT_EQ(tk::timerPeriod(), 500);
    toolkit->clock().advance(300);
    tk::setTimerPeriod(500);  // the same value: the count goes on
    toolkit->clock().advance(250);
    EXPECT_EQ(ticks, 1);
    tk::setTimerPeriod(400);  // a new value starts the count again
    toolkit->clock().advance(350);
    EXPECT_EQ(ticks, 1);
    toolkit->clock().advance(100);
    EXPECT_EQ(ticks, 2);
    tk::setTimerPeriod(-5);
    EXPECT_EQ(tk::timerPeriod(), 0);
    toolkit->clock().advance(2000);
    EXPECT_EQ(ticks, 2);
}

TEST_F(ToolkitContract, BoardsKeepTheirLitPointsUntilClearedOrCoveredWhole)
{
    const PictureHandle cover = tk::loadPicture(assets::cover);
    const PictureHandle marker = tk::loadPicture(assets::marker);
    ASSERT_TRUE(cover.valid());
    ASSERT_TRUE(marker.valid());
    // A missing file gives an invalid handle rather than failing.
    EXPECT_FALSE(tk::loadPicture("missing.png").valid());

    const BoardHandle copy = tk::copyBoard();
    EXPECT_FALSE(toolkit->boardShown(copy)) << "a new copy is hidden";
    tk::showBoard(copy);
    EXPECT_TRUE(toolkit->boardShown(copy));
    tk::noteLitPoint(copy, 9);
    tk::noteLitPoint(copy, 2);
    tk::drawPicture(copy, marker, 0, 0, markerSize, markerSize);
    // Lit points are kept as noted, not read from pixels, and come back ascending: 9 and then 2
    // read as {2, 9}. A marker-sized picture leaves them alone; only a picture covering the whole
    // board clears them.
    EXPECT_EQ(toolkit->litPoints(copy), (std::vector<int>{2, 9})) << "a picture not over the whole board";
    tk::drawPicture(copy, cover, 0, 0, boardSize, boardSize);
    EXPECT_EQ(toolkit->litPoints(copy), std::vector<int>{});
    tk::noteLitPoint(copy, 5);
    tk::clearBoard(copy);
    EXPECT_EQ(toolkit->litPoints(copy), std::vector<int>{});

    tk::destroyBoard(copy);
    EXPECT_FALSE(toolkit->boardShown(copy));
    // Calls on a destroyed board are ignored, so a later noteLitPoint neither revives it nor
    // records a point.
    tk::noteLitPoint(copy, 5);  // harmless
    EXPECT_EQ(toolkit->litPoints(copy), std::vector<int>{});
    tk::destroyBoard(tk::mainBoard());
    EXPECT_NE(tk::mainBoard(), BoardHandle{}) << "画板1 is never destroyed";
}

TEST_F(ToolkitContract, AfterTheCloseEveryOperationDoesNothing)
{
    // Once closed, every query below returns its empty or neutral value (false, "", 0, -1 or a
    // null handle) instead of failing.
    toolkit->close();
    EXPECT_FALSE(tk::isVisible(C::按钮6));
    EXPECT_EQ(tk::text(C::按钮6), "");
    EXPECT_EQ(tk::rowCount(), 0);
    EXPECT_EQ(tk::insertRow("4"), -1);
    EXPECT_EQ(tk::tableCursor(), -1);
    EXPECT_EQ(tk::mainBoard(), BoardHandle{});
    EXPECT_EQ(tk::copyBoard(), BoardHandle{});
    tk::setTimerPeriod(500);
    EXPECT_EQ(tk::timerPeriod(), 0);
    const std::int64_t before = toolkit->clock().now();
    tk::wait(300);
    EXPECT_EQ(toolkit->clock().now(), before) << "a wait returns at once";
}

}  // namespace
}  // namespace quorvel::test
