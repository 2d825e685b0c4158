// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "game/Toolkit.h"

#include "ui/clock/Clock.h"
#include "ui/pictures/BuiltInPictures.h"
#include "ui/pictures/Picture.h"
#include "ui/toolkit/ToolkitContext.h"
#include "ui/widgets/Board.h"
#include "ui/widgets/TransparentLabel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

namespace quorvel::tk {

namespace {

// The context while its window is open; nullptr once it is closed, so that
// every operation below falls through to doing nothing.
ToolkitContext* live()
{
    // Only the current context whose window is still live counts; after closing, every tk
    // operation below gets nullptr.
    ToolkitContext* context = ToolkitContext::current();
    return context && context->live() ? context : nullptr;
}

QWidget* widgetOf(Control control)
{
    // Null when the window is closed or the control has no widget. Since qobject_cast of nullptr
    // is nullptr, callers fall through to doing nothing.
    ToolkitContext* context = live();
    return context ? context->widget(control) : nullptr;
}

QTreeWidget* table()
{
    // The control Control::超级列表框1, if it is a QTreeWidget; otherwise nullptr, and every table
    // operation does nothing.
    return qobject_cast<QTreeWidget*>(widgetOf(Control::超级列表框1));
}

Board* boardOf(BoardHandle handle)
{
    ToolkitContext* context = live();
    if (!context)
        return nullptr;
    // An unknown handle, such as a destroyed copy, is reported through noteStrayBoardUse. A closed
    // window is not reported.
    Board* board = context->board(handle);
    if (!board)
        context->noteStrayBoardUse();
    return board;
}

QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void show(Control control)
{
    QWidget* w = widgetOf(control);
    if (!w)
        return;
    // showAgain runs only for a label that is already shown; a hidden label is simply shown.
    if (auto* label = qobject_cast<TransparentLabel*>(w); label && !w->isHidden())
        label->showAgain();
    w->show();
}

void hide(Control control)
{
    if (QWidget* w = widgetOf(control))
        w->hide();
}

void enable(Control control)
{
    if (QWidget* w = widgetOf(control))
        w->setEnabled(true);
}

void disable(Control control)
{
    if (QWidget* w = widgetOf(control))
        w->setEnabled(false);
}

void focus(Control control)
{
    QWidget* w = widgetOf(control);
    if (!w)
        return;
    // A visible control takes the focus directly.
    if (w->isVisible()) {
        w->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A hidden control cannot hold Qt's focus, but the keyboard must still
    // leave whatever visible control had it (Space must not click the button
    // that started a playback again). With no focus widget, keys go to the
    // window, where Esc still closes and Tab starts again from the top.
    if (QWidget* current = w->window()->focusWidget())
        current->clearFocus();
}

bool isVisible(Control control)
{
    QWidget* w = widgetOf(control);
    // isHidden reads the control's own hidden flag, so a control not hidden itself counts as
    // visible even inside a hidden parent.
    return w && !w->isHidden();
}

std::string text(Control control)
{
    QWidget* w = widgetOf(control);
    // The widget types are tried in this order. A closed window or another widget type gives an
    // empty string; texts come back as UTF-8.
    if (auto* label = qobject_cast<TransparentLabel*>(w))
        return label->text().toStdString();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text().toStdString();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text().toStdString();
    return {};
}

void setText(Control control, std::string_view value)
{
    QWidget* w = widgetOf(control);
    // Only labels, line edits and drop-down lists are set; buttons and other widgets keep their
    // text.
    if (auto* label = qobject_cast<TransparentLabel*>(w))
        label->setText(qs(value));
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(qs(value));
    else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // A drop-down list can only show one of its items.
        const int index = combo->findText(qs(value));
        // A value that is not one of the items leaves the current item unchanged.
        if (index >= 0)
            combo->setCurrentIndex(index);
    }
}

void appendText(Control control, std::string_view value)
{
    // Only line edits take appended text; any other control ignores it.
    if (auto* edit = qobject_cast<QLineEdit*>(widgetOf(control)))
        edit->setText(edit->text() + qs(value));
}

void setTimerPeriod(int ms)
{
    // The context turns negative periods into 0 and ignores a period equal to the current one.
    if (ToolkitContext* context = live())
        context->setTimerPeriod(ms);
}

int timerPeriod()
{
    ToolkitContext* context = live();
    // Returns 0 once the window is closed.
    return context ? context->timerPeriod() : 0;
}

int rowCount()
{
    QTreeWidget* t = table();
    // Returns 0 when there is no table, so loops over rows do nothing.
    return t ? t->topLevelItemCount() : 0;
}

int insertRow(std::string_view column0)
{
    QTreeWidget* t = table();
    if (!t)
        return -1;
    // The new row holds only column 0 until setCell fills the rest. It is appended, so the
    // returned index is the last row; -1 means there is no table.
    auto* item = new QTreeWidgetItem(QStringList{qs(column0)});
    t->addTopLevelItem(item);
    return t->indexOfTopLevelItem(item);
}

void setCell(int row, int column, std::string_view value)
{
    QTreeWidget* t = table();
    // A bad column is ignored here, and a bad row gives a null item, so neither case changes
    // anything.
    if (!t || column < 0 || column >= t->columnCount())
        return;
    if (QTreeWidgetItem* item = t->topLevelItem(row))
        item->setText(column, qs(value));
}

std::string cell(int row, int column)
{
    QTreeWidget* t = table();
    if (!t || column < 0 || column >= t->columnCount())
        return {};
    QTreeWidgetItem* item = t->topLevelItem(row);
    // An out-of-range row or column reads as an empty string.
    return item ? item->text(column).toStdString() : std::string();
}

void deleteAllRows()
{
    if (QTreeWidget* t = table())
        t->clear();
}

int tableCursor()
{
    QTreeWidget* t = table();
    if (!t)
        return -1;
    const QList<QTreeWidgetItem*> selected = t->selectedItems();
    // Returns the first selected row, or -1 when nothing is selected. setTableCursor always leaves
    // at most one row selected.
    return selected.isEmpty() ? -1 : t->indexOfTopLevelItem(selected.front());
}

void setTableCursor(int row)
{
    QTreeWidget* t = table();
    if (!t)
        return;
    // The cursor is the selection alone: the view's current item, its
    // keyboard focus, stays where it is, as nobody works the hidden table.
    if (row == -1) {
        // Row -1 means no cursor, so the selection is cleared.
        t->clearSelection();
        return;
    }
    // ClearAndSelect with Rows leaves exactly this whole row selected. A row that does not exist
    // keeps the old selection.
    if (QTreeWidgetItem* item = t->topLevelItem(row))
        t->selectionModel()->select(t->indexFromItem(item),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

BoardHandle mainBoard()
{
    ToolkitContext* context = live();
    // A default handle after close, which boardOf later treats as unknown.
    return context ? context->mainBoard() : BoardHandle{};
}

BoardHandle copyBoard()
{
    ToolkitContext* context = live();
    return context ? context->copyBoard() : BoardHandle{};
}

void destroyBoard(BoardHandle board)
{
    // The context ignores the main board and unknown handles.
    if (ToolkitContext* context = live())
        context->destroyBoard(board);
}

void moveBoard(BoardHandle board, int left, int top)
{
    if (Board* b = boardOf(board))
        b->placeAt(QPoint(left, top));
}

void showBoard(BoardHandle board)
{
    if (Board* b = boardOf(board))
        b->show();
}

void setKeepDrawing(BoardHandle board, bool keep)
{
    if (Board* b = boardOf(board))
        b->setKeepDrawing(keep);
}

void clearBoard(BoardHandle board)
{
    if (Board* b = boardOf(board))
        b->clear();
}

void drawPicture(BoardHandle board, PictureHandle picture, int left, int top, int width, int height)
{
    // The board and the picture are both looked up, and a missing one means nothing is drawn. A
    // stray board handle is still reported.
    Board* b = boardOf(board);
    ToolkitContext* context = live();
    auto p = context ? context->picture(picture) : nullptr;
    if (b && p)
        b->drawPicture(std::move(p), QRect(left, top, width, height));
}

void writeText(BoardHandle board, int left, int top, std::string_view value)
{
    if (Board* b = boardOf(board))
        b->writeText(QPoint(left, top), qs(value));
}

PictureHandle loadPicture(std::string_view name)
{
    // Unlike most operations, this uses current() rather than live(), so pictures can still be
    // registered after the window has closed.
    ToolkitContext* context = ToolkitContext::current();
    if (!context)
        return {};
    // builtInPicture goes through sharedPicture, so handles loaded from the same file share one
    // decoded picture. A missing or unreadable file gives a default handle.
    auto picture = builtInPicture(name);
    return picture ? context->addPicture(std::move(picture)) : PictureHandle{};
}

void noteLitPoint(BoardHandle board, int point)
{
    if (Board* b = boardOf(board))
        b->noteLitPoint(point);
}

void notePlayed(BoardHandle board, const std::vector<int>& points)
{
    Board* b = boardOf(board);
    if (!b)
        return;
    QList<int> lit;
    // Points outside 1..16 are dropped. For example, {0, 3, 17, 16} becomes {3, 16}.
    for (int point : points)
        if (point >= 1 && point <= 16)
            lit << point;
    b->notePlayed(lit);
}

void wait(int ms)
{
    // After close there is no live context, so a wait returns at once; the clock is shut down as
    // well.
    if (ToolkitContext* context = live())
        context->clock().wait(ms);
}

void addExitRoutine(std::function<void()> routine)
{
    // Routines can be added while any context exists, even after its window has closed.
    if (ToolkitContext* context = ToolkitContext::current())
        context->addExitRoutine(std::move(routine));
}

void reseedRandom()
{
    // Reseeds from the clock's milliseconds, so a test clock gives repeatable numbers.
    if (ToolkitContext* context = ToolkitContext::current())
        context->random().reseed(context->clock().nowMs());
}

int randomInt(int low, int high)
{
    ToolkitContext* context = ToolkitContext::current();
    // Returns 0 without a context; the range itself is decided by the context's random generator.
    return context ? context->random().randomInt(low, high) : 0;
}

}  // namespace quorvel::tk
