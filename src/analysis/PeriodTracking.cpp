#include "analysis/PeriodTracking.h"

#include "analysis/Numeric.h"

#include <algorithm>
#include <array>

namespace {

constexpr int lagCount = 2 * periodSearchRadius + 1;
using PerLag = std::array<float, lagCount>;

/// The place of the first smallest value, refined by a parabola unless it lies at an end.
float bestLagIndex(const PerLag& mismatch)
{
    const int best = static_cast<int>(std::ranges::min_element(mismatch) - mismatch.begin());
    if (best == 0 || best == lagCount - 1)
        return best;
    return best + parabolaVertex(mismatch[best - 1], mismatch[best], mismatch[best + 1]).offset;
}

} // namespace

void trackPeriod(std::span<const float> signal, int period, int overlap, std::span<float> periods)
{
    const int firstLag = period - periodSearchRadius;
    const int length = period + overlap;

    PerLag difference{};
    PerLag energy{};
    for (int i = 0; i < lagCount; ++i) {
        const int lag = firstLag + i;
        for (int t = 0; t + lag < length; ++t) {
            difference[i] += square(signal[t] - signal[t + lag]);
            energy[i] += square(signal[t]) + square(signal[t + lag]);
        }
    }

    for (int j = 0; j < std::ssize(periods); ++j) {
        const int end = j + length;
        PerLag mismatch;
        for (int i = 0; i < lagCount; ++i) {
            const int lag = firstLag + i;
            mismatch[i] = energy[i] > 0 ? difference[i] / energy[i] : 1;
            difference[i] += square(signal[end - lag] - signal[end]) - square(signal[j] - signal[j + lag]);
            energy[i] +=
                square(signal[end - lag]) + square(signal[end]) - square(signal[j]) - square(signal[j + lag]);
        }
        periods[j] = firstLag + bestLagIndex(mismatch);
    }
}
