// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include <QMargins>
#include <optional>

namespace quorvel {

// The frame the X window manager will put round a new normal window, in
// device pixels, asked of it (_NET_REQUEST_FRAME_EXTENTS) before the window
// exists: none where no window manager runs; nothing known where the display
// cannot be reached, the manager does not answer within a short time or
// answers with no frame at all.
std::optional<QMargins> askFrameExtents();

}  // namespace quorvel
