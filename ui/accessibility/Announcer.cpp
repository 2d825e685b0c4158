// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// Qt 6.8 and later: every message is an announcement, which a screen reader
// speaks and shows on a braille display as the message it is.

#include "ui/accessibility/Announcer.h"

#include "ui/accessibility/AccessibleNames.h"
#include "ui/widgets/TransparentLabel.h"

#include <QAccessible>
#include <QWidget>

namespace quorvel {

namespace {

// Polite: each message follows what the player did or watched, and cutting
// off the speech before it (the button just pressed, the points before
// "观察时间到") would lose more than it gains.
void announceFrom(QObject* source, const QString& message)
{
    QAccessibleAnnouncementEvent event(source, message);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

Announcer::Announcer(QWidget& window) : window_(window) {}

void Announcer::announce(const QString& message)
{
    announceFrom(&window_, message);
}

// From the window, not the label: a label that appears is told before Qt
// reports it showing, and a control that appears gets a new accessible object
// then (AccessibleUpdates.cpp), so a screen reader asking after the label's
// old one would find nothing.
void Announcer::tell(TransparentLabel& label)
{
    if (announces(&label) && label.isVisible() && !label.text().isEmpty())
        announceFrom(&window_, spokenMessage(label));
}

void Announcer::shown(TransparentLabel& label)
{
    tell(label);
}

void Announcer::retell()
{
    for (QObject* child : window_.children())
        if (auto* label = qobject_cast<TransparentLabel*>(child))
            tell(*label);
}

}  // namespace quorvel
