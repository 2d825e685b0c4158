// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include <QAccessibleWidget>

namespace quorvel {

class DropDownList;

// Qt's own combo box interface names the box by its current item on this
// platform. This one keeps the name and the label relation every widget has
// (its label is a QLabel buddy), and gives the shown item as its value and
// its text, which is where a screen reader reads what a closed box shows.
// It has no value interface: Qt then reports a change of item the way a
// screen reader expects of a combo box (which, with no selection interface
// on this bridge, it does not speak; the observer announces a keyboard step).
class DropDownAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DropDownAccessible(DropDownList* list);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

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
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override;

private:
    DropDownList* list() const;
    QString shown() const;
};

}  // namespace quorvel
