// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// What reaches the platform's accessibility bridge, caught where the bridge
// would take it: a handler installed behind the game's filter of events, the
// way Qt's own accessibility tests catch them. One recorder at a time.

#include <QAccessible>
#include <QString>
#include <QStringList>
#include <vector>

namespace quorvel::test {

class AccessibleEvents {
public:
    struct Event {
        QAccessible::Event type;
        QObject* object;  // nullptr for an object without a widget (a message)
        QAccessible::Role role;
        QString name;  // read when the event was sent
    };

    AccessibleEvents();
    ~AccessibleEvents();
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    const std::vector<Event>& events() const { return events_; }
    // The messages a screen reader is told as news, in order: each
    // announcement, or each notification that shows, by the words inside it.
    const QStringList& told() const { return told_; }
    void clear();

private:
    static void record(QAccessibleEvent* event);

    std::vector<Event> events_;
    QStringList told_;
};

}  // namespace quorvel::test
