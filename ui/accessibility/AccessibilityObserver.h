// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// Watches one window's controls for assistive technology. Handed the window
// as a plain widget, it finds the controls by their object names, listens to
// what they say happened, and adds what a screen reader needs: names, which
// labels are news, what the boards show, each pattern played, a value a
// closed drop-down list steps to, and messages of its own.

#include "ui/accessibility/Announcer.h"

#include <QHash>
#include <QObject>

class QWidget;

namespace quorvel {

class Board;
class TransparentLabel;

class AccessibilityObserver : public QObject {
    Q_OBJECT

public:
    // Lives as long as the window, as its child. Call before the window's
    // controls first change, so that the labels that announce do from the
    // start.
    explicit AccessibilityObserver(QWidget& window);

    // Says a message to a screen reader as a status message, without showing
    // or changing anything on screen. The same message again is news again.
    void announce(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameControls();
    void watchLabel(TransparentLabel* label);
    void watchBoard(Board* board);
    void describe(Board* board);
    void describeSoon(Board* board);

    QWidget& window_;
    Announcer announcer_;
    // The boards watched, each with whether its description waits for the
    // next turn of the event loop.
    QHash<const QObject*, bool> boards_;
    bool wasActive_ = false;
};

}  // namespace quorvel
