// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// What a screen reader is told as news, caught where the platform's bridge
// takes it: the points each playback lit, in the order they lit, each status
// text as it appears or changes, and the answer with its label.

#include "game/GameState.h"
#include "tests/support/AccessibleEvents.h"
#include "tests/support/GameFixture.h"
#include "ui/widgets/TransparentLabel.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <set>

namespace quorvel::test {
namespace {

using C = Control;

// Needs Qt's accessibility bridge on (tests/desktop/with_bridge.sh):
// on a platform without one, Qt sends no event at all.
class Announcement : public GameFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        if (!QAccessible::isActive()) {
            if (qEnvironmentVariableIsSet("QUORVEL_ACCESSIBILITY_BRIDGE"))
                FAIL() << "the accessibility bridge is not on";
            GTEST_SKIP() << "no accessibility bridge on this platform";
        }
        QCoreApplication::processEvents();  // the window's first showing is told before any test starts
        events = std::make_unique<AccessibleEvents>();
    }
    void TearDown() override
    {
        events.reset();
        GameFixture::TearDown();
    }

    QStringList told(const QString& pattern) const
    {
        return events->told().filter(QRegularExpression(pattern));
    }
    static QString played(const QString& board, const std::vector<int>& points)
    {
        QStringList numbers;
        for (int point : points)
            numbers << QString::number(point);
        return board + u'：' + numbers.join(u'、');
    }

    std::unique_ptr<AccessibleEvents> events;
};

// Thirty questions cover all sixteen points, so a slip that drops or repeats
// a point, or one end of the range, changes some announcement.
TEST_P(Announcement, EachPlaybackAnnouncesThePointsItLitInOrder)
{
    const std::string mode = GetParam();
    newGame(30);
    choose(C::组合框2, mode);
    const auto questions = sequences();
    ASSERT_EQ(questions.size(), 30u);
    std::set<int> covered;
    for (const auto& points : questions)
        covered.insert(points.begin(), points.end());
    ASSERT_EQ(covered.size(), 16u) << "the questions must cover every point";

    // Each question is told once it has played, before the next one starts.
    const QString playedPattern = QStringLiteral("^(题目 \\d+|主画板)：");
    std::vector<qsizetype> toldBefore;
    const std::int64_t start = clock.now();
    for (int q = 2; q <= 30; ++q)
        clock.at(questionStart(start, q), [&] { toldBefore.push_back(told(playedPattern).size()); });
    click(C::按钮4);
    clock.advance(questionStart(start, 31));
    for (std::size_t i = 0; i < toldBefore.size(); ++i)
        EXPECT_EQ(toldBefore[i], static_cast<qsizetype>(i + 1)) << "told before question " << i + 2 << " starts";
    QStringList expected;
    for (int q = 1; q <= 30; ++q)
        expected << played(QStringLiteral("题目 %1").arg(q), questions[q - 1]);
    EXPECT_EQ(told(playedPattern), expected);

    choose(C::组合框3, mode);
    click(C::按钮1);
    click(C::按钮9);
    clock.advance(10000);
    expected << played(QStringLiteral("主画板"), questions[gameState.chosenIndex]);
    EXPECT_EQ(told(playedPattern), expected);
}

INSTANTIATE_TEST_SUITE_P(BothModes, Announcement, ::testing::Values("1", "2"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string("mode") + info.param;
                         });

// A status text is news when it appears and when its text changes while it
// shows, and when the game shows it once more; not while it is hidden, and
// not for the same text set again.
TEST_F(Announcement, AStatusTextIsToldWhenItAppearsOrChangesWhileItShows)
{
    struct Case {
        Control control;
        const char* text;
        const char* message;
        const char* next;
        const char* nextMessage;
    };
    const Case cases[] = {
        {C::透明标签2, "游戏已经开始，\r\n请点击开始观察。", "游戏已经开始， 请点击开始观察。", "甲\r\n乙", "甲 乙"},
        {C::透明标签9, "观察时间到！\r\n请点击下面的随机出题。", "观察时间到！ 请点击下面的随机出题。", "丙", "丙"},
        {C::透明标签5, "播放完毕\r\n请给出你的答案", "播放完毕 请给出你的答案", "丁", "丁"},
        {C::透明标签1, "17", "正确答案：17", "3", "正确答案：3"},  // the answer carries its label
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        tk::hide(c.control);
        events->clear();
        tk::setText(c.control, c.text);
        EXPECT_EQ(events->told(), QStringList()) << "hidden";
        tk::show(c.control);
        EXPECT_EQ(events->told(), QStringList{QString::fromUtf8(c.message)}) << "appears";
        tk::setText(c.control, c.text);
        EXPECT_EQ(events->told().size(), 1) << "the same text again";
        tk::setText(c.control, c.next);
        // A screen reader keeps a label's name until told it changed.
        const bool renamed = std::any_of(events->events().begin(), events->events().end(), [&](const auto& e) {
            return e.type == QAccessible::NameChanged && e.name == QString::fromUtf8(c.nextMessage);
        });
        EXPECT_TRUE(renamed) << "the new text renames what says it";
        tk::show(c.control);
        EXPECT_EQ(events->told(), (QStringList{QString::fromUtf8(c.message), QString::fromUtf8(c.nextMessage),
                                               QString::fromUtf8(c.nextMessage)}))
            << "a new text, then shown once more";
        tk::hide(c.control);
    }
}

// A step by key in a closed list is told with the new item; a change the
// game makes, or a key that leaves the item as it was, is not.
TEST_F(Announcement, AKeyStepInAClosedListIsToldWithTheNewItem)
{
    QWidget* list = widget(C::组合框1);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_End);
    QTest::keyClick(list, Qt::Key_Down);  // already the last item
    choose(C::组合框2, "2");
    EXPECT_EQ(events->told(), (QStringList{QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("30")}));
}

}  // namespace
}  // namespace quorvel::test
