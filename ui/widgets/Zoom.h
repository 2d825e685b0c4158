// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quorvel {

// Layout units at a zoom: a window shown smaller scales every place, size,
// font and drawing alike. Zoom 1 leaves each as it is.
class Zoom {
public:
    Zoom() = default;
    explicit Zoom(double factor) : factor_(factor) {}

    double factor() const { return factor_; }
    bool operator==(const Zoom&) const = default;

    // A control's rectangle: its edges scaled and rounded, so that
    // neighbouring rectangles stay neighbours.
    QRect rect(const QRect& layout) const;
    QPoint point(const QPoint& layout) const;
    // A size on its own, as a rectangle at the origin has it.
    QSize size(const QSize& layout) const;
    // A picture drawn on a board: its size rounded on its own, so that
    // pictures of one size stay one size wherever they stand, and its centre
    // on the nearest pixel to where the layout puts it.
    QRect picture(const QRect& layout) const;
    // A font height: rounded down, so that lines that fill a label at zoom 1
    // still fit it.
    int fontPx(int px) const;

private:
    double factor_ = 1.0;
};

}  // namespace quorvel
