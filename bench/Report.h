// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// The benchmark's one table: each figure's samples, its target and whether
// the run met it.

#include <functional>
#include <string>
#include <vector>

namespace quorvel::bench {

struct Row {
    std::string figure;
    std::string target;
    std::vector<double> samples;
    // Empty for a reference or baseline row, which has no target to miss.
    std::function<bool(double min, double median, double max)> met;
    std::string unit;
};

inline const std::function<bool(double, double, double)> noTarget;

// The sample at fraction p (0..1) of the sorted samples; 0 for none.
double percentile(std::vector<double> v, double p);

void report(Row row);
// The rows reported so far, as a Markdown table on standard output.
void printTable();

}  // namespace quorvel::bench
