// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/accessibility/LabelAccessible.h"

#include "ui/accessibility/AccessibleNames.h"
#include "ui/accessibility/SpokenControls.h"
#include "ui/widgets/TransparentLabel.h"

#include <QPointer>
#include <QWidget>

namespace quorvel {

namespace {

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
        if (t != QAccessible::Name || !parent())
            return {};
        return static_cast<const LabelAccessible*>(parent())->message();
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

}  // namespace

LabelAccessible::LabelAccessible(TransparentLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

LabelAccessible::~LabelAccessible()
{
    if (message_)
        QAccessible::deleteAccessibleInterface(message_);
}

TransparentLabel* LabelAccessible::label() const
{
    return static_cast<TransparentLabel*>(widget());
}

bool LabelAccessible::announces() const
{
    return quorvel::announces(widget());
}

QAccessible::Role LabelAccessible::role() const
{
    return announces() ? QAccessible::Notification : QAccessible::StaticText;
}

QAccessible::State LabelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (widget()->size().isEmpty()) {
        state.invisible = true;
        state.offscreen = true;
    }
    return state;
}

QString LabelAccessible::message() const
{
    const QString own = spokenText(label()->text());
    const auto self = controlOf(widget());
    if (const auto first = self ? spokenAfter(*self) : std::nullopt)
        if (const auto* other = qobject_cast<const TransparentLabel*>(controlWidget(*widget()->window(), *first)))
            return spokenText(other->text()) + own;
    return own;
}

QString LabelAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    if (announces())
        return {};  // the message inside says it
    const auto self = controlOf(widget());
    if (self && spokenBefore(*self))
        return {};  // the control whose name starts with this text says it
    return message();
}

Relations LabelAccessible::relations(QAccessible::Relation match) const
{
    Relations relations = QAccessibleWidget::relations(match);
    addLabelRelations(relations, widget(), match);
    return relations;
}

QAccessibleInterface* LabelAccessible::messageInterface() const
{
    if (!announces())
        return nullptr;
    if (!message_)
        message_ = QAccessible::registerAccessibleInterface(new MessageAccessible(label()));
    return QAccessible::accessibleInterface(message_);
}

int LabelAccessible::childCount() const
{
    return announces() ? 1 : 0;
}

QAccessibleInterface* LabelAccessible::child(int index) const
{
    return index == 0 ? messageInterface() : nullptr;
}

int LabelAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child && message_ && child == QAccessible::accessibleInterface(message_) ? 0 : -1;
}

QAccessibleInterface* LabelAccessible::childAt(int x, int y) const
{
    QAccessibleInterface* message = messageInterface();
    return message && message->rect().contains(x, y) ? message : nullptr;
}

}  // namespace quorvel
