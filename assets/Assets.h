// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// The pictures built into the program, by name: the files of this folder,
// which the Qt side holds as resources; nothing is read from disk.

#include <string_view>

namespace quorvel::assets {

inline constexpr std::string_view cover = "cover.png";        // 666 x 666 grid
inline constexpr std::string_view marker = "marker.png";      // 566 x 566 red disc
inline constexpr std::string_view windowIcon = "window.ico";  // 128 x 128, 32-bit with alpha

}  // namespace quorvel::assets
