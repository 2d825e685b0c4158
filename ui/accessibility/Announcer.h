// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// Tells a screen reader what is news: a status label's text while it shows,
// and messages of the game's own that nothing on screen says. From Qt 6.8
// each is an announcement (Announcer.cpp); before it, a notification that
// shows (Notifications.cpp).

#include <QString>

class QWidget;

namespace quorvel {

class TransparentLabel;

class Announcer {
public:
    explicit Announcer(QWidget& window);
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    // A message no control shows. The same message again is news again.
    void announce(const QString& message);
    // A status label's text, where the label shows and says something: its
    // text changed, or the game showed it once more.
    void tell(TransparentLabel& label);
    // A label that appeared.
    void shown(TransparentLabel& label);
    // Every status message that shows, told again: one told before a screen
    // reader listened to the window went unheard.
    void retell();

private:
    QWidget& window_;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    TransparentLabel* label_;  // the window's own notification, of no size
#endif
};

}  // namespace quorvel
