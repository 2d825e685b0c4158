// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/accessibility/Accessibility.h"

#include "ui/accessibility/AccessibleNames.h"
#include "ui/accessibility/AccessibleUpdates.h"
#include "ui/accessibility/DropDownAccessible.h"
#include "ui/accessibility/LabelAccessible.h"
#include "ui/accessibility/LineEditAccessible.h"
#include "ui/accessibility/SilentAccessible.h"
#include "ui/accessibility/SpokenControls.h"
#include "ui/widgets/Board.h"
#include "ui/widgets/DropDownList.h"
#include "ui/widgets/TransparentLabel.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "ui/accessibility/Notifications.h"
#endif

#include <QLineEdit>

namespace quorvel {

namespace {

// A window whose class derives straight from QWidget, which Qt would take for
// a client area.
bool isPlainWindow(const QObject* object)
{
    return object->isWidgetType() && static_cast<const QWidget*>(object)->isWindow() &&
           object->metaObject()->superClass() == &QWidget::staticMetaObject;
}

QAccessibleInterface* gameWidgetFactory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (auto* label = qobject_cast<TransparentLabel*>(object)) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        return new NotificationAccessible(label);
#else
        return new LabelAccessible(label);
#endif
    }
    // A board is a picture: its name says which board, its description what
    // it shows.
    if (auto* board = qobject_cast<Board*>(object))
        return new QAccessibleWidget(board, QAccessible::Graphic);
    if (isPlainWindow(object))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (auto* list = qobject_cast<DropDownList*>(object))
        return new DropDownAccessible(list);
    if (const auto control = controlOf(object); control && hiddenFromAssistiveTechnology(*control))
        return new SilentAccessible(widget);
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return new LineEditAccessible(edit);
    return nullptr;
}

}  // namespace

void installAccessibility()
{
    // Factories installed later are asked first, so these win over Qt's own.
    QAccessible::installFactory(gameWidgetFactory);
    installAccessibleUpdateFilter();
}

}  // namespace quorvel
