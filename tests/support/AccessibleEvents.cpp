// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "tests/support/AccessibleEvents.h"

#include "ui/accessibility/AccessibleUpdates.h"

#include <cassert>

namespace quorvel::test {

namespace {
// record is static so that Qt can take it as a plain handler function, and it reaches the one live
// recorder through this pointer.
AccessibleEvents* recorder = nullptr;
}  // namespace

AccessibleEvents::AccessibleEvents()
{
    assert(!recorder);
    recorder = this;
    // The game's filter passes on to the handler it finds installed.
    QAccessible::installUpdateHandler(record);
    installAccessibleUpdateFilter();
}

AccessibleEvents::~AccessibleEvents()
{
    // The handler is removed before the filter is installed again, so the filter no longer passes
    // events on to record. The pointer is cleared last.
    QAccessible::installUpdateHandler(nullptr);
    installAccessibleUpdateFilter();
    recorder = nullptr;
}

void AccessibleEvents::clear()
{
    events_.clear();
    told_.clear();
}

void AccessibleEvents::record(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    // Events without an interface, and events arriving while no recorder is live, are dropped.
    if (!recorder || !iface)
        return;
    recorder->events_.push_back({event->type(), event->object(), iface->role(), iface->text(QAccessible::Name)});
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The announcement event type exists only from Qt 6.8.
    if (event->type() == QAccessible::Announcement)
        recorder->told_ << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
    // A notification with exactly one child counts as told when it shows, and what is told is that
    // child's name.
    if (event->type() == QAccessible::ObjectShow && iface->role() == QAccessible::Notification &&
        iface->childCount() == 1)
        recorder->told_ << iface->child(0)->text(QAccessible::Name);
}

}  // namespace quorvel::test
