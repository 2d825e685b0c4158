// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// What a screen reader is told once a playback has played: the points that
// lit, in the order they lit, for every question and for the watch, and the
// answer with its label while a review of the window reads the label once.

#include "game/GameState.h"
#include "tests/support/GameFixture.h"
#include "ui/widgets/TransparentLabel.h"

#include <QAccessible>
#include <QStringList>
#include <set>

namespace quorvel::test {
namespace {

using C = Control;

class Announcement : public GameFixture, public ::testing::WithParamInterface<const char*> {
protected:
    QString announced() { return window().findChild<TransparentLabel*>(QStringLiteral("announcer"))->text(); }

    static QString played(const QString& board, const std::vector<int>& points)
    {
        QStringList numbers;
        for (int point : points)
            numbers << QString::number(point);
        return board + u'：' + numbers.join(u'、');
    }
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

    // Each question's message stays until the next question has played.
    std::vector<QString> heard;
    const std::int64_t start = clock.now();
    for (int q = 2; q <= 30; ++q)
        clock.at(questionStart(start, q) + 1, [&] { heard.push_back(announced()); });
    click(C::按钮4);
    clock.advance(questionStart(start, 31));
    heard.push_back(announced());
    ASSERT_EQ(heard.size(), 30u);
    for (int q = 1; q <= 30; ++q)
        EXPECT_EQ(heard[q - 1], played(QStringLiteral("题目 %1").arg(q), questions[q - 1])) << "question " << q;

    choose(C::组合框3, mode);
    click(C::按钮1);
    click(C::按钮9);
    clock.advance(10000);
    EXPECT_EQ(announced(), played(QStringLiteral("主画板"), questions[gameState.chosenIndex]));
}

INSTANTIATE_TEST_SUITE_P(BothModes, Announcement, ::testing::Values("1", "2"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string("mode") + info.param;
                         });

// A screen reader speaks a notification's name and the labels inside it but
// puts only those labels on a braille display, and drops a label whose words
// are already in the notification's name: every message is one label inside
// a notification that has no name of its own.
TEST_F(Announcement, EveryMessageIsOneLabelInsideANotificationWithNoNameOfItsOwn)
{
    auto messageOf = [](QWidget* w) -> QAccessibleInterface* {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (!iface || iface->role() != QAccessible::Notification || iface->childCount() != 1)
            return nullptr;
        EXPECT_TRUE(iface->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
        QAccessibleInterface* message = iface->child(0);
        EXPECT_EQ(iface->indexOfChild(message), 0);
        EXPECT_EQ(message->parent(), iface);
        EXPECT_EQ(message->role(), QAccessible::StaticText);
        EXPECT_TRUE(message->relations(QAccessible::AllRelations).isEmpty());
        EXPECT_EQ(message->childCount(), 0);
        return message;
    };
    struct Case {
        Control control;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {C::透明标签2, "游戏已经开始，\r\n请点击开始观察。", "游戏已经开始， 请点击开始观察。"},
        {C::透明标签9, "观察时间到！\r\n请点击下面的随机出题。", "观察时间到！ 请点击下面的随机出题。"},
        {C::透明标签5, "播放完毕\r\n请给出你的答案", "播放完毕 请给出你的答案"},
        {C::透明标签1, "17", "正确答案：17"},  // the answer carries its label
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        tk::setText(c.control, c.text);
        tk::show(c.control);
        QAccessibleInterface* message = messageOf(widget(c.control));
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text(QAccessible::Name), QString::fromUtf8(c.message));
        EXPECT_FALSE(message->state().invisible);
        EXPECT_EQ(message->rect(), QAccessible::queryAccessibleInterface(widget(c.control))->rect());
        tk::hide(c.control);
        EXPECT_TRUE(message->state().invisible) << "a hidden message is no news";
    }
    // The label beside the answer says nothing itself: the answer says it.
    QAccessibleInterface* answerLabel = QAccessible::queryAccessibleInterface(widget(C::透明标签4));
    EXPECT_TRUE(answerLabel->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(answerLabel->childCount(), 0);
    // So is every message of the window's own announcer, where Qt has no
    // announcements; where it has, the announcer only keeps the last
    // message, hidden from any review.
    auto* announcer = window().findChild<TransparentLabel*>(QStringLiteral("announcer"));
    newGame(3);
    click(C::按钮4);
    clock.advance(60000);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    EXPECT_TRUE(announced().startsWith(QStringLiteral("题目 3：")));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(announcer)->state().invisible);
    EXPECT_EQ(messageOf(announcer), nullptr);
#else
    QAccessibleInterface* message = messageOf(announcer);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(QAccessible::Name), announced());
    EXPECT_TRUE(announced().startsWith(QStringLiteral("题目 3：")));
    // It has no size: a review of the window passes it by, while its message
    // is still there to be told.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(announcer)->state().invisible);
    EXPECT_FALSE(message->state().invisible);
#endif
}

}  // namespace
}  // namespace quorvel::test
