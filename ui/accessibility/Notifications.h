// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// Before Qt 6.8 there are no announcements: news is a notification that
// shows. All of this leaves with Debian 12 (Qt 6.4).

#include "ui/accessibility/LabelAccessible.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

namespace quorvel {

// A label that, where it announces, is a notification. A screen reader speaks
// a notification's name and the labels inside it, but puts only those labels
// on a braille display: a notification therefore has no name of its own and
// one label inside it, the message, which both speech and braille read once.
// Whether a label announces is asked each time: Qt can make the interface
// while the window makes the label, before it has its name.
class NotificationAccessible : public LabelAccessible {
public:
    explicit NotificationAccessible(TransparentLabel* label);
    ~NotificationAccessible() override;

    QAccessible::Role role() const override;
    // The window's own notification has no size: a review of the window
    // passes it by, while its messages are still told.
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The message inside, for the events that change it; nullptr where the
    // label does not announce.
    QAccessibleInterface* messageInterface() const;

private:
    mutable QAccessible::Id message_ = 0;
};

// Whether a label is the window's own notification, which tells the messages
// no control shows.
bool isAnnouncer(const QObject* label);

// The message inside a notification, whose words change with its text; the
// notification itself has none.
QAccessibleInterface* messageOf(QObject* object);

}  // namespace quorvel

#endif
