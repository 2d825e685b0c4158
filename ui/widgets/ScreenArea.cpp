// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/widgets/ScreenArea.h"

#include <QScreen>
#include <cmath>

namespace quorvel {

QRect availableArea(const QRect& geometry, const QRect& available, qreal ratio)
{
    // A native corner sits as far beyond the logical one as the reserved
    // strip is wide times (ratio - 1), and the size is logical: the
    // rectangle ends outside the screen by that much, never inside.
    if (ratio <= 1.0 || geometry.contains(available))
        return available;
    const QPoint offset = available.topLeft() - geometry.topLeft();
    const QPoint corner = geometry.topLeft() + QPoint(static_cast<int>(std::lround(offset.x() / ratio)),
                                                      static_cast<int>(std::lround(offset.y() / ratio)));
    return QRect(corner, available.size()).intersected(geometry);
}

QRect availableArea(const QScreen& screen)
{
    return availableArea(screen.geometry(), screen.availableGeometry(), screen.devicePixelRatio());
}

}  // namespace quorvel
