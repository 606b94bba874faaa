#include "analysis/Channel.h"
#include "analysis/Peaks.h"
#include "analysis/Resampling.h"

#include <algorithm>
#include <optional>

namespace {

/// A chunk further than this from the short-term mean, in semitones, starts another note.
constexpr float largestPitchStep = 2;
/// The statistics of a note say little until it has more chunks than this.
constexpr int chunksForSpreadTest = 4;
/// The deviations, in semitones, of a chunk that has been taken out of its note.
constexpr float loneShortTermDeviation = 0.2F;
constexpr float loneLongTermDeviation = 0.05F;
/// How often a long note's summed period is set right, and the largest share by which it can have strayed.
constexpr double periodCorrectionSeconds = 10;
constexpr float largestPeriodCorrection = 0.1F;

/// How far the short-term pitch of `now` lies outside the long-term band of `reference`; negative inside it.
double spreadBetween(const ChunkAnalysis& now, const ChunkAnalysis& reference)
{
    return std::abs(now.shortTermMean - reference.longTermMean)
           - (reference.longTermDeviation + now.shortTermDeviation);
}

float pitchJump(const ChunkAnalysis& record)
{
    return std::abs(record.pitch - static_cast<float>(record.shortTermMean));
}

/// The small errors in each chunk's period difference add up, and within minutes would pull a long note into
/// another octave. Returns the difference that leads back to the period which the record really has.
std::optional<float> correctedPeriodDiff(const NoteRecord& note, const ChunkAnalysis& record)
{
    const float expected = note.octaveEstimate * note.currentPeriod / note.firstPeriod;
    const float error = record.periodEstimates[record.nearestCandidate(expected)] / expected - 1;
    return std::abs(error) < largestPeriodCorrection ? std::optional(error * note.currentPeriod)
                                                     : std::nullopt;
}

void takeOutOfNote(ChunkAnalysis& record)
{
    record.noteIndex = -1;
    record.notePlaying = false;
    record.shortTermMean = record.longTermMean = record.pitch;
    record.shortTermDeviation = loneShortTermDeviation;
    record.longTermDeviation = loneLongTermDeviation;
    record.periodRatio = 1;
}

void putIntoNote(ChunkAnalysis& record, int noteIndex)
{
    record.noteIndex = noteIndex;
    record.notePlaying = true;
}

} // namespace

const NoteRecord* Channel::noteAt(int noteIndex) const
{
    return notes.contains(noteIndex) ? &notes.element(noteIndex) : nullptr;
}

const NoteRecord* Channel::noteOfCurrentChunk() const
{
    const ChunkAnalysis* record = currentChunkData();
    return record ? noteAt(record->noteIndex) : nullptr;
}

const NoteRecord* Channel::lastNote() const
{
    return noteAt(notes.size() - 1);
}

bool Channel::noteSpansMoreThanTwoChunks(int noteIndex) const
{
    const NoteRecord* note = noteAt(noteIndex);
    return note && note->endChunk - note->startChunk > 2;
}

bool Channel::isNoteStartChunk(int chunk) const
{
    const ChunkAnalysis* record = chunkData(chunk);
    const NoteRecord* note = record ? noteAt(record->noteIndex) : nullptr;
    return note && note->startChunk == chunk;
}

void Channel::decideNoteState(int chunk, float periodDiff)
{
    ChunkAnalysis& record = chunkRecords.element(chunk);
    record.reason = ReasonNone;

    const bool sounding = record.period > 0 && passesNoteScore(record);
    if (!noteIsPlaying && sounding) {
        openNote(chunk);
        periodDiff = 0;
    } else if (noteIsPlaying && (!sounding || detectsNoteChange(chunk))) {
        closeNote(chunk);
    }

    if (noteIsPlaying)
        extendNote(chunk, periodDiff);
}

void Channel::feedNoteVibrato(int chunk)
{
    const ChunkAnalysis* record = chunkData(chunk);
    if (record && record->noteIndex >= 0)
        notes.back().scanVibratoTurns(chunk);
}

void Channel::openNote(int chunk)
{
    const ChunkAnalysis& record = chunkRecords.element(chunk);
    noteIsPlaying = true;
    notes.pushBack(NoteRecord(this, chunk, record));
    unsettleNote();
    restartNsdfAccumulation(record.period);
    averageFilter.clearHistory();
    smoothingFilter.clearHistory();
}

void Channel::closeNote(int chunk)
{
    noteIsPlaying = false;
    if (chunkRecords.element(chunk).reason != ReasonNone)
        revisitNoteBoundary(chunk);
}

void Channel::extendNote(int chunk, float periodDiff)
{
    ChunkAnalysis& record = chunkRecords.element(chunk);
    NoteRecord& note = notes.back();
    if ((chunk + 1 - note.startChunk) % parent->chunksIn(periodCorrectionSeconds) == 0)
        periodDiff = correctedPeriodDiff(note, record).value_or(periodDiff);
    accumulateNsdf(dbToAmplitude(record.levels[AmpRms]), periodDiff);
    putIntoNote(record, notes.size() - 1);
    note.endChunk = chunk + 1;
    addToCurrentNote(chunk);
    note.octaveEstimate = estimateNoteOctavePeriod();
    if (parent->settings().analysisType != AnalysisType::CpmModifiedCepstrum)
        refreshNotePitches(chunk);
}

