#pragma once

#include "analysis/AmplitudeMode.h"
#include "analysis/GrowArray.h"
#include "analysis/SharedRef.h"

class Channel;
struct ChunkAnalysis;

/// One detected note of a channel, guarded by that channel's lock. Copies share their turning points.
struct NoteRecord
{
    /// Where the search for vibrato turning points stands. A lone first turn is not yet a vibrato.
    enum class TurnState { None, LonePeak, LoneTrough, AfterPeak, AfterTrough };

    explicit NoteRecord(const Channel* channel = nullptr);
    NoteRecord(const Channel* channel, int startChunk, const ChunkAnalysis& record);

    /// In seconds.
    [[nodiscard]] double noteLength() const;
    /// The pitch of the note's mean frequency; 0 for a note without chunks.
    [[nodiscard]] float meanPitch() const { return avgPitch; }

    void resetPeriodCount() { periodCount = 0; }
    /// Takes a chunk's levels into the maxima and its periods into the mean pitch.
    void addChunk(const ChunkAnalysis& record, float periods);
    /// Counts the periods afresh from the chunk records.
    void recalcMeanPitch();
    /// Searches the smoothed pitch track up to the end of `chunk` for turning points.
    void scanVibratoTurns(int chunk);

    const Channel* channel;
    int startChunk = 0;
    /// One past the last chunk.
    int endChunk = 0;

    // Maxima over the note's chunks.
    float peakRmsDb = floorDb;
    float peakMaxAmpDb = floorDb;
    float peakAmpCorrelation = 0;
    float peakCombinedScore = 0;
    /// 0 ... 1
    float loudness = 0;

    /// A double, because a drone counts hundreds of thousands of periods in steps of a few.
    double periodCount = 0;
    float avgPitch = 0;

    /// The weighted mean of the chunks' correlation curves, as they are and stretched to the first period.
    GrowArray<float> aggregateCorrelation;
    GrowArray<float> aggregateCorrelationScaled;
    double nsdfWeightSum = 0;
    float firstPeriod = 0;
    float currentPeriod = 0;
    /// The period, on the scale of the first, that the stretched aggregate shows; -1 when it shows none.
    float octaveEstimate = 1;

    /// Positions of the vibrato's maxima and minima in the smoothed pitch track. They ascend and alternate.
    SharedRef<GrowArray<int>> peaks{new GrowArray<int>};
    SharedRef<GrowArray<int>> troughs{new GrowArray<int>};
    /// The search looks at one sample each millisecond.
    int stepSamples = 1;
    int scanPosition = 0;
    int lastTurnSample = -1;
    float lastTurnPitch = -1;
    TurnState turnState = TurnState::None;

private:
    enum class Turn { Peak, Trough };

    void updateMeanPitch();
    void considerTurn(Turn turn, int position, float pitch);
};
