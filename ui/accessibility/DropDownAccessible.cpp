// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/accessibility/DropDownAccessible.h"

#include "ui/accessibility/TextPlaces.h"
#include "ui/widgets/DropDownList.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace quorvel {

DropDownAccessible::DropDownAccessible(DropDownList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

DropDownList* DropDownAccessible::list() const
{
    // The cast holds because the constructor only accepts a DropDownList as the widget.
    return static_cast<DropDownList*>(widget());
}

QString DropDownAccessible::shown() const
{
    return list()->currentText();
}

void* DropDownAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The text interface lets a screen reader read the closed box's item; every other type is left
    // to QAccessibleWidget.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString DropDownAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return shown();
    return QAccessibleWidget::text(t);
}

QAccessible::State DropDownAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    // Expanded follows whether the popup view shows; collapsed is always its opposite.
    state.expanded = list()->view()->isVisible();
    state.collapsed = !state.expanded;
    return state;
}

QAccessibleInterface* DropDownAccessible::child(int index) const
{
    // The popup view is the one child, matching childCount's 1; any other index gives nullptr.
    return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
}

int DropDownAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // A child is matched by the object it stands for, so any interface for the view counts as
    // index 0.
    return child && child->object() == list()->view() ? 0 : -1;
}

QStringList DropDownAccessible::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

void DropDownAccessible::doAction(const QString& action)
{
    if (action == showMenuAction() || action == pressAction())
        list()->showPopup();
}

// Where each character of the shown item sits, in screen coordinates: a
// screen reader's review of the window places and reads text by it.
QRect DropDownAccessible::characterRect(int offset) const
{
    QStyleOptionComboBox option;
    option.initFrom(list());
    // The text sits in the style's edit field, left aligned, so characters are measured inside
    // that rectangle.
    const QRect field =
        list()->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list());
    return characterOnScreen(*list(), field, Qt::AlignLeft, shown(), offset);
}

QString DropDownAccessible::attributes(int offset, int* start, int* end) const
{
    // The run bounds come from plainTextRun over the shown item's length, and the empty string
    // gives the run no attributes.
    plainTextRun(offset, characterCount(), start, end);
    return {};
}

}  // namespace quorvel
