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
#include <QWidget>

namespace quorvel {

namespace {

// Marks a board whose signals are connected, and one whose description waits
// for the next turn of the event loop.
constexpr char watchedProperty[] = "quorvel-watched";
constexpr char describingProperty[] = "quorvel-describing";

const TransparentLabel* labelBeside(const QWidget& window, Control control)
{
    const auto label = labelledBy(control);
    return label ? qobject_cast<const TransparentLabel*>(controlWidget(window, *label)) : nullptr;
}

void describe(Board* board)
{
    board->setProperty(describingProperty, false);
    board->setAccessibleDescription(boardDescription(board->litPoints()));
}

}  // namespace

AccessibilityObserver::AccessibilityObserver(QWidget& window) : QObject(&window), window_(window)
{
    setObjectName(QStringLiteral("accessibility"));
    announcer_ = new TransparentLabel(&window, LabelMode::SingleLine, Align::Left);
    announcer_->setObjectName(QStringLiteral("announcer"));
    announcer_->setGeometry(0, 0, 0, 0);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt tells its messages as announcements: the label only keeps the last.
    announcer_->hide();
#else
    setAnnounces(announcer_, true);
#endif
    nameControls();
    window.installEventFilter(this);
}

void AccessibilityObserver::nameControls()
{
    window_.setAccessibleName(window_.windowTitle());
    for (QObject* child : window_.children()) {
        if (auto* label = qobject_cast<TransparentLabel*>(child)) {
            watchLabel(label);
            if (const auto control = controlOf(label))
                setAnnounces(label, isStatusText(*control));
            continue;  // a label says its own text
        }
        const auto control = controlOf(child);
        if (!control || !child->isWidgetType())
            continue;
        auto* widget = static_cast<QWidget*>(child);
        if (hiddenFromAssistiveTechnology(*control))
            continue;
        // A labelled control says its label's text, a button its caption.
        if (const char* description = accessibleDescription(*control))
            widget->setAccessibleName(QString::fromUtf8(description));
        else if (const TransparentLabel* label = labelBeside(window_, *control))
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
    connect(label, &TransparentLabel::textChanged, this, [this, label] {
        // The text is the label's accessible name.
        QAccessibleEvent renamed(label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        // Screen readers present a notification when it starts showing, not
        // when its name changes; a new text is a new message, so it shows anew.
        tellShown(label);
    });
    connect(label, &TransparentLabel::shownAgain, this, [this, label] { tellShown(label); });
}

void AccessibilityObserver::tellShown(TransparentLabel* label)
{
    if (announces(label) && label->isVisible() && !label->text().isEmpty()) {
        QAccessibleEvent shown(label, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

void AccessibilityObserver::watchBoard(Board* board)
{
    if (board->property(watchedProperty).toBool())
        return;
    board->setProperty(watchedProperty, true);
    // A question's board is named and described before it first shows.
    if (board->number() > 0)
        board->setAccessibleName(questionBoardName(board->number()));
    describe(board);
    connect(board, &Board::litPointsChanged, this, [this, board] { describeSoon(board); });
    connect(board, &Board::played, this,
            [this, board](const QList<int>& points) { announce(playedMessage(board->accessibleName(), points)); });
}

void AccessibilityObserver::describeSoon(Board* board)
{
    // A whole pattern drawn at once changes the description once, not once a
    // point: a flood of events makes a screen reader drop what comes with it.
    if (board->property(describingProperty).toBool())
        return;
    board->setProperty(describingProperty, true);
    QMetaObject::invokeMethod(board, [board] { describe(board); }, Qt::QueuedConnection);
}

void AccessibilityObserver::announce(const QString& message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // An announcement, which a screen reader speaks and shows on the braille
    // display as the message it is, without calling it a notification first.
    announcer_->setText(message);
    QAccessibleAnnouncementEvent event(&window_, message);
    QAccessible::updateAccessibility(&event);
#else
    if (announcer_->text() == message)
        tellShown(announcer_);
    else
        announcer_->setText(message);
#endif
}

bool AccessibilityObserver::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_)
        return QObject::eventFilter(watched, event);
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
        for (QObject* child : window_.children())
            if (auto* label = qobject_cast<TransparentLabel*>(child))
                tellShown(label);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quorvel
