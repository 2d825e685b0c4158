// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/widgets/Zoom.h"

#include <cmath>

namespace quorvel {

namespace {

int scaled(int value, double zoom)
{
    return static_cast<int>(std::lround(value * zoom));
}

}  // namespace

QRect zoomed(const QRect& layout, double zoom)
{
    if (zoom == 1.0)
        return layout;
    const int left = scaled(layout.left(), zoom), top = scaled(layout.top(), zoom);
    return {left, top, scaled(layout.left() + layout.width(), zoom) - left,
            scaled(layout.top() + layout.height(), zoom) - top};
}

QPoint zoomed(const QPoint& layout, double zoom)
{
    return {scaled(layout.x(), zoom), scaled(layout.y(), zoom)};
}

int zoomedFontPx(int px, double zoom)
{
    return zoom == 1.0 ? px : static_cast<int>(std::floor(px * zoom));
}

}  // namespace quorvel
