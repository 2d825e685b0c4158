// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include <QMargins>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace quorvel {

// The frame the X window manager will put round a new normal window, in
// device pixels, asked of it (_NET_REQUEST_FRAME_EXTENTS) on Qt's own X
// connection before the window exists. Made as early as start-up allows, so
// that the manager has answered by the time the zoom is chosen; answer()
// reads what it said then, in one round trip, and never waits for more.
class FrameExtentsQuestion {
public:
    FrameExtentsQuestion();
    ~FrameExtentsQuestion();
    FrameExtentsQuestion(const FrameExtentsQuestion&) = delete;
    FrameExtentsQuestion& operator=(const FrameExtentsQuestion&) = delete;

    // No frame where no window manager runs; nothing known off X11, where
    // the manager cannot be asked, has not answered yet, or answered with
    // no frame at all. The first call ends the question.
    std::optional<QMargins> answer();

private:
    std::uint32_t probe_ = 0;       // the unmapped window asked about; 0: none
    std::optional<QMargins> known_; // what was known without asking
};

// Calls `framed` whenever an X window manager sets the frame of `window`
// (_NET_FRAME_EXTENTS) anew: one that arrives after the window, replaces
// another, or frames it otherwise than it said. A manager that keeps the
// client where it stood moves nothing, so Qt tells the window nothing. The
// call comes one turn of the event loop later, once Qt has taken the new
// frame in. Does nothing off X11.
void watchFrameExtents(QWidget& window, std::function<void()> framed);

}  // namespace quorvel
