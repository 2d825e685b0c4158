// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include <QTreeWidget>

namespace quorvel {

// The hidden question table. It tells assistive technology nothing: every
// row holds an answer. A tree view sends a selection event for each move of
// the table cursor, naming a row; Qt looks that row up (and, the table having
// no rows to show, warns) before any filter of events can drop it.
class QuestionTable : public QTreeWidget {
    Q_OBJECT

public:
    using QTreeWidget::QTreeWidget;

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};

}  // namespace quorvel
