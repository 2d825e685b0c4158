// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include "ui/widgets/Zoom.h"

namespace quorvel {

class Clock;
class ToolkitContext;

// The application-wide look and the accessible interfaces of the game's
// widgets; once, after the application object exists.
void prepareApplication();

// Start-up up to the shown window: fresh game state, the exit routine, the
// window from its layout, handlers bound, the created event (the first game),
// then the window shown. Shared by the program and the flow tests.
// The window shows at `zoom` (1: as laid out).
void openMainWindow(ToolkitContext& context, Zoom zoom = Zoom());

// The whole program: toolkit start, window, event loop, shutdown. Returns the
// process exit status.
int runApplication(int argc, char** argv);

}  // namespace quorvel
