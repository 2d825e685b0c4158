// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/accessibility/LabelAccessible.h"

#include "ui/accessibility/AccessibleNames.h"
#include "ui/accessibility/SpokenControls.h"
#include "ui/accessibility/TextPlaces.h"
#include "ui/widgets/TransparentLabel.h"

namespace quorvel {

LabelAccessible::LabelAccessible(TransparentLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

QAccessible::Role LabelAccessible::role() const
{
    return label()->announces() ? QAccessible::Notification : QAccessible::StaticText;
}

TransparentLabel* LabelAccessible::label() const
{
    return static_cast<TransparentLabel*>(widget());
}

QString LabelAccessible::shown() const
{
    return spokenText(label()->text());
}

bool LabelAccessible::carriesAnotherLabel() const
{
    const auto self = controlOf(widget());
    return self && spokenAfter(*self);
}

void* LabelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface && carriesAnotherLabel())
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LabelAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    const auto self = controlOf(widget());
    if (const auto first = self ? spokenAfter(*self) : std::nullopt)
        if (const auto* other = dynamic_cast<const TransparentLabel*>(controlWidget(*widget()->window(), *first)))
            return spokenText(other->text()) + shown();
    return shown();
}

Relations LabelAccessible::relations(QAccessible::Relation match) const
{
    Relations relations = QAccessibleWidget::relations(match);
    addLabelRelations(relations, widget(), match);
    return relations;
}

QString LabelAccessible::text(int start, int end) const
{
    return shown().mid(start, end - start);
}

int LabelAccessible::characterCount() const
{
    return static_cast<int>(shown().size());
}

QRect LabelAccessible::characterRect(int offset) const
{
    const Qt::Alignment alignment = label()->align() == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    return characterOnScreen(*widget(), widget()->rect(), alignment, shown(), offset);
}

QString LabelAccessible::attributes(int offset, int* start, int* end) const
{
    plainTextRun(offset, characterCount(), start, end);
    return {};
}

}  // namespace quorvel
