// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// What a screen reader and a magnifier get from the game's widgets: labels as
// labels (status texts as news when they appear), drop-down lists named by
// the label beside them, nothing of the controls that hold the answers.

namespace quorvel {

// Installs the accessible interfaces of the game's own widgets and the filter
// of their events; call once the application object exists.
void installAccessibility();

}  // namespace quorvel
