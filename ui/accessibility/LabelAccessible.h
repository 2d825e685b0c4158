// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include "ui/accessibility/AccessibleNames.h"

#include <QAccessibleWidget>

namespace quorvel {

class TransparentLabel;

// A label as a screen reader meets it: static text, or a notification where
// its appearance is news. A label whose name starts with another label's
// text (the answer: "正确答案：4") also offers the text it shows ("4") as its
// text: a review of the window reads a control's text where it has one, so
// the label beside it is read once, while the announcement keeps the whole
// name.
class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(TransparentLabel* label);

    void* interface_cast(QAccessible::InterfaceType type) override;
    // Whether it announces is decided after the label is made, perhaps
    // after its interface is: asked each time.
    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    Relations relations(QAccessible::Relation match) const override;

    // Text: what the label shows, read only, no caret and no selection.
    QString text(int start, int end) const override;
    int characterCount() const override;
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override;

private:
    TransparentLabel* label() const;
    QString shown() const;
    bool carriesAnotherLabel() const;
};

}  // namespace quorvel
