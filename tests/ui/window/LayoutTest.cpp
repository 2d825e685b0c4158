// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// The created window against the layout as the player should find it.

#include "game/Drawing.h"
#include "tests/support/GameFixture.h"
#include "ui/window/Layout.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QHeaderView>

namespace quorvel::test {
namespace {

struct Expected {
    Control control;
    const char* name;
    int left, top, width, height;
    bool visible, enabled;
    const char* text;
    int fontPx;
};

// At creation, before the first game reveals anything.
const Expected created[] = {
    {Control::透明标签9, "透明标签9", 968, 304, 408, 56, false, true, "观察时间到！\r\n请点击下面的随机出题。", 27},
    {Control::透明标签8, "透明标签8", 952, 167, 160, 37, false, true, "观察模式：", 29},
    {Control::组合框3, "组合框3", 1224, 399, 144, 37, false, true, "1", 29},
    {Control::透明标签7, "透明标签7", 1214, 366, 160, 37, false, true, "观察模式：", 29},
    {Control::组合框2, "组合框2", 1184, 164, 182, 37, false, true, "1", 29},
    {Control::按钮9, "按钮9", 1224, 443, 144, 56, false, true, "观看一遍", 16},
    {Control::透明标签6, "透明标签6", 952, 27, 144, 37, true, true, "出题数：", 29},
    {Control::组合框1, "组合框1", 1103, 23, 125, 37, true, true, "3", 29},
    {Control::透明标签5, "透明标签5", 960, 516, 400, 72, false, true, "系统已经随机挑选了一道题目\r\n请观看一遍后 在下方验证答案", 29},
    {Control::透明标签4, "透明标签4", 1002, 616, 112, 56, false, true, "正确答案：", 24},
    {Control::透明标签3, "透明标签3", 960, 696, 112, 56, false, true, "您的答案：", 24},
    {Control::编辑框2, "编辑框2", 1088, 700, 80, 52, false, true, "1", 32},
    {Control::透明标签2, "透明标签2", 960, 80, 408, 80, false, true, "游戏已经开始，\r\n请点击开始观察。", 40},
    {Control::按钮6, "按钮6", 1240, 7, 128, 72, true, true, "开始游戏", 24},
    {Control::按钮3, "按钮3", 1184, 208, 184, 96, false, true, "停止观察", 24},
    {Control::透明标签1, "透明标签1", 1176, 584, 120, 112, false, true, "1", 107},
    {Control::按钮2, "按钮2", 1176, 692, 120, 64, false, false, "验证答案", 16},
    {Control::按钮1, "按钮1", 960, 391, 96, 91, false, true, "随机出题", 16},
    {Control::画板1, "画板1", 1062, 361, 150, 150, false, true, "", 0},
    {Control::按钮4, "按钮4", 952, 208, 184, 96, false, true, "开始观察", 24},
    {Control::超级列表框1, "超级列表框1", 472, 472, 408, 148, false, true, "", 14},
    {Control::编辑框1, "编辑框1", 1312, 312, 216, 48, false, true, "", 0},
};

// The window as built, without the created event having run.
class CreatedWindow : public ::testing::Test {
protected:
    CreatedWindow() : context(clock) { context.attach(std::make_unique<MainWindow>()); }
    VirtualClock clock;
    ToolkitContext context;
};

TEST_F(CreatedWindow, EveryControlHasItsPlaceSizeStateTextAndFont)
{
    MainWindow& window = *context.window();
    for (const Expected& e : created) {
        SCOPED_TRACE(e.name);
        QWidget* w = window.control(e.control);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName().toStdString(), e.name);
        EXPECT_EQ(w->geometry(), QRect(e.left, e.top, e.width, e.height));
        EXPECT_EQ(!w->isHidden(), e.visible);
        EXPECT_EQ(w->isEnabled(), e.enabled);
        EXPECT_EQ(tk::text(e.control), e.text);
        if (e.fontPx > 0)
            EXPECT_EQ(w->font().pixelSize(), e.fontPx);
        else
            EXPECT_EQ(w->font().pixelSize(), QApplication::font().pixelSize());
        const bool tabStop = w->focusPolicy() & Qt::TabFocus;
        const bool expectTabStop = qobject_cast<QPushButton*>(w) || qobject_cast<QComboBox*>(w) ||
                                   qobject_cast<QLineEdit*>(w) || qobject_cast<QTreeWidget*>(w);
        EXPECT_EQ(tabStop, expectTabStop);
    }
    EXPECT_EQ(window.control(Control::时钟1), nullptr);
    EXPECT_EQ(context.timerPeriod(), 0);
    // The board's row is the square the game draws in.
    EXPECT_EQ(window.mainBoard()->size(), QSize(boardSize, boardSize));
}

TEST_F(CreatedWindow, CombosAreNonEditableListsWithTheirItems)
{
    MainWindow& window = *context.window();
    const std::pair<Control, QStringList> combos[] = {
        {Control::组合框1, [] { QStringList l; for (int i = 3; i <= 30; ++i) l << QString::number(i); return l; }()},
        {Control::组合框2, {"1", "2"}},
        {Control::组合框3, {"1", "2"}},
    };
    for (const auto& [control, items] : combos) {
        auto* combo = qobject_cast<QComboBox*>(window.control(control));
        ASSERT_NE(combo, nullptr);
        EXPECT_FALSE(combo->isEditable());
        QStringList actual;
        for (int i = 0; i < combo->count(); ++i)
            actual << combo->itemText(i);
        EXPECT_EQ(actual, items);
        EXPECT_EQ(combo->currentIndex(), 0);
    }
}

TEST_F(CreatedWindow, QuestionTableHasTwoColumnsNoRowsAndNoCursor)
{
    auto* list = qobject_cast<QTreeWidget*>(context.window()->control(Control::超级列表框1));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->columnCount(), 2);
    EXPECT_EQ(list->headerItem()->text(0), "序号");
    EXPECT_EQ(list->headerItem()->text(1), "内容");
    EXPECT_EQ(list->columnWidth(0), 60);
    EXPECT_EQ(list->columnWidth(1), 320);
    EXPECT_EQ(tk::rowCount(), 0);
    EXPECT_EQ(tk::tableCursor(), -1);
}

