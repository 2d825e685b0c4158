// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include "ui/accessibility/AccessibleNames.h"

#include <QAccessibleWidget>

namespace quorvel {

class TransparentLabel;

// A label as a screen reader meets it: static text named by what it shows,
// or, where its appearance is news, a notification. A screen reader speaks a
// notification's name and the labels inside it, but puts only those labels
// on a braille display: a notification therefore has no name of its own and
// one label inside it, the message, which both speech and braille read once.
// The answer's message carries the label beside it ("正确答案：4"), and that
// label then says nothing itself, so a review of the window reads it once.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(TransparentLabel* label);
    ~LabelAccessible() override;

    // Whether it announces is decided after the label is made, perhaps
    // after its interface is: asked each time.
    QAccessible::Role role() const override;
    // A label of no size (the window's announcer) is never seen: a review of
    // the window passes it by, while its messages are still told.
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    Relations relations(QAccessible::Relation match) const override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // What the label tells as news: its text, after the text of the label
    // its name starts with, on one line.
    QString message() const;
    // The message inside a notification, for the events that change it.
    QAccessibleInterface* messageInterface() const;

private:
    TransparentLabel* label() const;
    bool announces() const;

    mutable QAccessible::Id message_ = 0;
};

}  // namespace quorvel
