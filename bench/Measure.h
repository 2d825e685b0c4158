// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// Clocks, CPU time and memory of this process, and the game ready to play on
// the real clock.

#include "ui/clock/RealClock.h"
#include "ui/toolkit/ToolkitContext.h"

#include <chrono>
#include <vector>

namespace quorvel::bench {

using Steady = std::chrono::steady_clock;

double msSince(Steady::time_point start);
double monotonicMs();  // CLOCK_MONOTONIC, comparable across processes
double cpuMs();        // user and system time of this process
long rssKb();          // resident memory of this process

// A window on the real clock, ready to play.
struct LiveGame {
    RealClock clock;
    ToolkitContext context{clock};
    LiveGame();
};

// Microseconds per call of f(i), one sample a batch.
template <typename F>
std::vector<double> microsPerCall(F&& f, int batches = 30, int calls = 200)
{
    std::vector<double> samples;
    for (int b = 0; b < batches; ++b) {
        const auto start = Steady::now();
        for (int i = 0; i < calls; ++i)
            f(i);
        samples.push_back(msSince(start) * 1000 / calls);
    }
    return samples;
}

}  // namespace quorvel::bench
