// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

namespace quorvel {

// Application-wide look: Fusion kept light whatever the desktop's colours,
// a CJK-capable default face, and Qt's own texts in Chinese. Call once the
// application object exists, before the window is made.
void prepareApplicationLook();

}  // namespace quorvel