void Channel::addToCurrentNote(int chunk)
{
    const ChunkAnalysis& record = chunkRecords.element(chunk);
    notes.back().addChunk(record, parent->framesPerChunk() / record.period);
}

bool Channel::detectsNoteChange(int chunk)
{
    ChunkAnalysis& record = chunkRecords.element(chunk);
    const NoteRecord& note = notes.back();
    const int span = note.endChunk - note.startChunk;

    const double spread = spreadBetween(record, record);
    if (span > chunksForSpreadTest && spread > 0) {
        record.reason = ReasonSpread;
        return true;
    }

    const int earlier = std::max(chunk - parent->chunksIn(shortTermSeconds), note.startChunk);
    record.spread = spread;
    record.spread2 = spreadBetween(record, chunkRecords.element(earlier));
    if (span >= parent->chunksIn(longTermSeconds) / 2 && record.spread2 > 0)
        record.reason = ReasonEarlierSpread;
    else if (span > 1 && pitchJump(record) > largestPitchStep)
        record.reason = ReasonJump;
    return record.reason != ReasonNone;
}

// The statistics notice a new note some chunks after it began, so the boundary goes back to the largest jump.
void Channel::revisitNoteBoundary(int end)
{
    NoteRecord& note = notes.back();
    const int begin = std::max(end - parent->chunksIn(longTermSeconds), note.startChunk);
    if (begin >= end)
        return;

    const int boundary = largestPitchJump(begin, end);
    note.endChunk = boundary;
    note.recalcMeanPitch();
    chunkRecords.element(boundary).reason = ReasonRevisedBoundary;
    for (int chunk = boundary; chunk <= end; ++chunk)
        takeOutOfNote(chunkRecords.element(chunk));
    restartNoteBetween(boundary, end);
    forgetColumnsFrom(boundary);
}

int Channel::largestPitchJump(int begin, int end) const
{
    int best = begin;
    float largest = 0;
    for (int chunk = begin + 1; chunk <= end; ++chunk) {
        if (const float jump = pitchJump(chunkRecords.element(chunk)); jump > largest) {
            best = chunk;
            largest = jump;
        }
    }
    return best;
}

void Channel::restartNoteBetween(int boundary, int end)
{
    const auto passes = [this](int chunk) { return passesNoteScore(chunkRecords.element(chunk)); };
    int start = boundary + 1;
    while (start < end && !passes(start))
        ++start;
    if (start >= end)
        return;

    openNote(start);
    for (int chunk = start; chunk < end && passes(chunk); ++chunk) {
        putIntoNote(chunkRecords.element(chunk), notes.size() - 1);
        addToCurrentNote(chunk);
    }
    restartNsdfAccumulation(chunkRecords.element(end - 1).period);
}

void Channel::restartNsdfAccumulation(float period)
{
    nsdfAggregateWeight = 0;
    nsdfAggregateData.fill(0);
    nsdfAggregateDataScaled.fill(0);
    NoteRecord& note = notes.back();
    note.nsdfWeightSum = 0;
    note.firstPeriod = note.currentPeriod = period;
}

void Channel::accumulateNsdf(float weight, float periodDiff)
{
    NoteRecord& note = notes.back();
    nsdfAggregateWeight += weight;
    note.nsdfWeightSum += weight;
    note.currentPeriod += periodDiff;

    // The sound's current chunk moves on only after the analysis, so the ratio lands in the previous record.
    const float ratio = note.currentPeriod / note.firstPeriod;
    if (ChunkAnalysis* record = chunkData(parent->currentChunk()))
        record->periodRatio = ratio;

    // Undoing the drift of the period lets one peak sharpen in the scaled aggregate.
    resampleArray(nsdfData, stretchedNsdf_, 0, ratio * nsdfData.size());
    addScaled(nsdfAggregateData, nsdfData, weight);
    addScaled(nsdfAggregateDataScaled, stretchedNsdf_, weight);
    divideInto(nsdfAggregateData, note.aggregateCorrelation, note.nsdfWeightSum);
    divideInto(nsdfAggregateDataScaled, note.aggregateCorrelationScaled, note.nsdfWeightSum);
}

float Channel::estimateNoteOctavePeriod()
{
    const GrowArray<float>& curve = nsdfAggregateDataScaled;
    lobes_.clear();
    const float threshold = intThreshold * curve[findLobeMaxima(curve, lobes_)];
    if (lobes_.empty())
        return -1;
    const auto strong = std::ranges::find_if(lobes_, [&](int lobe) { return curve[lobe] >= threshold; });
    return (strong == lobes_.end() ? lobes_.front() : *strong) + 1;
}
