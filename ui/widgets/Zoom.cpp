// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/widgets/Zoom.h"

#include <cmath>

namespace quorvel {

namespace {

int scaled(double value, double factor)
{
    // Rounds to the nearest integer, with halves rounding away from zero.
    return static_cast<int>(std::lround(value * factor));
}

}  // namespace

QRect Zoom::rect(const QRect& layout) const
{
    // At factor 1 the rectangle comes back exactly.
    if (factor_ == 1.0)
        return layout;
    const int left = scaled(layout.left(), factor_), top = scaled(layout.top(), factor_);
    // The width and height are the differences between the scaled edges, so adjacent rectangles
    // meet without gaps. For example, at 0.75, left 1 and width 2 give left 1, right lround(2.25)
    // = 2, and width 1.
    return {left, top, scaled(layout.left() + layout.width(), factor_) - left,
            scaled(layout.top() + layout.height(), factor_) - top};
}

QPoint Zoom::point(const QPoint& layout) const
{
    return {scaled(layout.x(), factor_), scaled(layout.y(), factor_)};
}

QSize Zoom::size(const QSize& layout) const
{
    return {scaled(layout.width(), factor_), scaled(layout.height(), factor_)};
}

QRect Zoom::picture(const QRect& layout) const
{
    // Unlike rect(), the size depends only on the layout size, and the result is centred on the
    // scaled centre.
    const QSize size = this->size(layout.size());
    const double centreX = (layout.left() + layout.width() / 2.0) * factor_;
    const double centreY = (layout.top() + layout.height() / 2.0) * factor_;
    return {static_cast<int>(std::lround(centreX - size.width() / 2.0)),
            static_cast<int>(std::lround(centreY - size.height() / 2.0)), size.width(), size.height()};
}

int Zoom::fontPx(int px) const
{
    // Flooring keeps the text from growing past its scale: 15 px at 0.9 gives 13.
    return factor_ == 1.0 ? px : static_cast<int>(std::floor(px * factor_));
}

}  // namespace quorvel
