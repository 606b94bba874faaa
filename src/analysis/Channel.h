#pragma once

#include "analysis/AnalysedSound.h"
#include "analysis/AveragingFilter.h"
#include "analysis/ChunkAnalysis.h"
#include "analysis/ChunkedArray.h"
#include "analysis/GrowArray.h"
#include "analysis/IIR_Filter.h"
#include "analysis/NoteRecord.h"
#include "analysis/ZoomLookup.h"

#include <QColor>
#include <QString>

#include <atomic>
#include <limits>
#include <mutex>
#include <span>

/// One channel of a sound, and everything that the analysis keeps about it.
///
/// The audio thread appends to a channel while the views read it, so the caller holds a ChannelLock (or the
/// sound's SoundLock) for every member, except where a comment says otherwise.
class Channel
{
public:
    /// A lag count of 0 means half the window, rounded up.
    Channel(AnalysedSound* parent, int windowSize, int lagCount = 0);

    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    /// The lock is recursive. Use ChannelLock.
    void lock() const;
    void unlock() const;
    [[nodiscard]] bool isLocked() const { return lockDepth_ > 0; }

    /// The file's name, the channel's number when there are several, and "*" while unsaved. Needs no lock.
    [[nodiscard]] QString displayTitle() const;

    // The analysis window.

    /// Also forgets every chunk record.
    void resizeWindow(int windowSize, int lagCount = 0);
    /// Shifts the window left to make room for new frames at its end.
    void dropOldest(int frames);
    void zeroBuffers();
    /// Computes the cubicTable entries of the newest frames.
    void buildCubicTable(int frames);

    // Chunks.

    [[nodiscard]] int chunkCount() const { return chunkRecords.size(); }
    /// Null outside the stored range.
    [[nodiscard]] ChunkAnalysis* chunkData(int chunk);
    [[nodiscard]] const ChunkAnalysis* chunkData(int chunk) const;
    /// The record of the sound's current chunk, or null.
    [[nodiscard]] const ChunkAnalysis* currentChunkData() const;

    /// Makes room for a sound of known length, before its first chunk.
    void expectFrames(int frames);
    /// Analyses the window as a new chunk.
    void appendChunk(const FilterHistory& history = {});
    /// Analyses the window again as an existing chunk, to refresh the work arrays for the views.
    void reanalyseChunk(int chunk);

    [[nodiscard]] bool passesNoteScore(const ChunkAnalysis& record) const;
    [[nodiscard]] bool passesNoteChangeScore(const ChunkAnalysis& record) const;

    /// The mean pitch of the stored chunks in begin <= chunk < end, weighted by a Hann window, clarity and
    /// loudness; -1 when nothing has any weight.
    [[nodiscard]] float weightedAveragePitch(int begin, int end) const;
    /// The mean clarity of the chunks from begin to end inclusive, both clamped; -1 when there are none.
    [[nodiscard]] float averageCorrelation(int begin, int end) const;

    // These four take the lock themselves.

    void invalidatePitchCaches();
    void invalidateAmplitudeCache();
    /// Recomputes every chunk's note scores from the current thresholds.
    void rescoreAllChunks();
    /// Sets intThreshold and chooses every chunk's period again.
    void applyThresholdPercentage(int thresholdPercentage);

    // The choice among a chunk's period candidates (ChannelPeriods.cpp).

    /// Chooses the shortest period whose peak reaches intThreshold times the highest.
    void pickFirstStrongPeriod(int chunk);
    /// Returns whether the choice changed.
    bool choosePeriodNear(int chunk, float targetPeriod);
    /// The period that the chunk's note leads one to expect; -1 outside a note.
    [[nodiscard]] float periodOctaveEstimate(int chunk) const;
    void updatePitchStatistics(int chunk);

    // Per-sample pitch and vibrato (ChannelFinePitch.cpp).

    /// Fills detailedPeriod and detailedPitchSmoothed. Returns how far the period moved over the chunk.
    float computeFinePitch(std::span<const float> window, double period);
    /// Appends those two arrays to the pitch tracks as the samples of `chunk`.
    void storeFinePitch(int chunk);
    /// Copies them back from the tracks; 0 where the tracks hold nothing.
    void recallFinePitch(int chunk);
    /// Fits a sinusoid to the 0.4 s of pitches before `chunk` and stores it in the middle one's record.
    void fitVibrato(int chunk);

    // Notes (ChannelNotes.cpp).

    [[nodiscard]] static bool isNoteIndexValid(int noteIndex) { return noteIndex != -1; }
    /// These three give null when there is no such note.
    [[nodiscard]] const NoteRecord* noteAt(int noteIndex) const;
    [[nodiscard]] const NoteRecord* noteOfCurrentChunk() const;
    [[nodiscard]] const NoteRecord* lastNote() const;
    [[nodiscard]] bool noteSpansMoreThanTwoChunks(int noteIndex) const;
    [[nodiscard]] bool isNoteStartChunk(int chunk) const;

