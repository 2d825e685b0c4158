// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// The pictures built into the program as Qt resources, found by file name.

#include <QIcon>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace quorvel {

class Picture;

// The file's bytes, where they lie in the program; empty where there is no
// such file.
std::span<const std::uint8_t> builtInBytes(std::string_view name);
// A PNG file as a shared picture; null where there is none or its header is
// unreadable.
std::shared_ptr<const Picture> builtInPicture(std::string_view name);
// An icon file with every size it holds, read by Qt's image reader; null
// where there is no such file.
QIcon builtInIcon(std::string_view name);

}  // namespace quorvel
