// SPDX-License-Identifier: MIT
// The fastest repetition as one more statistic beside Google Benchmark's mean,
// median and spread. On a shared machine other processes only ever add time to
// a repetition, so the fastest one is the closest to the conversion's own cost;
// the report compares the fastest repetitions of every side.
#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

inline void withFastest(benchmark::internal::Benchmark* family)
{
    family->ComputeStatistics("min", [](const std::vector<double>& values) {
        return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
    });
}
