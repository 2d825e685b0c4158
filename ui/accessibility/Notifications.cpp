// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// Qt before 6.8: news is a notification that shows, and messages no control
// shows go through a label of the window's own. Leaves with Debian 12.

#include "ui/accessibility/Notifications.h"

#include "ui/accessibility/Announcer.h"
#include "ui/widgets/TransparentLabel.h"

#include <QPointer>
#include <QWidget>

namespace quorvel {

namespace {

// The window's own notification: nothing to paint, no size.
class AnnouncerLabel : public TransparentLabel {
public:
    using TransparentLabel::TransparentLabel;
};

// The message inside a notification: static text with the notification's
// place and visibility, no relations (a screen reader takes a label with
// relations for the name of a control) and no children of its own.
class MessageAccessible : public QAccessibleInterface {
public:
    explicit MessageAccessible(TransparentLabel* label) : label_(label) {}

    bool isValid() const override { return label_ && parent(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return label_ ? QAccessible::queryAccessibleInterface(label_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && label_ ? spokenMessage(*label_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return parent() ? parent()->rect() : QRect(); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!label_ || !label_->isVisible()) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }

private:
    QPointer<TransparentLabel> label_;
};

bool hasNews(const TransparentLabel& label)
{
    return announces(&label) && label.isVisible() && !label.text().isEmpty();
}

}  // namespace

NotificationAccessible::NotificationAccessible(TransparentLabel* label) : LabelAccessible(label) {}

NotificationAccessible::~NotificationAccessible()
{
    if (message_)
        QAccessible::deleteAccessibleInterface(message_);
}

QAccessible::Role NotificationAccessible::role() const
{
    return announces(widget()) ? QAccessible::Notification : LabelAccessible::role();
}

QAccessible::State NotificationAccessible::state() const
{
    QAccessible::State state = LabelAccessible::state();
    if (widget()->size().isEmpty()) {
        state.invisible = true;
        state.offscreen = true;
    }
    return state;
}

QString NotificationAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && announces(widget()))
        return {};  // the message inside says it
    return LabelAccessible::text(t);
}

int NotificationAccessible::childCount() const
{
    return announces(widget()) ? 1 : 0;
}

QAccessibleInterface* NotificationAccessible::messageInterface() const
{
    if (!announces(widget()))
        return nullptr;
    if (!message_)
        message_ = QAccessible::registerAccessibleInterface(new MessageAccessible(label()));
    return QAccessible::accessibleInterface(message_);
}

QAccessibleInterface* NotificationAccessible::child(int index) const
{
    return index == 0 ? messageInterface() : nullptr;
}

int NotificationAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child && message_ && child == QAccessible::accessibleInterface(message_) ? 0 : -1;
}

QAccessibleInterface* NotificationAccessible::childAt(int x, int y) const
{
    QAccessibleInterface* message = messageInterface();
    return message && message->rect().contains(x, y) ? message : nullptr;
}

bool isAnnouncer(const QObject* label)
{
    return dynamic_cast<const AnnouncerLabel*>(label) != nullptr;
}

QAccessibleInterface* messageOf(QObject* object)
{
    auto* notification = dynamic_cast<NotificationAccessible*>(QAccessible::queryAccessibleInterface(object));
    return notification ? notification->messageInterface() : nullptr;
}

Announcer::Announcer(QWidget& window)
    : window_(window), label_(new AnnouncerLabel(&window, LabelMode::SingleLine, Align::Left))
{
    label_->setGeometry(0, 0, 0, 0);
}

// A new text shows anew through the label's textChanged; the same text again
// is shown again here.
void Announcer::announce(const QString& message)
{
    if (label_->text() == message)
        tell(*label_);
    else
        label_->setText(message);
}

// Screen readers present a notification when it starts showing, not when its
// name changes.
void Announcer::tell(TransparentLabel& label)
{
    if (hasNews(label)) {
        QAccessibleEvent shown(&label, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

// Qt tells of a notification that appears.
void Announcer::shown(TransparentLabel&) {}

void Announcer::retell()
{
    for (QObject* child : window_.children())
        if (auto* label = qobject_cast<TransparentLabel*>(child))
            tell(*label);
}

}  // namespace quorvel
