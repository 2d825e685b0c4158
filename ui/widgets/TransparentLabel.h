// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include <QWidget>

namespace quorvel {

enum class LabelMode { MultiLine, SingleLine };
enum class Align { Left, Centre };

// A label that paints no background and draws "&" literally. Lines sit one
// font pixel height apart, as the layout's heights assume (a two-line label is
// exactly two font heights tall); each line's ink is centred in its pitch, so
// nothing is clipped even where the face's ascent exceeds the pixel height.
class TransparentLabel : public QWidget {
    Q_OBJECT

public:
    TransparentLabel(QWidget* parent, LabelMode mode, Align align);

    QString text() const { return text_; }
    void setText(const QString& text);
    Align align() const { return align_; }
    // A label that announces tells a screen reader whenever it appears or its
    // text changes while it shows, as a status message does. Off until set.
    bool announces() const { return announces_; }
    void setAnnounces(bool announces) { announces_ = announces; }
    // Tells a screen reader the message again, as when it appears: shown once
    // more while it shows, the same message is news again.
    void announce();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    LabelMode mode_;
    Align align_;
    bool announces_ = false;
};

}  // namespace quorvel
