// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// A Windows .ico file as an icon of every size it holds.

#include <QIcon>
#include <cstdint>
#include <span>

namespace quorvel {

// Each image of the file, read by Qt's image reader; a null icon where the
// bytes hold no image it can read.
QIcon iconFromIcoFile(std::span<const std::uint8_t> ico);

}  // namespace quorvel
