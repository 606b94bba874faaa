#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

/// A row of the closing table: one measurement, or the ratio of two, and the most that it may be.
/// Measurements go by the names of their benchmarks, each of which reports its result in the counter "value".
struct Figure
{
    std::string title;
    std::string measured;
    /// Empty when the measurement stands alone.
    std::string reference;
    double limit;
};

/// Seconds of processor time for each of `count` items.
[[nodiscard]] inline benchmark::Counter timeForEach(double count)
{
    return {count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

// Each registers its benchmarks and returns the figures that follow from them.

[[nodiscard]] std::vector<Figure> registerAnalysisBenchmarks();
[[nodiscard]] std::vector<Figure> registerViewBenchmarks();
