// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// What a screen reader reads as text: the answer box and the drop-down lists,
// through their accessible text interfaces.

#include "tests/support/GameFixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace quorvel::test {
namespace {

using C = Control;

class AccessibleText : public GameFixture {
protected:
    QAccessibleTextInterface* textOf(Control control)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget(control));
        return iface ? iface->textInterface() : nullptr;
    }
};

// A screen reader splits a text by its attribute runs and speaks each run:
// a run that is empty (Qt's own edit box reports every run so) silences the
// text, and a box without places for its characters drops out of a review.
TEST_F(AccessibleText, TheAnswerBoxIsOneRunOfTextWithItsSelectionAndPlaces)
{
    auto* box = qobject_cast<QLineEdit*>(widget(C::编辑框2));
    ASSERT_NE(box, nullptr);
    const QString texts[] = {QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("30")};
    for (const QString& answer : texts) {
        box->setText(answer);
        box->selectAll();
        QAccessibleTextInterface* text = textOf(C::编辑框2);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), answer);
        for (int offset = 0; offset < answer.size(); ++offset) {
            int start = -1, end = -1;
            text->attributes(offset, &start, &end);
            EXPECT_EQ(std::pair(start, end), std::pair(0, static_cast<int>(answer.size())))
                << answer.toStdString() << " at " << offset;
        }
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        EXPECT_EQ(text->selectionCount(), 1);
        EXPECT_EQ(std::pair(start, end), std::pair(0, static_cast<int>(answer.size())));
        const QRect boxArea(box->mapToGlobal(QPoint(0, 0)), box->size());
        QRect previous;
        for (int offset = 0; offset < answer.size(); ++offset) {
            const QRect place = text->characterRect(offset);
            EXPECT_FALSE(place.isEmpty()) << answer.toStdString() << " at " << offset;
            EXPECT_TRUE(boxArea.contains(place)) << answer.toStdString() << " at " << offset;
            if (offset > 0) {
                EXPECT_GE(place.left(), previous.right()) << "left to right";
            }
            EXPECT_EQ(text->offsetAtPoint(place.center()), offset);
            previous = place;
        }
        box->deselect();
        EXPECT_EQ(text->selectionCount(), 0);
    }
}

// Edits from an assistive technology are typing: the box's own rules hold.
TEST_F(AccessibleText, EditsThroughTheScreenReaderGoThroughTheBox)
{
    auto* box = qobject_cast<QLineEdit*>(widget(C::编辑框2));
    ASSERT_NE(box, nullptr);
    box->setText(QStringLiteral("1"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    QAccessibleEditableTextInterface* edit = iface->editableTextInterface();
    ASSERT_NE(edit, nullptr);
    edit->insertText(1, QStringLiteral("7"));
    EXPECT_EQ(box->text(), QStringLiteral("17"));
    edit->replaceText(0, 1, QStringLiteral("2"));
    EXPECT_EQ(box->text(), QStringLiteral("27"));
    edit->deleteText(1, 2);
    EXPECT_EQ(box->text(), QStringLiteral("2"));
    box->setMaxLength(2);
    edit->insertText(1, QStringLiteral("345"));
    EXPECT_LE(box->text().size(), 2) << box->text().toStdString();
}

TEST_F(AccessibleText, ADropDownListReadsItsShownItemWhereItShows)
{
    auto* list = qobject_cast<QComboBox*>(widget(C::组合框1));
    ASSERT_NE(list, nullptr);
    for (const char* item : {"3", "17", "30"}) {
        choose(C::组合框1, item);
        QAccessibleTextInterface* text = textOf(C::组合框1);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), QString::fromUtf8(item));
        const QRect listArea(list->mapToGlobal(QPoint(0, 0)), list->size());
        for (int offset = 0; offset < text->characterCount(); ++offset) {
            const QRect place = text->characterRect(offset);
            EXPECT_FALSE(place.isEmpty()) << item << " at " << offset;
            EXPECT_TRUE(listArea.contains(place)) << item << " at " << offset;
            int start = -1, end = -1;
            text->attributes(offset, &start, &end);
            EXPECT_EQ(std::pair(start, end), std::pair(0, text->characterCount())) << item << " at " << offset;
        }
    }
}

}  // namespace
}  // namespace quorvel::test
