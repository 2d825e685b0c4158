// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

namespace quorvel {

// The zoom at which the window fits the primary screen's available area with
// its frame: 1 wherever it fits as laid out, which is asked of no one. Only
// where it may not fit is the X window manager asked for the frame it gives.
// A platform without a real screen (offscreen) keeps zoom 1. Call once the
// application object exists, before the window is made.
double chooseWindowZoom();

}  // namespace quorvel
