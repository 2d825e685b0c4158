// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/accessibility/LabelAccessible.h"

#include "ui/accessibility/SpokenControls.h"
#include "ui/widgets/TransparentLabel.h"

namespace quorvel {

LabelAccessible::LabelAccessible(TransparentLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

TransparentLabel* LabelAccessible::label() const
{
    return static_cast<TransparentLabel*>(widget());
}

QString LabelAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    const auto self = controlOf(widget());
    if (self && spokenBefore(*self))
        return {};  // the control whose name starts with this text says it
    return spokenMessage(*label());
}

Relations LabelAccessible::relations(QAccessible::Relation match) const
{
    // Qt tells the buddy of its label; the label of its buddy only where the
    // label's interface is Qt's own.
    Relations relations = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Labelled) && label()->buddy())
        if (QAccessibleInterface* buddy = QAccessible::queryAccessibleInterface(label()->buddy()))
            relations.append({buddy, QAccessible::Labelled});
    return relations;
}

}  // namespace quorvel
