// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include <QComboBox>

namespace quorvel {

// A drop-down list whose box and opened list are a fixed height together. The
// list opens below the box (above it where the screen ends first), as wide as
// the box, shows the items that fit and scrolls through the rest.
class DropDownList : public QComboBox {
    Q_OBJECT

public:
    DropDownList(QWidget* parent, int droppedHeight);

    void showPopup() override;
    void setDroppedHeight(int height) { droppedHeight_ = height; }

signals:
    // A key changed the shown item while the list was closed.
    void steppedByKey(const QString& shown);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int droppedHeight_;
};

}  // namespace quorvel
