// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/accessibility/AccessibilityObserver.h"

#include "ui/accessibility/AccessibleNames.h"
#include "ui/accessibility/SpokenControls.h"
#include "ui/widgets/DropDownList.h"
#include "ui/widgets/TransparentLabel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QEvent>
#include <QWidget>

namespace quorvel {

namespace {

const TransparentLabel* labelBeside(const QWidget& window, Control control)
{
    const auto label = labelledBy(control);
    return label ? dynamic_cast<const TransparentLabel*>(controlWidget(window, *label)) : nullptr;
}

}  // namespace

AccessibilityObserver::AccessibilityObserver(QWidget& window) : QObject(&window), window_(window)
{
    setObjectName(QStringLiteral("accessibility"));
    announcer_ = new TransparentLabel(&window, LabelMode::SingleLine, Align::Left);
    announcer_->setObjectName(QStringLiteral("announcer"));
    announcer_->setGeometry(0, 0, 0, 0);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt tells its messages as announcements: the label only keeps the last.
    announcer_->hide();
#else
    announcer_->setAnnounces(true);
#endif
    nameControls();
    window.installEventFilter(this);
}

void AccessibilityObserver::nameControls()
{
    window_.setAccessibleName(window_.windowTitle());
    for (QObject* child : window_.children()) {
        const auto control = controlOf(child);
        if (!control || !child->isWidgetType())
            continue;
        auto* widget = static_cast<QWidget*>(child);
        if (auto* label = dynamic_cast<TransparentLabel*>(widget)) {
            label->setAnnounces(isStatusText(*control));
            continue;  // a label says its own text
        }
        if (hiddenFromAssistiveTechnology(*control))
            continue;
        // A labelled control says its label's text, a button its caption.
        if (const char* description = accessibleDescription(*control))
            widget->setAccessibleName(QString::fromUtf8(description));
        else if (const TransparentLabel* label = labelBeside(window_, *control))
            widget->setAccessibleName(nameFromLabel(label->text()));
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            widget->setAccessibleName(button->text());  // as it is: no "&" taken away
        if (const char* purpose = spokenPurpose(*control))
            widget->setAccessibleDescription(QString::fromUtf8(purpose));
        if (auto* list = dynamic_cast<DropDownList*>(widget))
            list->onKeyboardStep = [this](const QString& shown) { announce(shown); };
    }
}

void AccessibilityObserver::announce(const QString& message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // An announcement, which a screen reader speaks and shows on the braille
    // display as the message it is, without calling it a notification first.
    announcer_->setText(message);
    QAccessibleAnnouncementEvent event(&window_, message);
    QAccessible::updateAccessibility(&event);
#else
    if (announcer_->text() == message)
        announcer_->announce();
    else
        announcer_->setText(message);
#endif
}

bool AccessibilityObserver::eventFilter(QObject* watched, QEvent* event)
{
    // A message shown before the window first appeared went out while no
    // screen reader was listening to the window: it is told again once the
    // window is active.
    if (watched == &window_ && event->type() == QEvent::ActivationChange && window_.isActiveWindow() &&
        !wasActive_) {
        wasActive_ = true;
        for (QObject* child : window_.children())
            if (auto* label = dynamic_cast<TransparentLabel*>(child))
                label->announce();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quorvel
