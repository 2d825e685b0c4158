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

// The answer's name carries its label, for the announcement; its text is the
// number it shows, which is what a review of the window reads beside the
// label itself.
TEST_F(Announcement, TheAnswerIsNamedWithItsLabelAndShowsItsNumberAsText)
{
    for (const char* answer : {"1", "17", "30"}) {
        tk::setText(C::透明标签1, answer);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget(C::透明标签1));
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("正确答案：") + QString::fromUtf8(answer));
        QAccessibleTextInterface* text = iface->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), QString::fromUtf8(answer));
        EXPECT_FALSE(text->characterRect(0).isEmpty());
    }
    // The label beside it reads its own text and offers no other.
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(widget(C::透明标签4));
    EXPECT_EQ(label->text(QAccessible::Name), QStringLiteral("正确答案："));
    EXPECT_EQ(label->textInterface(), nullptr);
}

}  // namespace
}  // namespace quorvel::test
