// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// How large the window shows and where, on a screen too small for it: the
// whole window at one smaller zoom, never cut off, its title bar on screen.

#include "ui/widgets/Zoom.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

namespace quorvel {

// Below this the 16-pixel captions would fall under 10 pixels, where Chinese
// characters stop being legible; a 1024 x 600 netbook, the smallest screen
// still common, needs about 0.69.
constexpr double minimumZoom = 0.6;

// The largest zoom, at most 1, at which the window with a frame of that size
// fits the available area (logical pixels); never below minimumZoom.
Zoom fittingZoom(const QSize& available, const QMargins& frame);

// The frame the window manager will give the window, in device pixels, where
// it says so before the window exists.
using FrameQuestion = std::function<std::optional<QMargins>()>;

// The zoom at which the window fits the primary screen's available area with
// its frame: 1 wherever it fits as laid out, where nobody is asked. Only where
// it may not fit on X11 is the window manager asked. A platform without a
// real screen (offscreen) keeps zoom 1. Call once the application object
// exists, before the window is made.
Zoom chooseWindowZoom(const FrameQuestion& askFrame);

// The window's outer size at a zoom, frame included, and the smallest client
// area that still shows every control.
QSize outerSize(Zoom zoom);
QSize minimumClientSize(Zoom zoom);

// Where the frame's top-left goes: centred on the whole screen, as the layout
// says; where that would leave part of it outside the available area, moved
// inside it, and where it cannot fit, at the area's top-left, so that the
// title bar stays on screen.
QPoint windowPlace(const QRect& screen, const QRect& available, const QSize& outer);

}  // namespace quorvel
