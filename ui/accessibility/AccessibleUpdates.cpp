// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/accessibility/AccessibleUpdates.h"

#include "ui/accessibility/AccessibleNames.h"
#include "ui/accessibility/SpokenControls.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "ui/accessibility/Notifications.h"
#endif

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace quorvel {

namespace {

// No public API lets an application drop or reshape what its widgets tell the
// platform's bridge: QAccessible::installUpdateHandler, Qt's own hook for its
// accessibility tests, is the one way in, and this file its one user.

// The handler installed before this filter; none means Qt's platform bridge.
QAccessible::UpdateHandler next = nullptr;
// The object the bridge was last told has the focus.
QPointer<QObject> focusTold;
// The controls the bridge has been told are showing, until each hides.
std::vector<QPointer<QObject>> shownToBridge;

bool toldShowing(const QObject* object)
{
    std::erase_if(shownToBridge, [](const QPointer<QObject>& p) { return p.isNull(); });
    return std::find(shownToBridge.begin(), shownToBridge.end(), object) != shownToBridge.end();
}

void filter(QAccessibleEvent* event);

void forward(QAccessibleEvent* event)
{
    if (next) {
        next(event);
        return;
    }
    // Qt reaches its bridge only from updateAccessibility with no handler
    // installed. The bridge sends its signals synchronously and does not
    // come back here.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filter);
}

// Events of a control that gives nothing away, or of the widgets inside it
// (a view's viewport and headers), reach nobody.
bool silenced(const QObject* object)
{
    for (; object && object->isWidgetType(); object = object->parent()) {
        if (const auto control = controlOf(object))
            return hiddenFromAssistiveTechnology(*control);
        if (static_cast<const QWidget*>(object)->isWindow())
            break;
    }
    return false;
}

// A client of the bridge caches an object's states, and when a widget
// appears Qt tells it that the widget is showing but never that it is
// visible: a control first seen hidden stays invisible to a screen reader's
// review of the window. A control that appears gets a new accessible object
// instead, whose states the client reads afresh. Its parent's children are
// asked of Qt each time (Qt caches none on the client), so they lead to the
// new object without a word; telling the client of a removed and an added
// child would also make it handle those at once, ahead of announcements
// already on their way.
void renew(QWidget* widget)
{
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

void filter(QAccessibleEvent* event)
{
    QObject* object = event->object();
    if (silenced(object))
        return;
    auto* widget = qobject_cast<QWidget*>(object);
    switch (event->type()) {
    case QAccessible::Focus:
        focusTold = object;
        break;
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextCaretMoved:
        // A line edit selects its text on the way in and drops the selection
        // on the way out, before the bridge hears of the focus: a screen
        // reader would speak the selection of a control that is not its
        // focus, then again with the focus.
        if (widget && (!widget->hasFocus() || object != focusTold))
            return;
        break;
    case QAccessible::ObjectShow:
        // A label that announces shows again with each new message; only a
        // control that was hidden is renewed.
        if (widget && !widget->isWindow() && controlOf(widget) && !toldShowing(widget)) {
            renew(widget);
            shownToBridge.emplace_back(widget);
        }
        break;
    case QAccessible::ObjectHide:
        std::erase(shownToBridge, object);
        break;
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
        // A hidden widget's name and description are read afresh when it
        // appears, as a new object: telling of them now names an object that
        // will be gone by then (a new board is named and described before it
        // shows, a message is written before its label shows), and Orca 48
        // asks after it again and again.
        if (widget && !widget->isVisible())
            return;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        // A notification's words are the message inside it, which has no
        // object of its own to report the change.
        if (event->type() == QAccessible::NameChanged)
            if (QAccessibleInterface* message = messageOf(object)) {
                QAccessibleEvent renamed(message, QAccessible::NameChanged);
                forward(&renamed);
                return;
            }
#endif
        break;
    default:
        break;
    }
    forward(event);
}

}  // namespace

void installAccessibleUpdateFilter()
{
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(filter);
    if (previous != filter)  // installed once more: keep the one it passes on to
        next = previous;
}

}  // namespace quorvel
