// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include "ui/widgets/TextPlacement.h"

#include <QLabel>

namespace quorvel {

// A plain-text label that paints no background and draws "&" literally, also
// where it has a buddy (whose shortcut Qt still takes from it). Lines sit one
// font pixel height apart, as the layout's heights assume (a two-line label is
// exactly two font heights tall), and closer, down to 0.9 of it, where the
// text's ink would otherwise reach past the label's edges; each line's ink is
// centred in its pitch, so nothing is clipped even where the face's ascent
// exceeds the pixel height.
class TransparentLabel : public QLabel {
    Q_OBJECT

public:
    TransparentLabel(QWidget* parent, LabelMode mode, Align align);

    // Hides QLabel's own, to say when the text changed.
    void setText(const QString& text);
    // The game showed the label while it already showed: what it says is
    // news once more (开始游戏 confirms a new game with the hint it shows).
    void showAgain() { emit shownAgain(); }

signals:
    void shownAgain();
    // Once the new text is set; not for the same text again.
    void textChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LabelMode mode_;
    Align align_;
};

}  // namespace quorvel
