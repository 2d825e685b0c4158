// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// What the board routines and set-up cost per call.

namespace quorvel::bench {

void benchDrawing();

}  // namespace quorvel::bench
