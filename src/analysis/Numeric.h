#pragma once

#include <cmath>
#include <numbers>
#include <span>
#include <utility>

/// Small functions on numbers and on ranges of samples.

inline constexpr double twoPi = 2 * std::numbers::pi;

template <typename T>
[[nodiscard]] constexpr T square(T x)
{
    return x * x;
}

/// Like std::clamp, but not-a-number gives `low`, so the result is always inside the range.
template <typename T>
[[nodiscard]] constexpr T bounded(T x, T low, T high)
{
    return x > low ? (x < high ? x : high) : low;
}

/// Magnitude at which the conversions below saturate: beyond every pixel and chunk number that matters, yet
/// small enough for a few results to be added without overflow.
inline constexpr double conversionLimit = 1 << 28;

/// Conversions to int that are defined for every argument; not-a-number gives -conversionLimit.
[[nodiscard]] inline int truncToInt(double x)
{
    return static_cast<int>(bounded(x, -conversionLimit, conversionLimit));
}

/// Halves go to the even neighbour.
[[nodiscard]] inline int roundToInt(double x)
{
    return truncToInt(std::rint(x));
}

[[nodiscard]] inline int floorToInt(double x)
{
    return truncToInt(std::floor(x));
}

[[nodiscard]] inline int ceilToInt(double x)
{
    return truncToInt(std::ceil(x));
}

/// The smallest power of two that is not below n; 1 for n <= 1.
[[nodiscard]] int nextPowerOfTwo(int n);

/// The power of two nearest to x on a logarithmic scale: the boundaries lie at 2^k * sqrt(2).
[[nodiscard]] double nearestPowerOfTwo(double x);

[[nodiscard]] double intPower(double x, int n);

/// x lowered to a multiple of `step`, rounded, and kept in 0 ... max.
[[nodiscard]] int floorToStepClamped(double x, double step, int max);

struct Vertex
{
    float offset;
    float height;
};

/// Vertex of the parabola through three neighbouring samples; the middle sample when they lie on a line.
/// The offset is in samples from the middle one, within ±0.5 when that one is a local maximum.
[[nodiscard]] inline Vertex parabolaVertex(float before, float middle, float after)
{
    const float slope = before - after;
    const float curvature = (before - middle) + (after - middle);
    const float offset = curvature != 0 ? slope / (2 * curvature) : 0;
    return {offset, middle - slope * offset / 4};
}

/// The element nearest to `value`, the earlier one of two equally near. The range ascends and is not empty.
[[nodiscard]] const float* nearestElement(const float* first, const float* last, float value);
[[nodiscard]] const double* nearestElement(const double* first, const double* last, double value);

/// sum[k] += factor * source[k]
void addScaled(std::span<float> sum, std::span<const float> source, float factor);

/// out[k] = source[k] / divisor
void divideInto(std::span<const float> source, std::span<float> out, double divisor);

/// Index of the first of the largest values. The range is not empty.
[[nodiscard]] int maxIndex(std::span<const float> values);

/// The largest absolute value; 0 for an empty range.
[[nodiscard]] float peakMagnitude(std::span<const float> values);

/// Smallest and largest value; (0, 0) for an empty range.
[[nodiscard]] std::pair<float, float> minMax(std::span<const float> values);

/// The same over the values in low ... high. The first value seeds both results, as 0 unless it lies
/// strictly inside.
[[nodiscard]] std::pair<float, float> minMaxInRange(std::span<const float> values, float low, float high);

/// 0 for an empty range.
[[nodiscard]] float mean(std::span<const float> values);

/// The mean with values outside low ... high counted as 0. The first must lie strictly inside to count.
[[nodiscard]] float meanInRange(std::span<const float> values, float low, float high);
