// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// What a screen reader calls each control, and that the controls holding the
// answers say nothing.

#include "tests/support/GameFixture.h"
#include "ui/accessibility/SpokenControls.h"
#include "ui/window/Layout.h"

#include <QAccessible>

namespace quorvel::test {
namespace {

class AccessibleNames : public GameFixture {};

// Names as the accessibility bridge reads them: through each widget's
// accessible interface, not the widget's own property.
QString spokenName(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface)
        return {};
    // A notification says the message inside it.
    if (iface->role() == QAccessible::Notification && iface->childCount() == 1)
        return iface->child(0)->text(QAccessible::Name);
    return iface->text(QAccessible::Name);
}

TEST_F(AccessibleNames, EveryControlAndBoardHasANameAndTheAnswerHoldersNone)
{
    for (const LayoutEntry& entry : layoutEntries()) {
        QWidget* w = widget(entry.control);
        if (!w)
            continue;
        if (hiddenFromAssistiveTechnology(entry.control)) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            EXPECT_TRUE(iface->text(QAccessible::Name).isEmpty()) << entry.name();
            EXPECT_TRUE(iface->text(QAccessible::Value).isEmpty()) << entry.name();
            EXPECT_EQ(iface->childCount(), 0) << entry.name();
            EXPECT_TRUE(iface->state().invisible) << entry.name();
        } else if (spokenBefore(entry.control)) {
            // Said as the start of another control's name: the answer's label.
            EXPECT_TRUE(spokenName(w).isEmpty()) << entry.name();
            EXPECT_TRUE(spokenName(widget(*spokenBefore(entry.control)))
                            .startsWith(QString::fromStdString(entry.text)))
                << entry.name();
        } else {
            EXPECT_FALSE(spokenName(w).isEmpty()) << entry.name();
        }
    }
    using C = Control;
    const std::pair<C, const char*> names[] = {
        {C::按钮4, "开始观察"},   {C::组合框1, "出题数"},   {C::组合框2, "观察模式"},
        {C::组合框3, "观察模式"}, {C::编辑框2, "您的答案"}, {C::透明标签6, "出题数："},
        {C::透明标签2, "游戏已经开始， 请点击开始观察。"},
    };
    for (const auto& [control, name] : names)
        EXPECT_EQ(spokenName(widget(control)), QString::fromUtf8(name)) << layoutEntry(control).name();
    newGame(4);
    for (int q = 1; q <= 4; ++q)
        EXPECT_EQ(spokenName(board(q)), QStringLiteral("题目 %1").arg(q));
    tk::setText(C::透明标签5, "播放完毕\r\n请给出你的答案");
    EXPECT_EQ(spokenName(widget(C::透明标签5)), "播放完毕 请给出你的答案");
    tk::setText(C::透明标签1, "17");
    EXPECT_EQ(spokenName(widget(C::透明标签1)), "正确答案：17") << "the answer says its label and its number";
}

// A labelled control and its label point at each other, as a screen reader
// reads a form: the control's label relation, the label's labelled relation.
TEST_F(AccessibleNames, EachLabelledControlAndItsLabelPointAtEachOther)
{
    using C = Control;
    const std::pair<C, C> pairs[] = {
        {C::组合框1, C::透明标签6}, {C::组合框2, C::透明标签8}, {C::组合框3, C::透明标签7}, {C::编辑框2, C::透明标签3}};
    auto targets = [](QWidget* w, QAccessible::Relation relation) {
        std::vector<QObject*> found;
        for (const auto& [iface, kind] : QAccessible::queryAccessibleInterface(w)->relations(relation))
            if (kind & relation)
                found.push_back(iface->object());
        return found;
    };
    for (const auto& [control, label] : pairs) {
        SCOPED_TRACE(layoutEntry(control).name());
        EXPECT_EQ(targets(widget(control), QAccessible::Label), std::vector<QObject*>{widget(label)});
        EXPECT_EQ(targets(widget(label), QAccessible::Labelled), std::vector<QObject*>{widget(control)});
    }
    // A label beside no control labels nothing.
    EXPECT_TRUE(targets(widget(C::透明标签2), QAccessible::Labelled).empty());
}

// Every status text is one message a braille display shows whole, the answer
// with its label, and the label beside the answer says nothing itself. Before
// Qt 6.8 news is a notification that shows: a screen reader speaks its name
// and the labels inside it but brailles only those labels, and drops a label
// whose words are already in the name, so each is one label inside a
// notification with no name of its own.
TEST_F(AccessibleNames, EachStatusTextIsOneMessage)
{
    using C = Control;
    struct Case {
        Control control;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {C::透明标签2, "游戏已经开始，\r\n请点击开始观察。", "游戏已经开始， 请点击开始观察。"},
        {C::透明标签9, "观察时间到！\r\n请点击下面的随机出题。", "观察时间到！ 请点击下面的随机出题。"},
        {C::透明标签5, "播放完毕\r\n请给出你的答案", "播放完毕 请给出你的答案"},
        {C::透明标签1, "17", "正确答案：17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        tk::setText(c.control, c.text);
        tk::show(c.control);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget(c.control));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        EXPECT_EQ(iface->role(), QAccessible::StaticText);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.message));
        EXPECT_EQ(iface->childCount(), 0);
#else
        ASSERT_EQ(iface->role(), QAccessible::Notification);
        EXPECT_TRUE(iface->text(QAccessible::Name).isEmpty());
        ASSERT_EQ(iface->childCount(), 1);
        QAccessibleInterface* message = iface->child(0);
        EXPECT_EQ(iface->indexOfChild(message), 0);
        EXPECT_EQ(message->parent(), iface);
        EXPECT_EQ(message->role(), QAccessible::StaticText);
        EXPECT_TRUE(message->relations(QAccessible::AllRelations).isEmpty());
        EXPECT_EQ(message->childCount(), 0);
        EXPECT_EQ(message->text(QAccessible::Name), QString::fromUtf8(c.message));
        EXPECT_FALSE(message->state().invisible);
        EXPECT_EQ(message->rect(), iface->rect());
        tk::hide(c.control);
        EXPECT_TRUE(message->state().invisible) << "a hidden message is no news";
#endif
    }
    QAccessibleInterface* answerLabel = QAccessible::queryAccessibleInterface(widget(C::透明标签4));
    EXPECT_TRUE(answerLabel->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(answerLabel->childCount(), 0);
}

}  // namespace
}  // namespace quorvel::test
