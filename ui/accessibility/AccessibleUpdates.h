// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// What of the widgets' own accessibility events reaches the platform's
// accessibility bridge, and in what shape.

namespace quorvel {

// Puts the filter between Qt's widgets and the bridge; call once.
void installAccessibleUpdateFilter();

}  // namespace quorvel
