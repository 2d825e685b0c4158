// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include <QMargins>
#include <functional>
#include <optional>

class QWidget;

namespace quorvel {

// The frame the X window manager will put round a new normal window, in
// device pixels, asked of it (_NET_REQUEST_FRAME_EXTENTS) before the window
// exists: none where no window manager runs; nothing known where the display
// cannot be reached, the manager does not answer within a short time or
// answers with no frame at all.
std::optional<QMargins> askFrameExtents();

// Calls `framed` whenever an X window manager sets the frame of `window`
// (_NET_FRAME_EXTENTS) anew: one that arrives after the window, replaces
// another, or frames it otherwise than it said. A manager that keeps the
// client where it stood moves nothing, so Qt tells the window nothing. The
// call comes one turn of the event loop later, once Qt has taken the new
// frame in. Does nothing off X11.
void watchFrameExtents(QWidget& window, std::function<void()> framed);

}  // namespace quorvel
