// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/widgets/QuestionTable.h"

namespace quorvel {

void QuestionTable::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // The item view's own bookkeeping, without the tree view's accessibility
    // events for the rows selected and deselected.
    QAbstractItemView::selectionChanged(selected, deselected);
}

}  // namespace quorvel
