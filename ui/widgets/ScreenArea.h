// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include <QRect>

class QScreen;

namespace quorvel {

// The part of the screen no panel or dock reserves, in the logical pixels
// windows are placed in. Qt 6.11's X11 back-end scales the size of its
// available geometry but leaves the corner in device pixels, so under
// QT_SCALE_FACTOR a panel along the top or left pushes that rectangle past
// the screen's own; a corner is taken to be native exactly when the
// rectangle sticks out.
QRect availableArea(const QRect& geometry, const QRect& available, qreal ratio);
QRect availableArea(const QScreen& screen);

}  // namespace quorvel
