// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/accessibility/AccessibilityObserver.h"

#include "ui/accessibility/AccessibleNames.h"
#include "ui/accessibility/SpokenBoards.h"
#include "ui/accessibility/SpokenControls.h"
#include "ui/widgets/Board.h"
#include "ui/widgets/DropDownList.h"
#include "ui/widgets/TransparentLabel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QChildEvent>
#include <QLabel>
#include <QWidget>

namespace quorvel {

namespace {

// The label whose buddy the control is.
const QLabel* labelOf(const QWidget& control)
{
    for (const QLabel* label : control.parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == &control)
            return label;
    return nullptr;
}

}  // namespace

AccessibilityObserver::AccessibilityObserver(QWidget& window)
    : QObject(&window), window_(window), announcer_(window)
{
    setObjectName(QStringLiteral("accessibility"));
    nameControls();
    window.installEventFilter(this);
}

void AccessibilityObserver::nameControls()
{
    window_.setAccessibleName(window_.windowTitle());
    for (QObject* child : window_.children()) {
        if (auto* label = qobject_cast<TransparentLabel*>(child)) {
            watchLabel(label);
            continue;  // a label says its own text
        }
        const auto control = controlOf(child);
        if (!control || !child->isWidgetType())
            continue;
        auto* widget = static_cast<QWidget*>(child);
        if (hiddenFromAssistiveTechnology(*control)) {
            // With a screen reader already listening, Qt made the control's
            // interface as the window made the control, before it had the
            // name that silences it: it is made again, silent.
            if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
            continue;
        }
        // A labelled control says its label's text, a button its caption.
        if (const char* description = accessibleDescription(*control))
            widget->setAccessibleName(QString::fromUtf8(description));
        else if (const QLabel* label = labelOf(*widget))
            widget->setAccessibleName(nameFromLabel(label->text()));
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            widget->setAccessibleName(button->text());  // as it is: no "&" taken away
        if (const char* purpose = spokenPurpose(*control))
            widget->setAccessibleDescription(QString::fromUtf8(purpose));
        if (auto* list = qobject_cast<DropDownList*>(widget))
            // The box's own events leave a screen reader silent while the
            // list is closed; the opened list speaks its items itself.
            connect(list, &DropDownList::steppedByKey, this, &AccessibilityObserver::announce);
        if (auto* board = qobject_cast<Board*>(widget))
            watchBoard(board);
    }
}

void AccessibilityObserver::watchLabel(TransparentLabel* label)
{
    // QLabel tells of its new name itself.
    connect(label, &TransparentLabel::textChanged, this, [this, label] { announcer_.tell(*label); });
    connect(label, &TransparentLabel::shownAgain, this, [this, label] { announcer_.tell(*label); });
    if (announces(label))
        label->installEventFilter(this);
}

void AccessibilityObserver::watchBoard(Board* board)
{
    if (boards_.contains(board))
        return;
    boards_.insert(board, false);
    connect(board, &QObject::destroyed, this, [this](QObject* gone) { boards_.remove(gone); });
    // A question's board is named and described before it first shows.
    if (board->number() > 0)
        board->setAccessibleName(questionBoardName(board->number()));
    describe(board);
    connect(board, &Board::litPointsChanged, this, [this, board] { describeSoon(board); });
    connect(board, &Board::played, this,
            [this, board](const QList<int>& points) { announce(playedMessage(board->accessibleName(), points)); });
}

void AccessibilityObserver::describe(Board* board)
{
    boards_[board] = false;
    board->setAccessibleDescription(boardDescription(board->litPoints()));
}

void AccessibilityObserver::describeSoon(Board* board)
{
    // A whole pattern drawn at once changes the description once, not once a
    // point: a flood of events makes a screen reader drop what comes with it.
    bool& waiting = boards_[board];
    if (waiting)
        return;
    waiting = true;
    QMetaObject::invokeMethod(board, [this, board] { describe(board); }, Qt::QueuedConnection);
}

void AccessibilityObserver::announce(const QString& message)
{
    announcer_.announce(message);
}

bool AccessibilityObserver::eventFilter(QObject* watched, QEvent* event)
{
    // A status label that appears is news; one shown again by the desktop (a
    // window restored) is not.
    if (watched != &window_) {
        if (event->type() == QEvent::Show && !event->spontaneous())
            if (auto* label = qobject_cast<TransparentLabel*>(watched))
                announcer_.shown(*label);
        return QObject::eventFilter(watched, event);
    }
    // A question's board, made while the game runs, is polished on its way
    // to the screen, by when the game has numbered it.
    if (event->type() == QEvent::ChildPolished)
        if (auto* board = qobject_cast<Board*>(static_cast<QChildEvent*>(event)->child()))
            watchBoard(board);
    // A message shown before the window first appeared went out while no
    // screen reader was listening to the window: it is told again once the
    // window is active.
    if (event->type() == QEvent::ActivationChange && window_.isActiveWindow() && !wasActive_) {
        wasActive_ = true;
        announcer_.retell();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quorvel
