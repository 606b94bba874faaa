#pragma once

#include "analysis/AmplitudeMode.h"

#include <array>
#include <atomic>

/// How a chunk's period is found.
enum class AnalysisType { Cpm, Autocorrelation, CpmModifiedCepstrum };

/// The switches and thresholds that steer the analysis of every sound, initially at their defaults.
/// Each is an atomic value that any thread may read or write at any time.
class AnalysisSettings
{
public:
    AnalysisSettings();

    [[nodiscard]] double modeThreshold(AmplitudeMode mode, int index) const;
    void setModeThreshold(AmplitudeMode mode, int index, double value);

    /// Whether anyone wants the current chunk analysed again when the position moves.
    [[nodiscard]] bool hasActiveUsers() const;

    std::atomic<bool> doingHarmonicAnalysis = true;
    std::atomic<bool> doingFreqAnalysis = true;
    std::atomic<bool> doingAutoNoiseFloor = true;
    std::atomic<AnalysisType> analysisType = AnalysisType::Cpm;

    // A sound takes these three when its channels are made, and keeps them.
    std::atomic<bool> doingEqualLoudness = true;
    std::atomic<bool> doingDetailedPitch = true;
    /// Percentage of the strongest correlation peak that a period candidate must reach.
    std::atomic<int> thresholdValue = 93;

    // Who needs the correlation, spectrum or cepstrum of the current chunk; counted by AnalysisUser.
    std::atomic<int> activeAnalysisUsers = 0;
    std::atomic<int> activeSpectrumUsers = 0;
    std::atomic<int> activeCepstrumUsers = 0;

private:
    std::array<std::array<std::atomic<double>, 2>, amplitudeModeCount> modeThresholds_;
};

/// Counts as one user in a counter of AnalysisSettings for as long as it lives.
class AnalysisUser
{
public:
    explicit AnalysisUser(std::atomic<int>& counter)
        : counter_(counter)
    {
        ++counter_;
    }
    ~AnalysisUser() { --counter_; }

    AnalysisUser(const AnalysisUser&) = delete;
    AnalysisUser& operator=(const AnalysisUser&) = delete;

private:
    std::atomic<int>& counter_;
};
