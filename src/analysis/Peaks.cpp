/*
 * Picks peaks and centres out of curves by plain scans. firstLobeMaximumAbove() lets
 * findLobeMaxima() collect one candidate per positive lobe, then takes the earliest that comes
 * close enough to the highest. In both, index 0 doubles as "none found", which works because
 * sample 0 is never a candidate.
 */
#include "analysis/Peaks.h"

#include "analysis/Vectorised.h"

#include <algorithm>
#include <cmath>

int findLobeMaxima(std::span<const float> curve, std::vector<int>& out)
{
    const int last = static_cast<int>(curve.size()) - 1;
    int best = 0;
    int p = 0;
    while (p < last / 3 && curve[p] > 0)
        ++p;

    while (p < last) {
        while (p < last && curve[p] <= 0)
            ++p;
        int peak = 0;
        // Starting at 1 or later keeps curve[p - 1] inside the curve, and stopping before `last`
        // does the same for curve[p + 1]. A flat top counts once, at its first sample.
        for (p = std::max(p, 1); p < last && curve[p] > 0; ++p) {
            const bool isMaximum = curve[p] > curve[p - 1] && curve[p] >= curve[p + 1];
            if (isMaximum && (peak == 0 || curve[p] > curve[peak]))
                peak = p;
        }
        if (peak != 0) {
            out.push_back(peak);
            if (best == 0 || curve[peak] > curve[best])
                best = peak;
        }
        ++p;
    }
    return best;
}

int firstLobeMaximumAbove(std::span<const float> curve, float threshold)
{
    std::vector<int> lobes;
    const float highest = curve[findLobeMaxima(curve, lobes)];
    // With threshold 0.8 and a highest value of 0.5, the cutoff is 0.8 + 0.2 * 0.5 = 0.9, so a
    // lobe must reach 0.45.
    const float cutoff = threshold + (1 - threshold) * (1 - highest);
    const auto found = std::ranges::find_if(lobes, [&](int lobe) { return curve[lobe] >= cutoff * highest; });
    return found == lobes.end() ? 0 : *found;
}

int firstIndexAboveFraction(std::span<const float> values, float fraction)
{
    if (values.empty())
        return 0;
    const float cutoff = fraction * std::ranges::max(values);
    const auto found = std::ranges::find_if(values, [cutoff](float value) { return value >= cutoff; });
    return static_cast<int>(found - values.begin());
}

int firstIndexAboveFractionAfterFirstLobe(std::span<const float> values, float fraction)
{
    int skipped = 0;
    while (skipped < std::ssize(values) - 1 && values[skipped] > 0)
        ++skipped;
    return skipped + firstIndexAboveFraction(values.subspan(skipped), fraction);
}

PELMORA_VECTORISED float indexWeightedSum(std::span<const float> values)
{
    // The cast makes the terms double, so sumOf() also adds them up in double; only the result is
    // narrowed.
    return sumOf(static_cast<int>(values.size()),
                 [values](int i) { return static_cast<double>(i) * values[i]; });
}

float spectralCentroid(std::span<const float> halfComplex)
{
    const size_t half = halfComplex.size() / 2;
    double moment = 0;
    double total = 0;
    // Bin 0 has no imaginary part, and its mirror index would lie one past the end.
    for (size_t i = 1; i < half; ++i) {
        const double magnitude = std::hypot(halfComplex[i], halfComplex[halfComplex.size() - i]);
        moment += i * magnitude;
        total += magnitude;
    }
    return total > 0 ? static_cast<float>(moment / (half * total)) : 0;
}
