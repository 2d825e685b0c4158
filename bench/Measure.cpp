// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "bench/Measure.h"

#include "app/Application.h"

#include <QApplication>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace quorvel::bench {

// Reads this process's clocks, CPU time and resident memory, and opens a playable game window for
// benchmarks. msSince times within one process; monotonicMs gives stamps a parent and child
// process can subtract.
double msSince(Steady::time_point start)
{
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

double monotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Both parts become milliseconds: 2 s and 500000 ns give 2000.5.
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

long rssKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    // Parses the kB figure after the six-character prefix; returns 0 if no line matches.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

LiveGame::LiveGame()
{
    openMainWindow(context);
    // Runs the window's pending events before any timing starts.
    QApplication::processEvents();
}

}  // namespace quorvel::bench
