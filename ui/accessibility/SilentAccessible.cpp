// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/accessibility/SilentAccessible.h"

namespace quorvel {

SilentAccessible::SilentAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}

QAccessible::State SilentAccessible::state() const
{
    QAccessible::State state;
    state.invisible = true;
    state.offscreen = true;
    return state;
}

// A view names the row it selects as its child in the event it sends, and Qt
// looks that child up (warning where there is none) before any filter of
// events can drop it: the control stands for its parts.
QAccessibleInterface* SilentAccessible::child(int) const
{
    return const_cast<SilentAccessible*>(this);
}

}  // namespace quorvel
