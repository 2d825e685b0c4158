// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// The seeds a random-play test runs: `count` of them, `step` apart, or the
// one QUORVEL_CHAOS_SEED names, to replay a failure.

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace quorvel::test {

inline std::vector<std::uint32_t> chaosSeeds(std::uint32_t count, std::uint32_t step)
{
    if (const char* replay = std::getenv("QUORVEL_CHAOS_SEED"))
        return {static_cast<std::uint32_t>(std::strtoul(replay, nullptr, 10))};
    std::vector<std::uint32_t> seeds;
    for (std::uint32_t s = 1; s <= count; ++s)
        seeds.push_back(s * step);
    return seeds;
}

}  // namespace quorvel::test
