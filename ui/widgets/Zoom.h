// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// Layout units at a zoom: a window shown smaller scales every place, size
// and font alike.

#include <QPoint>
#include <QRect>

namespace quorvel {

// A rectangle at a zoom: its edges scaled and rounded, so that neighbouring
// rectangles stay neighbours. Zoom 1 leaves it as it is.
QRect zoomed(const QRect& layout, double zoom);
QPoint zoomed(const QPoint& layout, double zoom);
// A font height at a zoom: rounded down, so that lines that fill a label at
// zoom 1 still fit it.
int zoomedFontPx(int px, double zoom);

}  // namespace quorvel
