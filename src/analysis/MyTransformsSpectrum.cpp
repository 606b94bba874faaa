#include "analysis/Channel.h"
#include "analysis/MyTransforms.h"
#include "analysis/Peaks.h"
#include "analysis/Resampling.h"
#include "analysis/Vectorised.h"

#include <algorithm>

namespace {

constexpr float cepstrumPeakThreshold = 0.6F;

float power(std::complex<float> bin)
{
    return square(bin.real()) + square(bin.imag());
}

/// Brings a number of cycles into -0.5 <= result < 0.5.
double wrapCycles(double cycles)
{
    return cycles - std::floor(cycles + 0.5);
}

/// Turns the powers held in `logarithmic` into the two spectra: log10(a / 2) and ln(1 + 99 a) / ln(100),
/// where a is the amplitude of a sinusoid in the bin.
PELMORA_VECTORISED void scaleSpectra(std::span<float> logarithmic, std::span<float> compressed)
{
    const auto bins = static_cast<float>(logarithmic.size());
    const float logOfBins = std::log10(bins);
    const float gain = 99 * 2 / bins;
    constexpr float inverseLn100 = std::numbers::log10e_v<float> / 2;
    for (size_t i = 0; i < logarithmic.size(); ++i) {
        const float p = logarithmic[i];
        const float level = std::min(naturalLog(p) * inverseLn100 - logOfBins, 0.0F);
        compressed[i] = naturalLog(1 + gain * std::sqrt(p)) * inverseLn100;
        logarithmic[i] = p > 0 ? level : static_cast<float>(floorDb);
    }
}

/// Turns real parts into magnitudes and imaginary parts into phases.
PELMORA_VECTORISED void toPolar(std::span<float> real, std::span<float> imaginary)
{
    for (size_t i = 0; i < real.size(); ++i) {
        const std::complex<float> value(real[i], imaginary[i]);
        real[i] = std::sqrt(power(value));
        imaginary[i] = angleOf(value.real(), value.imag());
    }
}

PELMORA_VECTORISED void multiply(std::span<const float> a, std::span<const float> b, std::span<float> product)
{
    std::transform(a.begin(), a.end(), b.begin(), product.begin(), std::multiplies());
}

} // namespace

void MyTransforms::applyHannWindow(std::span<float> block) const
{
    multiply(block, hannWindow_, block);
}

void MyTransforms::analyseSpectrum(Channel& channel, std::span<const float> window, int chunk,
                                   AnalysisType type)
{
    multiply(window, hannWindow_, spectrum_->samples());
    spectrum_->forward();

    // The two purely real bins, at 0 Hz and at half the rate, share the first place.
    const auto bins = spectrum_->bins();
    std::ranges::transform(bins.first(bins.size() - 1), channel.fftMagnitudeLog.begin(), power);
    channel.fftMagnitudeLog[0] += square(bins.back().real());
    scaleSpectra(channel.fftMagnitudeLog, channel.fftMagnitudeScaled);

    if (type == AnalysisType::CpmModifiedCepstrum)
        analyseCepstrum(channel, *channel.chunkData(chunk));
}

void MyTransforms::analyseCepstrum(Channel& channel, ChunkAnalysis& record)
{
    std::ranges::copy(channel.fftMagnitudeScaled, spectrum_->bins().begin());
    spectrum_->bins().back() = 0;
    spectrum_->inverse();

    const auto raw = spectrum_->samples().first(channel.cepstrum.size());
    if (raw.front() > 0)
        divideInto(raw, channel.cepstrum, raw.front());
    else
        channel.cepstrum.fill(0);
    channel.cepstrum[0] = 1;
    record.cepstrumPeakIndex = firstLobeMaximumAbove(channel.cepstrum, cepstrumPeakThreshold);
}

void MyTransforms::harmonicAmplitudesAndPhases(std::span<float> magnitudes, std::span<float> phases,
                                               int binStep) const
{
    for (int harmonic = 0; harmonic < std::ssize(magnitudes); ++harmonic) {
        const int index = binStep * (harmonic + 1);
        const std::complex<float> bin = 2 * index < windowSize() ? spectrum_->bins()[index] : 0;
        magnitudes[harmonic] = bin.real();
        phases[harmonic] = bin.imag();
    }
    toPolar(magnitudes, phases);
}

void MyTransforms::analyseHarmonics(std::span<const float> window, ChunkAnalysis& record, double period,
                                    double noiseFloorDb)
{
    // Stretching a whole number of periods over the transform puts every harmonic exactly on a bin.
    const int periodsInWindow = floorToInt(windowSize() / period);
    const int periodsTransformed = periodsInWindow - 1;
    double start = (windowSize() - periodsInWindow * period) / 2;
    // What stretching leaves above the sound's own half rate is an image of lower frequencies.
    const int audible = std::min(numHarmonics_, floorToInt(period / 2));

    for (HarmonicReading& reading : harmonicReadings_) {
        resampleArray(window, spectrum_->samples(), start, periodsTransformed * period);
        applyHannWindow(spectrum_->samples());
        spectrum_->forward();
        reading.magnitudes.resize(audible);
        reading.phases.resize(audible);
        harmonicAmplitudesAndPhases(reading.magnitudes, reading.phases, periodsTransformed);
        reading.magnitudes.resize(numHarmonics_, 0);
        reading.phases.resize(numHarmonics_, 0);
        start += period / 2;
    }

    for (auto* list : {&record.harmonicAmplitudesDb, &record.harmonicAmplitudes, &record.harmonicFrequencies,
                       &record.harmonicPhaseDeviation})
        list->resize(numHarmonics_);

    const auto& [first, middle, last] = harmonicReadings_;
    const double fundamental = rate_ / period;
    for (int j = 0; j < numHarmonics_; ++j) {
        const float level = 20 * std::log10(middle.magnitudes[j] / hannScalar_);
        record.harmonicAmplitudesDb[j] = level;
        record.harmonicAmplitudes[j] = noiseFloorDb < 0 ? std::max(1 - level / noiseFloorDb, 0.0) : 0;

        // In half a period the odd harmonics turn by half a cycle even when they are perfectly in tune.
        const double expectedTurn = j % 2 == 0 ? 0.5 : 0;
        const double driftInHalfPeriod =
            wrapCycles((middle.phases[j] - first.phases[j]) / twoPi + expectedTurn);
        const double driftInPeriod = wrapCycles((last.phases[j] - first.phases[j]) / twoPi);
        record.harmonicPhaseDeviation[j] = std::abs(driftInHalfPeriod - driftInPeriod);
        record.harmonicFrequencies[j] = (j + 1 + driftInPeriod) * fundamental;
    }
}