TEST_F(CreatedWindow, WindowIsFixedTitledWithIconAndNoMaximiseBox)
{
    MainWindow& window = *context.window();
    EXPECT_EQ(window.windowTitle(), "Quorvel");
    EXPECT_EQ(window.size(), QSize(1377, 825));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    // The icon follows the first paint.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.windowIcon().availableSizes().value(0) == QSize(128, 128); }));
}

TEST(TableCursor, SelectsClearsAndIgnoresRowsPastTheEnd)
{
    VirtualClock clock;
    ToolkitContext context(clock);
    context.attach(std::make_unique<MainWindow>());
    for (const char* n : {"1", "2", "3"})
        tk::insertRow(n);
    tk::setCell(1, 1, "5 6 ");
    EXPECT_EQ(tk::cell(1, 1), "5 6 ");
    EXPECT_EQ(tk::cell(1, 0), "2");
    EXPECT_EQ(tk::cell(7, 0), "");
    EXPECT_EQ(tk::cell(0, 5), "");
    tk::setTableCursor(2);
    EXPECT_EQ(tk::tableCursor(), 2);
    tk::setTableCursor(3);  // past the end: unchanged
    EXPECT_EQ(tk::tableCursor(), 2);
    tk::setTableCursor(-1);
    EXPECT_EQ(tk::tableCursor(), -1);
    tk::setTableCursor(0);
    EXPECT_EQ(tk::tableCursor(), 0);
    for (int past : {3, 4, 100}) {  // from a row other than the last: no clamping to it
        tk::setTableCursor(past);
        EXPECT_EQ(tk::tableCursor(), 0) << past;
    }
    tk::setTableCursor(1);
    tk::setTableCursor(-1);
    EXPECT_EQ(tk::tableCursor(), -1);
    tk::deleteAllRows();
    EXPECT_EQ(tk::rowCount(), 0);
    EXPECT_EQ(tk::tableCursor(), -1);
}

}  // namespace
}  // namespace quorvel::test

