#pragma once

#include "analysis/AmplitudeMode.h"
#include "analysis/ChunkedArray.h"
#include "analysis/GrowArray.h"

#include <array>
#include <vector>

class AnalysisSettings;

/// Why a note boundary was found at a chunk. The debug view shows the numbers.
enum NoteChangeReason : int {
    ReasonNone = 0,
    /// The short-term mean pitch has left the long-term mean.
    ReasonSpread = 1,
    /// The pitch is more than two semitones from the short-term mean.
    ReasonJump = 2,
    /// The short-term mean pitch has left the long-term mean of a moment ago.
    ReasonEarlierSpread = 4,
    /// The boundary was moved back to this chunk.
    ReasonRevisedBoundary = 5,
};

/// What the analysis found in one chunk of one channel. Pitches are note numbers, periods are in samples,
/// and an index of -1 means none.
struct ChunkAnalysis
{
    /// Recomputes the two score levels from the other levels and the current thresholds.
    void computeNoteScores(const AnalysisSettings& settings);

    /// The index of the period candidate nearest to `lag`, the shorter of two equally near.
    /// The record must have a candidate.
    [[nodiscard]] int nearestCandidate(float lag) const;

    /// One value for each AmplitudeMode. AmpRms is 20 log10 of the mean square: twice the RMS level in dB.
    std::array<float, amplitudeModeCount> levels{};

    /// All three are 0 when no period was chosen.
    float period = 0;
    float fundamentalFreq = 0;
    float pitch = 0;
    float _freqCentroid = 0;

    // Pitch statistics since the start of the note, and over its last 0.08 s and 0.8 s.
    double pitchSum = 0;
    double pitch2Sum = 0;
    double shortTermMean = 0;
    double shortTermDeviation = 0;
    double longTermMean = 0;
    double longTermDeviation = 0;
    double spread = 0;
    double spread2 = 0;

    // The sinusoid fitted to the 0.4 s of pitches around this chunk: semitones, Hz and radians.
    float vibratoPitch = 0;
    float vibratoWidth = 0;
    float vibratoWidthAdjust = 0;
    float vibratoSpeed = 0;
    float vibratoPhase = 0;
    float vibratoError = 0;

    NoteChangeReason reason = ReasonNone;
    /// Indices into periodEstimates, always valid or -1.
    int highestCorrelationIndex = -1;
    int chosenCorrelationIndex = -1;
    /// The note's current period over its first period.
    float periodRatio = 1;
    int cepstrumPeakIndex = -1;

    /// The period candidates in ascending order, and the height of the correlation at each.
    std::vector<float> periodEstimates;
    std::vector<float> periodEstimatesAmp;

    // Element j describes harmonic j + 1. The four lists are all empty or all of one length.
    /// Minus infinity for an absent harmonic.
    std::vector<float> harmonicAmplitudesDb;
    std::vector<float> harmonicAmplitudes;
    std::vector<float> harmonicFrequencies;
    /// In cycles: near 0 for a steady harmonic, 0.5 for an absent odd one, and up to 1 for noise.
    std::vector<float> harmonicPhaseDeviation;

    GrowArray<double> savedHistoryX;
    GrowArray<double> savedHistoryY;

    int noteIndex = -1;
    bool notePlaying = false;
    /// The first analysis is complete; a later one leaves the period, the statistics and the note alone.
    bool done = false;
};

/// The chunks that hold the smallest and the largest value of a range, the earliest of equals.
struct ChunkExtremes
{
    int min;
    int max;
};

/// The range is begin <= chunk < end, all stored; an empty one gives `begin` twice.
[[nodiscard]] ChunkExtremes minMaxPitch(const ChunkedArray<ChunkAnalysis>& records, int begin, int end);
[[nodiscard]] ChunkExtremes minMaxByMember(const ChunkedArray<ChunkAnalysis>& records, int begin, int end,
                                           AmplitudeMode mode);
