/*
 * Correlates a window with itself through a zero-padded FFT, derives square differences from the
 * result, and measures how well and how steadily a given period fits the window. setup() must come
 * first, because autocorrelate() works in the plan's own buffer and overwrites it on each call.
 * Both square-difference methods let autocorrelate() fill the output with r, then rewrite it in
 * place using the energy it returned. minPeriodicCorrelation() and estimatePeriodDrift() leave the
 * plans alone and work in vectors of their own.
 */
#include "analysis/MyTransforms.h"

#include "analysis/HannSmoother.h"
#include "analysis/PeriodTracking.h"
#include "analysis/Resampling.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace {

/// output[j] = combine(r, m) for the correlation r that it holds and the energy m of the pairs that overlap
/// at its lag: each step in lag drops one sample from either end of the window.
template <typename Combine>
void combineWithOverlapEnergy(std::span<const float> window, float energy, std::span<float> output,
                              Combine combine)
{
    // At lag 0 both factors of a pair run over the whole window, hence twice the energy. For the
    // window 1, 2, 3 that is 28; lag 1 takes off 1 + 9 and leaves 18, which is 1 + 4 for the first
    // pair and 4 + 9 for the second. The output may not be longer than the window.
    double overlapEnergy = 2.0 * energy;
    for (size_t j = 0; j < output.size(); ++j) {
        overlapEnergy -= square(window[j]) + square(window[window.size() - 1 - j]);
        output[j] = combine(output[j], static_cast<float>(overlapEnergy));
    }
}

} // namespace

void MyTransforms::setup(int windowSize, int lagCount, double rate, bool equalLoudness, int numHarmonics)
{
    lagCount_ = lagCount != 0 ? lagCount : (windowSize + 1) / 2;
    rate_ = rate;
    equalLoudness_ = equalLoudness;
    numHarmonics_ = numHarmonics;
    spectrum_.emplace(windowSize);
    correlation_.emplace(windowSize + lagCount_);

    // The zeros of the raised cosine fall just outside the window, so that every sample counts.
    hannWindow_.resize(windowSize);
    // Three samples get 0.5, 1 and 0.5.
    for (int i = 0; i < windowSize; ++i)
        hannWindow_[i] = static_cast<float>((1 - std::cos(twoPi * (i + 1) / (windowSize + 1))) / 2);
    // Summed in single precision, as the coefficients are stored.
    hannScalar_ = std::accumulate(hannWindow_.begin(), hannWindow_.end(), 0.0F) / 2;
}

// Resets the settings along with the plans, so setup() has to run again before the next analysis.
void MyTransforms::freeBuffers()
{
    *this = {};
}

float MyTransforms::autocorrelate(std::span<const float> window, std::span<float> output)
{
    // The buffer still holds the previous result, so the part behind the window is zeroed on each
    // call.
    const std::span<float> samples = correlation_->samples();
    std::fill(std::ranges::copy(window, samples.begin()).out, samples.end(), 0.0F);

    correlation_->forward();
    for (std::complex<float>& bin : correlation_->bins())
        bin = square(bin.real()) + square(bin.imag());
    correlation_->inverse();

    // Lag 0 is skipped here and returned as the energy. Dividing by the transform length takes out
    // the scale that the forward and inverse transforms leave.
    divideInto(samples.subspan(1, output.size()), output, samples.size());
    return samples.front() / samples.size();
}

float MyTransforms::autocorrelateCopy(std::span<const float> window, std::span<float> output)
{
    return autocorrelate(window, output);
}

float MyTransforms::normalizedSquareDifference(std::span<const float> window, std::span<float> output,
                                               AnalysisType type)
{
    // Without the test for m, silence would divide 0 by 0.
    const auto normalised = [](float r, float m) { return m > 0 ? 2 * r / m : 0; };

    const float energy = autocorrelate(window, output);
    if (type == AnalysisType::Autocorrelation)
        std::ranges::transform(output, output.begin(), [&](float r) { return normalised(r, 2 * energy); });
    else
        combineWithOverlapEnergy(window, energy, output, normalised);
    return energy;
}

float MyTransforms::squareDifference(std::span<const float> window, std::span<float> output)
{
    const float energy = autocorrelate(window, output);
    // Expands the square: for 1, 2, 3 at lag 1, r is 8 and m is 18, so the result is 2, the sum of
    // two differences of 1.
    combineWithOverlapEnergy(window, energy, output, [](float r, float m) { return m - 2 * r; });
    return energy;
}

float MyTransforms::minPeriodicCorrelation(std::span<const float> window, float period)
{
    // Rounding up keeps t + period inside the window: 10 samples and a period of 2.5 leave 7
    // values, the last read at 8.5.
    const int length = static_cast<int>(window.size()) - ceilToInt(period);
    const int wholePeriod = floorToInt(period);
    if (wholePeriod < 1 || length < wholePeriod)
        return 0;
    std::vector<float> shifted(length);
    resampleArray(window, shifted, period, length);

    double product = 0;
    double energy = 0;
    // A sign of -1 takes a sample out again, so the two sums slide along the window without being
    // added up afresh.
    const auto count = [&](int t, double sign) {
        product += sign * window[t] * shifted[t];
        energy += sign * (square<double>(window[t]) + square<double>(shifted[t]));
    };
    double worst = 1;
    for (int t = 0; t < length; ++t) {
        count(t, 1);
        if (t >= wholePeriod)
            count(t - wholePeriod, -1);
        // Nothing is judged until a whole period is in the sums. A silent stretch counts as 0, not
        // as a perfect match.
        if (t >= wholePeriod - 1)
            worst = std::min(worst, energy > 0 ? 2 * product / energy : 0);
    }
    return static_cast<float>(worst);
}

float MyTransforms::estimatePeriodDrift(std::span<const float> window, float period) const
{
    const int size = static_cast<int>(window.size());
    if (period > size / 2.0) {
        std::printf("period = %lf\n", period);
        return 0;
    }
    const int wholePeriod = floorToInt(period);
    if (wholePeriod <= periodSearchRadius)
        return 0;

    // As the period is at most half the window, the size below cannot turn negative: 1000 samples
    // and a period of 400 give an overlap of 400 and 200 entries.
    const int overlap = std::max(size / 4, wholePeriod);
    std::vector<float> periods(size - wholePeriod - overlap);
    trackPeriod(window, wholePeriod, overlap, periods);
    std::vector<float> smoothed(periods.size());
    HannSmoother(size / 8).smoothEdgeReplicate(periods, smoothed);

    float largestStep = 0;
    for (size_t j = 1; j < smoothed.size(); ++j)
        largestStep = std::max(largestStep, std::abs(smoothed[j] - smoothed[j - 1]));
    return static_cast<float>(overlap * largestStep / period * rate_ / 10000);
}