namespace quorvel::test {
namespace {

// Keyboard order and the keyboard place, as a keyboard player meets them.
class Accessibility : public GameFixture {};

// A title bar drawn by Qt itself (on Wayland) offers a maximise button all the
// same; the window refuses the state.
TEST_F(CreatedWindow, RefusesToBeMaximised)
{
    MainWindow& window = *context.window();
    window.showMaximized();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(window.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window.size(), QSize(1377, 825) - (window.frameGeometry().size() - window.size()));
}

TEST_F(CreatedWindow, QtsOwnTextsAreChinese)
{
    auto* answerBox = qobject_cast<QLineEdit*>(context.window()->control(Control::编辑框2));
    ASSERT_NE(answerBox, nullptr);
    std::unique_ptr<QMenu> menu(answerBox->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    EXPECT_EQ(texts.size(), 7);
    for (const QString& text : texts)  // the shortcut after a tab stays as it is
        EXPECT_FALSE(text.section(u'\t', 0, 0).contains(QRegularExpression(QStringLiteral("[A-Za-z]{3}"))))
            << text.toStdString();
    EXPECT_TRUE(texts.join(u' ').contains(QStringLiteral("粘贴"))) << texts.join(u' ').toStdString();
}

TEST_F(Accessibility, TabFollowsTheRightHandColumnFromTopToBottom)
{
    using C = Control;
    const C order[] = {C::组合框1, C::按钮6, C::按钮4, C::组合框2, C::按钮3,
                       C::按钮1, C::组合框3, C::按钮9, C::编辑框2, C::按钮2};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget* next = widget(order[i - 1])->nextInFocusChain();
        while (next && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, widget(order[i])) << layoutEntry(order[i - 1]).name();
    }
}

// A playback hands the focus to the hidden table: no visible control keeps
// it (Space must not press the button again), and Tab and Shift+Tab go on
// from the control the player last used.
TEST_F(Accessibility, AHandOverOfTheFocusLeavesNoControlFocusedAndTabKeepsThePlayersPlace)
{
    using C = Control;
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    click(C::按钮4);
    clock.advance(60000);  // to the quiz
    struct Case {
        C button;
        C after, before;  // in the tab order, among the controls shown then
    };
    const Case cases[] = {
        {C::按钮4, C::组合框2, C::按钮6},
        {C::按钮1, C::组合框3, C::按钮3},
        {C::按钮9, C::编辑框2, C::组合框3},
        {C::按钮2, C::组合框1, C::编辑框2},  // the last control: Tab wraps round
    };
    for (const Case& c : cases) {
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            SCOPED_TRACE(layoutEntry(c.button).name() + std::string(key == Qt::Key_Tab ? " Tab" : " Shift+Tab"));
            QWidget* focusedInsideAWait = nullptr;
            clock.at(clock.now() + 150, [&] { focusedInsideAWait = QApplication::focusWidget(); });
            widget(c.button)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(widget(c.button), Qt::Key_Space);  // the player presses it
            for (QWidget* focused : {focusedInsideAWait, QApplication::focusWidget()})
                EXPECT_TRUE(!focused || !focused->isVisible()) << focused->objectName().toStdString();
            clock.advance(60000);
            QTest::keyClick(&window(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            EXPECT_EQ(QApplication::focusWidget(), widget(key == Qt::Key_Tab ? c.after : c.before));
        }
    }
}

TEST_F(Accessibility, DuringAnObservationTabReachesStopObserving)
{
    using C = Control;
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    newGame(5);
    bool reached = false;
    // The player presses Tab once a second. A question takes 1.7 to 3.2 s, so
    // at most three presses fall between two hand-overs of the focus: starting
    // again from the top, Tab would never get past 开始观察.
    for (std::int64_t t = 1000; t < 20000; t += 1000)
        clock.at(t, [&] {
            if (shown(C::按钮1))
                return;  // the observation is over
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : &window(), Qt::Key_Tab);
            reached = reached || QApplication::focusWidget() == widget(C::按钮3);
        });
    widget(C::按钮4)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget(C::按钮4), Qt::Key_Space);
    clock.advance(60000);
    EXPECT_TRUE(reached) << "Tab never reached 停止观察";
}

}  // namespace
}  // namespace quorvel::test
