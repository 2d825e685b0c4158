// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/accessibility/LineEditAccessible.h"

#include "ui/accessibility/TextPlaces.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace quorvel {

LineEditAccessible::LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* LineEditAccessible::edit() const
{
    return static_cast<QLineEdit*>(widget());
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Both text interfaces are this object; other types go to QAccessibleWidget.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    // The value is the whole text the box holds.
    if (t == QAccessible::Value)
        return edit()->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Editable and readOnly are always opposite, while the text stays selectable even when read
    // only.
    state.editable = !edit()->isReadOnly();
    state.readOnly = edit()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString LineEditAccessible::text(int start, int end) const
{
    return edit()->text().mid(start, end - start);
}

int LineEditAccessible::characterCount() const
{
    return static_cast<int>(edit()->text().size());
}

int LineEditAccessible::cursorPosition() const
{
    return edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    edit()->setCursorPosition(position);
}

void LineEditAccessible::selection(int index, int* start, int* end) const
{
    *start = *end = 0;
    // A QLineEdit has at most one selection, so only index 0 can report one; otherwise both ends
    // stay 0.
    if (index == 0 && edit()->hasSelectedText()) {
        *start = edit()->selectionStart();
        *end = edit()->selectionEnd();
    }
}

int LineEditAccessible::selectionCount() const
{
    return edit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int start, int end)
{
    setSelection(0, start, end);
}

void LineEditAccessible::removeSelection(int index)
{
    if (index == 0)
        edit()->deselect();
}

void LineEditAccessible::setSelection(int index, int start, int end)
{
    // QLineEdit takes a start and a length: start 1, end 3 selects two characters.
    if (index == 0)
        edit()->setSelection(start, end - start);
}

QRect LineEditAccessible::characterRect(int offset) const
{
    QStyleOptionFrame option;
    option.initFrom(edit());
    // Character boxes are measured inside the style's contents rectangle with the box's own
    // alignment.
    const QRect inner = edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
    return characterOnScreen(*edit(), inner, edit()->alignment(), edit()->text(), offset);
}

// The character under the point, not the nearest place between two.
int LineEditAccessible::offsetAtPoint(const QPoint& point) const
{
    // A linear scan that recomputes each character's rectangle; a point between or outside
    // characters gives -1.
    for (int offset = 0; offset < characterCount(); ++offset)
        if (characterRect(offset).contains(point))
            return offset;
    return -1;
}

void LineEditAccessible::scrollToSubstring(int start, int)
{
    // Only the start is used: the caret moves there and the end is ignored.
    edit()->setCursorPosition(start);
}

QString LineEditAccessible::attributes(int offset, int* start, int* end) const
{
    // Run bounds come from plainTextRun over the whole text; the empty string means no attributes.
    plainTextRun(offset, characterCount(), start, end);
    return {};
}

// Edits from an assistive technology go through the box as typing does, so
// its validator and maximum length hold.
void LineEditAccessible::deleteText(int start, int end)
{
    replaceText(start, end, QString());
}

void LineEditAccessible::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void LineEditAccessible::replaceText(int start, int end, const QString& text)
{
    // Selecting first makes del remove the range and insert write at its start: with text 123,
    // replaceText(1, 2, "9") leaves 13 after del and 193 after insert.
    edit()->setSelection(start, end - start);
    // QLineEdit::del with nothing selected deletes the character after the caret, so an empty
    // range skips it.
    if (end > start)
        edit()->del();
    edit()->insert(text);
}

}  // namespace quorvel