    /// Starts, continues or ends a note at a new chunk. `periodDiff` is how far the period moved over it.
    /// A chunk without a period belongs to no note.
    void decideNoteState(int chunk, float periodDiff);
    /// Lets the current note search a new chunk for vibrato turning points.
    void feedNoteVibrato(int chunk);
    /// Chooses the periods of the current note's chunks, up to `chunk`, by its latest octave estimate.
    void refreshNotePitches(int chunk);
    /// Makes the next refresh go through the whole note. Needed when earlier chunks were changed.
    void unsettleNote() { settled_ = {}; }

    /// Never changes, and needs no lock.
    AnalysedSound* const parent;

    // For the GUI thread alone, without a lock.
    QColor colour = Qt::black;
    bool isVisible = true;

    ChunkedArray<ChunkAnalysis> chunkRecords{0, 128};
    /// In the order of their start.
    ChunkedArray<NoteRecord> notes{0, 2048};
    bool noteIsPlaying = false;

    /// The pitch of every sample, through averageFilter and smoothingFilter respectively, so that a value
    /// stands groupDelay() samples after the one it describes. Empty without the sound's detailed pitch.
    ChunkedArray<float> pitchTrack{0, 2048};
    ChunkedArray<float> smoothedPitchTrack{0, 2048};

    /// The window, newest sample last: as it came, and after highPassFilter.
    GrowArray<float> inputData;
    GrowArray<float> filteredData;
    /// Four Catmull-Rom coefficients for each sample of the window.
    GrowArray<float> cubicTable;

    // Work arrays of the chunk analysed last.

    /// The correlation curve; element j belongs to lag j + 1.
    GrowArray<float> nsdfData;
    /// For each bin below half the rate: log10 of the magnitude, and the magnitude compressed into 0 ... 1.
    GrowArray<float> fftMagnitudeLog;
    GrowArray<float> fftMagnitudeScaled;
    GrowArray<float> cepstrum;
    /// The chunk's stretch of the two pitch tracks.
    GrowArray<float> detailedPeriod;
    GrowArray<float> detailedPitchSmoothed;

    /// Weighted sums of the current note's correlation curves, as they are and stretched to its first period.
    GrowArray<float> nsdfAggregateData;
    GrowArray<float> nsdfAggregateDataScaled;
    double nsdfAggregateWeight = 0;

    IIR_Filter highPassFilter;
    GrowingAverageFilter averageFilter;
    FastSmoothedAveragingFilter smoothingFilter;

    /// The share of the highest correlation peak that a period candidate must reach.
    float intThreshold;
    /// The number of chunks that a vibrato fit spans.
    const int vibratoFitChunks;
    /// The noise floor and the highest level so far, in dB.
    double rmsFloor = floorDb;
    double rmsCeiling = floorDb;

    ZoomLookup summaryZoomLookup;
    ZoomLookup normalZoomLookup;
    ZoomLookup amplitudeZoomLookup;

private:
    /// The two spans of the pitch statistics.
    static constexpr double longTermSeconds = 0.8;
    static constexpr double shortTermSeconds = 0.08;

    /// The leading chunks of the current note that a refresh would leave as they are.
    struct SettledChunks
    {
        int count = 0;
        double periodCount = 0;
        /// What they were last checked against.
        AnalysisType analysisType = AnalysisType::Cpm;
        float octaveEstimate = 0;
        /// Any estimate strictly between these two leads to the same choices.
        double lowestEstimate = -std::numeric_limits<double>::infinity();
        double highestEstimate = std::numeric_limits<double>::infinity();

        [[nodiscard]] bool holdFor(AnalysisType type, float estimate) const;
        void add(const ChunkAnalysis& record, double notePeriodCount);
    };

    void storePeriodChoice(ChunkAnalysis& record, int index, const ChunkAnalysis* previousInNote) const;

    /// Keeps the views' cached columns in step with a chunk that is new or has changed.
    void forgetColumnsFrom(int chunk);

    void openNote(int chunk);
    void closeNote(int chunk);
    void extendNote(int chunk, float periodDiff);
    void addToCurrentNote(int chunk);
    [[nodiscard]] bool detectsNoteChange(int chunk);
    void revisitNoteBoundary(int end);
    [[nodiscard]] int largestPitchJump(int begin, int end) const;
    void restartNoteBetween(int boundary, int end);
    void restartNsdfAccumulation(float period);
    void accumulateNsdf(float weight, float periodDiff);
    [[nodiscard]] float estimateNoteOctavePeriod();

    mutable std::recursive_mutex mutex_;
    mutable std::atomic<int> lockDepth_ = 0;
    SettledChunks settled_;

    // Scratch space, kept so that no chunk has to allocate it again.
    GrowArray<float> vibratoFitPitches_;
    GrowArray<float> samplePitches_;
    GrowArray<float> stretchedNsdf_;
    std::vector<int> lobes_;
};

/// Holds a channel's lock for a scope.
using ChannelLock = std::lock_guard<const Channel>;
