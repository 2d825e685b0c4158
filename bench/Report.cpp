// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "bench/Report.h"

#include <algorithm>
#include <cstdio>

namespace quorvel::bench {

namespace {
// Collects benchmark rows, in the order report is called, for printTable to print as a Markdown
// table of each row's min, median and max. Rows are never cleared.
std::vector<Row> rows;
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    if (v.empty())
        return 0;
    // Rounds to the nearest index: 5 samples at p 0.5 give index 2.
    const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5));
    return v[i];
}

void report(Row row) { rows.push_back(std::move(row)); }

void printTable()
{
    std::printf("\n| figure | target | min | median | max | result |\n|---|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        std::vector<double> s = row.samples;
        std::sort(s.begin(), s.end());
        const double mn = s.empty() ? 0 : s.front(), mx = s.empty() ? 0 : s.back(), med = percentile(s, 0.5);
        // A row with no target shows "-"; one with no samples counts as missed.
        const char* result = !row.met ? "-" : !s.empty() && row.met(mn, med, mx) ? "met" : "MISSED";
        std::printf("| %s | %s | %.3f %s | %.3f %s | %.3f %s | %s |\n", row.figure.c_str(), row.target.c_str(), mn,
                    row.unit.c_str(), med, row.unit.c_str(), mx, row.unit.c_str(), result);
    }
}


}  // namespace quorvel::bench
