#pragma once

#include "analysis/AnalysisSettings.h"
#include "analysis/GrowArray.h"
#include "analysis/RealFft.h"

#include <optional>
#include <span>
#include <vector>

class Channel;
struct ChunkAnalysis;

/// The Fourier analysis of one sound, with the plans and buffers for its window size.
///
/// All channels of the sound share it, so only one analysis may run at a time: the audio thread holds the
/// SoundLock, the GUI thread at least the lock of the channel. Every operation needs setup() first.
class MyTransforms
{
public:
    /// A lag count of 0 means half the window, rounded up.
    void setup(int windowSize, int lagCount, double rate, bool equalLoudness, int numHarmonics);
    void freeBuffers();

    [[nodiscard]] int windowSize() const { return hannWindow_.size(); }
    [[nodiscard]] int lagCount() const { return lagCount_; }
    [[nodiscard]] bool equalLoudness() const { return equalLoudness_; }

    /// Analyses the channel's window into the record of `chunk` (MyTransformsChunk.cpp).
    /// The first analysis of a chunk decides its period and its note; a later one refreshes only what follows
    /// directly from the window.
    void analyseChunk(int chunk, Channel& channel);

    // Correlation. Each takes a window, fills output[j] for lag j + 1, and returns the energy of the window.

    /// r(lag), the sum of x[t] x[t + lag].
    float autocorrelate(std::span<const float> window, std::span<float> output);
    float autocorrelateCopy(std::span<const float> window, std::span<float> output);
    /// 2 r(lag) over the energy of the samples that overlap at that lag, or for AnalysisType::Autocorrelation
    /// r(lag) / r(0). Either lies in -1 ... 1.
    float normalizedSquareDifference(std::span<const float> window, std::span<float> output,
                                     AnalysisType type);
    /// The sum of (x[t] - x[t + lag])².
    float squareDifference(std::span<const float> window, std::span<float> output);

    /// The worst match, -1 ... 1, between any one period of the window and the next.
    [[nodiscard]] static float minPeriodicCorrelation(std::span<const float> window, float period);
    /// A measure of how fast the period changes at most within the window.
    [[nodiscard]] float estimatePeriodDrift(std::span<const float> window, float period) const;

    // Spectra (MyTransformsSpectrum.cpp).

    void applyHannWindow(std::span<float> block) const;
    /// Fills the channel's two spectra, and for the cepstrum method its cepstrum and the record's peak index.
    void analyseSpectrum(Channel& channel, std::span<const float> window, int chunk, AnalysisType type);
    /// Fills the record's four harmonic lists. `period` is at most half the window. A harmonic's amplitude
    /// is 0 at `noiseFloorDb` and 1 at 0 dB.
    void analyseHarmonics(std::span<const float> window, ChunkAnalysis& record, double period,
                          double noiseFloorDb);
    /// Reads every binStep-th bin of the latest spectrum; 0 and 0 from half the rate upwards.
    void harmonicAmplitudesAndPhases(std::span<float> magnitudes, std::span<float> phases, int binStep) const;

private:
    struct HarmonicReading
    {
        GrowArray<float> magnitudes;
        GrowArray<float> phases;
    };

    void analysePeriod(int chunk, Channel& channel, std::span<const float> window, AnalysisType type);
    void findPeriodCandidates(std::span<const float> nsdf, ChunkAnalysis& record);
    void analyseCepstrum(Channel& channel, ChunkAnalysis& record);

    int lagCount_ = 0;
    double rate_ = 0;
    bool equalLoudness_ = false;
    int numHarmonics_ = 0;

    /// As long as the window.
    std::optional<RealFft> spectrum_;
    /// Longer by the lag count, so that the zeros behind the window keep the correlation from wrapping round.
    std::optional<RealFft> correlation_;
    GrowArray<float> hannWindow_;
    /// The magnitude that a sinusoid of amplitude 1 has under the Hann window.
    float hannScalar_ = 0;

    /// Taken half a period apart.
    std::array<HarmonicReading, 3> harmonicReadings_;
    std::vector<int> lobes_;
};
