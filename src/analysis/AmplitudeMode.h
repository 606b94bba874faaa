#pragma once

#include <array>

/// The lowest level, in dB; anything quieter is raised to it.
inline constexpr double floorDb = -150;

/// 20 log10(x), kept in floorDb ... 0.
[[nodiscard]] double amplitudeToDb(double x);
[[nodiscard]] double dbToAmplitude(double db);

/// Maps floorDb ... 0 dB onto 0 ... 1, clamped; unitToDb is its inverse.
[[nodiscard]] double dbToUnit(double db);
[[nodiscard]] double unitToDb(double unit);

/// 10^(db / 40 + 1): a positive weight that grows with the level.
[[nodiscard]] double dbToShade(double db);

[[nodiscard]] double identityValue(double x);
[[nodiscard]] double complementValue(double x);

/// The place of `value` between bottom (0) and top (1), clamped; 0 when it has none.
[[nodiscard]] double fractionInRange(double value, double top, double bottom);

/// The loudness-like measures of a chunk. They index ChunkAnalysis::levels and the tables below.
enum AmplitudeMode : int {
    AmpRms,
    AmpMax,
    AmpCorrelation,
    AmpFrequencyChangeness,
    AmpDeltaFrequencyCentroid,
    AmpNoteScore,
    AmpNoteChangeScore,
};

inline constexpr int amplitudeModeCount = 7;

/// Every mode has a pair of thresholds.
enum ThresholdIndex : int { LowThreshold, HighThreshold };

struct AmplitudeModeInfo
{
    const char* name;
    /// A printf format that takes the low and the high threshold.
    const char* format;
    double (*toUnit)(double);
    double (*fromUnit)(double);
    std::array<double, 2> initialThresholds;
};

// clang-format off
inline constexpr std::array<AmplitudeModeInfo, amplitudeModeCount> amplitudeModes = {{
    {"RMS Amplitude (dB)",       "RMS Amp Threshold = %0.2f, %0.2f",             dbToUnit,        unitToDb,        {-85, -0.0}},
    {"Max Amplitude (dB)",       "Max Amp Threshold = %0.2f, %0.2f",             dbToUnit,        unitToDb,        {-30, -20}},
    {"Amplitude Correlation",    "Amp Corr Threshold = %0.2f, %0.2f",            identityValue,   identityValue,   {0.4, 1}},
    {"Frequency Changness",      "Freq Changeness Threshold = %0.2f, %0.2f",     complementValue, complementValue, {0.5, 0.02}},
    {"Delta Frequency Centroid", "Delta Freq Centroid Threshold = %0.2f, %0.2f", identityValue,   identityValue,   {0, 0.1}},
    {"Note Score",               "Note Score Threshold = %0.2f, %0.2f",          identityValue,   identityValue,   {0.03, 0.2}},
    {"Note Change Score",        "Note Change Score Threshold = %0.2f, %0.2f",   identityValue,   identityValue,   {0.12, 0.3}},
}};
// clang-format on

/// One column of amplitudeModes.
template <typename T>
[[nodiscard]] constexpr std::array<T, amplitudeModeCount> amplitudeModeColumn(T AmplitudeModeInfo::*column)
{
    std::array<T, amplitudeModeCount> values{};
    for (int mode = 0; mode < amplitudeModeCount; ++mode)
        values[mode] = amplitudeModes[mode].*column;
    return values;
}

inline constexpr auto amplitudeModeNames = amplitudeModeColumn(&AmplitudeModeInfo::name);
inline constexpr auto amplitudeModeFormats = amplitudeModeColumn(&AmplitudeModeInfo::format);
inline constexpr auto amplitudeModeToUnit = amplitudeModeColumn(&AmplitudeModeInfo::toUnit);
inline constexpr auto amplitudeModeFromUnit = amplitudeModeColumn(&AmplitudeModeInfo::fromUnit);
