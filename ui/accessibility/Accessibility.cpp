// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/accessibility/Accessibility.h"

#include "ui/accessibility/AccessibleNames.h"
#include "ui/accessibility/AccessibleUpdates.h"
#include "ui/accessibility/LabelAccessible.h"
#include "ui/accessibility/LineEditAccessible.h"
#include "ui/accessibility/SpokenControls.h"
#include "ui/accessibility/TextPlaces.h"
#include "ui/widgets/Board.h"
#include "ui/widgets/DropDownList.h"
#include "ui/widgets/TransparentLabel.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace quorvel {

namespace {

// Qt's own combo box interface names the box by its current item on this
// platform and expects a QLabel buddy for the rest; the game's labels are
// its own, so the box says its name and its label itself. Its shown item is
// its text, which is where a screen reader reads what a closed box shows.
// It has no value interface: Qt then reports a change of item the way a
// screen reader expects of a combo box (which, with no selection interface
// on this bridge, it does not speak; the observer announces a keyboard step).
class DropDownAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DropDownAccessible(DropDownList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return list()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == list()->view() ? 0 : -1;
    }
    Relations relations(QAccessible::Relation match) const override
    {
        Relations relations = QAccessibleWidget::relations(match);
        addLabelRelations(relations, widget(), match);
        return relations;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            list()->showPopup();
    }

    // Text: the shown item, read only, no caret and no selection.
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // Where each character of the shown item sits, in screen coordinates: a
    // screen reader's review of the window places and reads text by it.
    QRect characterRect(int offset) const override
    {
        QStyleOptionComboBox option;
        option.initFrom(list());
        const QRect field =
            list()->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list());
        return characterOnScreen(*list(), field, Qt::AlignLeft, shown(), offset);
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        plainTextRun(offset, characterCount(), start, end);
        return {};
    }

private:
    DropDownList* list() const { return static_cast<DropDownList*>(widget()); }
    QString shown() const { return list()->currentText(); }
};

// Stands in for a control that must give nothing away: no name, no text, no
// children, never showing.
class SilentAccessible : public QAccessibleWidget {
public:
    explicit SilentAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        state.offscreen = true;
        return state;
    }
    int childCount() const override { return 0; }
    // A view names the row it selects as its child in the event it sends,
    // and Qt looks that child up (warning where there is none) before any
    // filter of events can drop it: the control stands for its parts.
    QAccessibleInterface* child(int) const override { return const_cast<SilentAccessible*>(this); }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QStringList actionNames() const override { return {}; }
};

QAccessibleInterface* gameWidgetFactory(const QString& className, QObject* object)
{
    if (auto* label = qobject_cast<TransparentLabel*>(object))
        return new LabelAccessible(label);
    // A board is a picture: its name says which board, its description what
    // it shows.
    if (auto* board = qobject_cast<Board*>(object))
        return new QAccessibleWidget(board, QAccessible::Graphic);
    // The game's window derives straight from QWidget, which Qt would take
    // for a client area. Qt asks for the most derived class first.
    if (className == QLatin1String("quorvel::MainWindow") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (auto* list = qobject_cast<DropDownList*>(object))
        return new DropDownAccessible(list);
    if (object && object->isWidgetType())
        if (const auto control = controlOf(object); control && hiddenFromAssistiveTechnology(*control))
            return new SilentAccessible(static_cast<QWidget*>(object));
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
