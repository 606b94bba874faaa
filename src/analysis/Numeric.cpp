/*
 * Offers stateless helpers for scalars and float arrays: rounding to powers of two and to steps,
 * nearest-element search, scaling, and simple statistics. Both nearestElement() overloads go
 * through one template, and the two range-limited statistics share the treatment of their first
 * element. The means and the minimum-maximum pairs answer an empty span with 0.
 */
#include "analysis/Numeric.h"

#include "analysis/Vectorised.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>

namespace {

// The range must ascend. A tie goes to the lower element, so 2 between 1 and 3 finds 1, and a
// value beyond the end finds the last element. An empty range returns its end, which must not be
// read.
template <typename T>
const T* nearestInAscending(const T* first, const T* last, T value)
{
    const T* above = std::lower_bound(first, last, value);
    if (above == first)
        return first;
    const T* below = above - 1;
    return above != last && *above - value < value - *below ? above : below;
}

/// The value that stands for the first element in the two range-limited statistics.
float seedInRange(std::span<const float> values, float low, float high)
{
    return values.front() > low && values.front() < high ? values.front() : 0;
}

} // namespace

int nextPowerOfTwo(int n)
{
    // Raising n to 1 first keeps a negative number from becoming a huge unsigned one. 5 gives 8,
    // and 8 stays 8.
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(n, 1))));
}

double nearestPowerOfTwo(double x)
{
    // Nearest is meant on the logarithmic scale: the switch from 2 to 4 comes at about 2.83, not
    // at 3. x must be positive.
    return std::exp2(std::floor(std::log2(x) + 0.5));
}

double intPower(double x, int n)
{
    return std::pow(x, n);
}

int floorToStepClamped(double x, double step, int max)
{
    // The inner floor picks the multiple of the step, and the added half rounds it to an integer:
    // 6 with a step of 2.5 gives 5, and 9 gives 7.5 and so 8.
    return std::clamp(floorToInt(step * std::floor(x / step) + 0.5), 0, max);
}

const float* nearestElement(const float* first, const float* last, float value)
{
    return nearestInAscending(first, last, value);
}

const double* nearestElement(const double* first, const double* last, double value)
{
    return nearestInAscending(first, last, value);
}

PELMORA_VECTORISED void addScaled(std::span<float> sum, std::span<const float> source, float factor)
{
    // The source must be at least as long as the sum.
    for (size_t k = 0; k < sum.size(); ++k)
        sum[k] += factor * source[k];
}

PELMORA_VECTORISED void divideInto(std::span<const float> source, std::span<float> out, double divisor)
{
    const auto factor = static_cast<float>(1 / divisor);
    std::ranges::transform(source, out.begin(), [factor](float value) { return value * factor; });
}

int maxIndex(std::span<const float> values)
{
    // An empty span also gives 0, which is then no valid index.
    return static_cast<int>(std::ranges::max_element(values) - values.begin());
}

PELMORA_VECTORISED float peakMagnitude(std::span<const float> values)
{
    // Magnitudes order like their bit patterns, and only a maximum of integers vectorises.
    std::int32_t peak = 0;
    // A NaN has a bit pattern above that of infinity, so it comes out as the peak.
    for (const float value : values)
        peak = std::max(peak, std::bit_cast<std::int32_t>(std::abs(value)));
    return std::bit_cast<float>(peak);
}

std::pair<float, float> minMax(std::span<const float> values)
{
    if (values.empty())
        return {0, 0};
    const auto extremes = std::ranges::minmax(values);
    return {extremes.min, extremes.max};
}

std::pair<float, float> minMaxInRange(std::span<const float> values, float low, float high)
{
    if (values.empty())
        return {0, 0};
    float min = seedInRange(values, low, high);
    float max = min;
    for (const float value : values.subspan(1)) {
        if (value >= low && value <= high) {
            min = std::min(min, value);
            max = std::max(max, value);
        }
    }
    return {min, max};
}

float mean(std::span<const float> values)
{
    if (values.empty())
        return 0;
    return static_cast<float>(std::accumulate(values.begin(), values.end(), 0.0) / values.size());
}

float meanInRange(std::span<const float> values, float low, float high)
{
    if (values.empty())
        return 0;
    double sum = seedInRange(values, low, high);
    for (const float value : values.subspan(1))
        sum += value >= low && value <= high ? value : 0;
    // Values out of range add 0 but still count in the divisor: 2, 9, 4 within 1 to 5 give 6 / 3 =
    // 2.
    return static_cast<float>(sum / values.size());
}
