/*
 * Keeps the running record of one note: its level maxima, its mean pitch and the turning points of
 * its vibrato. addChunk() and recalcMeanPitch() both end in updateMeanPitch(), which relates the
 * period count to the note's length; neither moves endChunk, so it must already include the chunk.
 * scanVibratoTurns() resumes where its last call stopped and hands each local extreme to
 * considerTurn(), whose state decides whether to add it, move the last turn or ignore it.
 */
#include "analysis/NoteRecord.h"

#include "analysis/Channel.h"
#include "analysis/MusicTables.h"

#include <algorithm>

namespace {

// A turning point counts when it lies further than this from the one before, in pitch and in time.
constexpr float smallestTurnSemitones = 0.04F;
constexpr int shortestTurnMilliseconds = 42;
/// A first turning point that no opposite one answers within this time is dropped.
constexpr int loneTurnMilliseconds = 500;

float combinedScore(const ChunkAnalysis& record)
{
    // Positive only when the two together exceed 1: a level of 0.8 and a correlation of 0.7 give
    // 0.1.
    return static_cast<float>((dbToUnit(record.levels[AmpRms]) + record.levels[AmpCorrelation] - 1) * 0.2);
}

} // namespace

NoteRecord::NoteRecord(const Channel* channel)
    : channel(channel)
{}

// The scan starts one step into the note, so that the sample before it still belongs to the note.
// scanPosition is computed from stepSamples, which therefore has to stay declared ahead of it.
NoteRecord::NoteRecord(const Channel* channel, int startChunk, const ChunkAnalysis& record)
    : channel(channel)
    , startChunk(startChunk)
    , endChunk(startChunk + 1)
    , peakRmsDb(record.levels[AmpRms])
    , peakMaxAmpDb(record.levels[AmpMax])
    , peakAmpCorrelation(record.levels[AmpCorrelation])
    , peakCombinedScore(combinedScore(record))
    , aggregateCorrelation(channel->nsdfData.size())
    , aggregateCorrelationScaled(channel->nsdfData.size())
    , stepSamples(std::max(channel->parent->rate() / 1000, 1))
    , scanPosition(stepSamples + startChunk * channel->parent->framesPerChunk())
{}

double NoteRecord::noteLength() const
{
    return channel->parent->timeOfChunk(endChunk - startChunk);
}

void NoteRecord::addChunk(const ChunkAnalysis& record, float periods)
{
    peakRmsDb = std::max(peakRmsDb, record.levels[AmpRms]);
    peakMaxAmpDb = std::max(peakMaxAmpDb, record.levels[AmpMax]);
    peakAmpCorrelation = std::max(peakAmpCorrelation, record.levels[AmpCorrelation]);
    peakCombinedScore = std::max(peakCombinedScore, combinedScore(record));
    loudness = std::max(loudness, static_cast<float>(dbToUnit(record.levels[AmpRms])));
    periodCount += periods;
    updateMeanPitch();
}

void NoteRecord::recalcMeanPitch()
{
    resetPeriodCount();
    // A chunk of 1024 frames with a period of 256 samples adds 4 periods.
    for (int chunk = startChunk; chunk < endChunk; ++chunk)
        periodCount += channel->parent->framesPerChunk() / channel->chunkRecords.element(chunk).period;
    updateMeanPitch();
}

void NoteRecord::updateMeanPitch()
{
    // Periods per second are the mean frequency: 440 periods in 2 seconds give 220 Hz. The test
    // keeps an empty note from dividing by its length of 0.
    avgPitch = endChunk > startChunk ? freqToBoundedPitch(periodCount / noteLength()) : 0;
}

void NoteRecord::scanVibratoTurns(int chunk)
{
    const ChunkedArray<float>& track = channel->smoothedPitchTrack;
    if (!channel->parent->doingDetailedPitch() || track.empty())
        return;

    // Stops a step early, so that the sample after the scanned one still lies within the chunk.
    const int limit = (chunk + 1) * channel->parent->framesPerChunk() - stepSamples;
    for (; scanPosition < limit; scanPosition += stepSamples) {
        // Such a position is passed over for good, as scanPosition moves on regardless.
        if (!track.contains(scanPosition + stepSamples))
            continue;
        const float before = track.element(scanPosition - stepSamples);
        const float pitch = track.element(scanPosition);
        const float after = track.element(scanPosition + stepSamples);
        // Strict on the left and loose on the right, so that a flat top counts once, at its first
        // sample.
        if (pitch > before && pitch >= after)
            considerTurn(Turn::Peak, scanPosition, pitch);
        else if (pitch < before && pitch <= after)
            considerTurn(Turn::Trough, scanPosition, pitch);
    }
}

void NoteRecord::considerTurn(Turn turn, int position, float pitch)
{
    const bool isPeak = turn == Turn::Peak;
    GrowArray<int>& same = isPeak ? *peaks : *troughs;
    GrowArray<int>& opposite = isPeak ? *troughs : *peaks;
    const TurnState lone = isPeak ? TurnState::LonePeak : TurnState::LoneTrough;
    const TurnState confirmed = isPeak ? TurnState::AfterPeak : TurnState::AfterTrough;

    if (turnState == TurnState::None) {
        same.pushBack(position);
        turnState = lone;
    } else if (turnState == lone || turnState == confirmed) {
        // The pitch has gone on the same way: the further extreme is the real turn.
        if (isPeak ? pitch < lastTurnPitch : pitch > lastTurnPitch)
            return;
        same.back() = position;
    } else {
        const int distance = position - lastTurnSample;
        // An ignored turn leaves the last position and pitch untouched, so later ones are still
        // measured from the turn that was kept. With a step of 44 samples, the distance must
        // exceed 1848.
        if (std::abs(pitch - lastTurnPitch) <= smallestTurnSemitones
            || distance <= shortestTurnMilliseconds * stepSamples)
            return;
        // The list for this direction is empty only while the opposite turn stands alone. When the
        // answer takes 22000 samples or more at a step of 44, that turn is dropped and this one
        // becomes the lone first turn, which keeps the lists alternating.
        const bool answersTooLate = same.empty() && distance >= loneTurnMilliseconds * stepSamples;
        if (answersTooLate)
            opposite.popBack();
        same.pushBack(position);
        turnState = answersTooLate ? lone : confirmed;
    }
    lastTurnSample = position;
    lastTurnPitch = pitch;
}
