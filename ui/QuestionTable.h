#pragma once

#include <QTreeWidget>

namespace quorvel {

// The hidden question table. It tells assistive technology nothing: every
// row holds an answer, and a tree view would send a selection event for each
// move of the table cursor, enough during a verification to make a screen
// reader drop what comes with them.
class QuestionTable : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};

}  // namespace quorvel
