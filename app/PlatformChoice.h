// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

namespace quorvel {

// Chooses the windowing platform before the toolkit starts, unless the player
// chose one (QT_QPA_PLATFORM). In a Wayland session the game runs on X11
// wherever an X display is reachable (XWayland), because only there is its
// fixed-size window centred and framed by the desktop; without one it runs
// on Wayland. Outside a Wayland session the toolkit's own choice stands.
void choosePlatform();

}  // namespace quorvel
