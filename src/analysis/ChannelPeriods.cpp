/*
 * Settles which of a chunk's period candidates counts as its period and derives frequency, pitch
 * and pitch statistics from that choice. The records carry running sums of pitch, so a mean over a
 * stretch of a note takes one subtraction, but chunks must be worked through in ascending order,
 * the choice before the statistics. As a note grows, its octave estimate can shift and overturn
 * earlier choices. The settled prefix remembers between which estimates those choices stand, so
 * that usually just the newest chunks are redone.
 */
#include "analysis/Channel.h"
#include "analysis/MusicTables.h"

#include <algorithm>

namespace {

struct PitchStatistics
{
    double mean;
    double deviation;
};

/// A deviation is floor + scale * variance^(1/4), in semitones.
struct DeviationRule
{
    float scale;
    float floor;
};

constexpr DeviationRule longTermRule = {.scale = 0.2F, .floor = 0.02F};
constexpr DeviationRule shortTermRule = {.scale = 1.5F, .floor = 0.1F};

/// Over the chunks after `from` up to `to`, which lie `count` apart in one note.
PitchStatistics statisticsBetween(const ChunkAnalysis& from, const ChunkAnalysis& to, int count,
                                  DeviationRule rule)
{
    // At the note's first chunk both ends of the window are the same record, so its own pitch
    // serves as the mean and nothing is divided by zero.
    if (count <= 0)
        return {from.pitch, rule.floor};
    // The sums include their own chunk, so the difference leaves `from` out: sums of 60 and, two
    // chunks later, 183 give a mean of 61.5.
    const double mean = (to.pitchSum - from.pitchSum) / count;
    const double variance = (to.pitch2Sum - from.pitch2Sum) / count - square(mean);
    // Rounding can push the variance of a steady pitch just below zero, hence the absolute value.
    // A variance of 0.0016 has the fourth root 0.2, which makes 0.4 by the short-term rule and
    // 0.06 by the long-term one.
    return {mean, rule.scale * std::sqrt(std::sqrt(std::abs(variance))) + rule.floor};
}

} // namespace

// `index` must be a valid candidate. Without a previous record the sums start afresh, which keeps
// one note's pitches out of the next.
void Channel::storePeriodChoice(ChunkAnalysis& record, int index, const ChunkAnalysis* previousInNote) const
{
    record.chosenCorrelationIndex = index;
    record.levels[AmpCorrelation] = record.periodEstimatesAmp[index];
    record.period = record.periodEstimates[index];
    record.fundamentalFreq = parent->rate() / record.period;
    record.pitch = freqToBoundedPitch(record.fundamentalFreq);
    // Until a fit finds the centre of a vibrato, the chunk's own pitch stands for it.
    if (record.vibratoWidth == 0)
        record.vibratoPitch = record.pitch;
    record.pitchSum = (previousInNote ? previousInNote->pitchSum : 0) + record.pitch;
    record.pitch2Sum = (previousInNote ? previousInNote->pitch2Sum : 0) + square<double>(record.pitch);
}

// Candidates ascend, so the first one high enough is the shortest such period. With heights 0.5,
// 0.85 and 0.9 and a threshold of 0.8, the bar is 0.72 and index 1 wins over the highest peak.
void Channel::pickFirstStrongPeriod(int chunk)
{
    ChunkAnalysis& record = chunkRecords.element(chunk);
    const std::vector<float>& heights = record.periodEstimatesAmp;
    if (heights.empty())
        return;
    const float threshold = intThreshold * heights[record.highestCorrelationIndex];
    const auto strong =
        std::ranges::find_if(heights, [threshold](float height) { return height >= threshold; });
    // No height reaches the bar if the share exceeds 1 or the highest peak is negative; the first
    // candidate then stands in.
    storePeriodChoice(record, strong == heights.end() ? 0 : static_cast<int>(strong - heights.begin()),
                      nullptr);
}

bool Channel::choosePeriodNear(int chunk, float targetPeriod)
{
    ChunkAnalysis& record = chunkRecords.element(chunk);
    if (record.periodEstimates.empty())
        return false;
    const int index = parent->settings().analysisType == AnalysisType::Autocorrelation
                          ? record.highestCorrelationIndex
                          : record.nearestCandidate(targetPeriod);
    const bool changed = index != record.chosenCorrelationIndex;
    // Done even when the index stays the same, because the sums of the chunk before may have
    // changed.
    storePeriodChoice(record, index, isNoteStartChunk(chunk) ? nullptr : chunkData(chunk - 1));
    if (changed)
        forgetColumnsFrom(chunk);
    return changed;
}

// The note's estimate comes from the aggregate in which the drift of the period is undone, so the
// chunk's ratio leads back to its own period: 100 samples at a ratio of 1.02 become 102. A chunk
// outside a note yields -1.
float Channel::periodOctaveEstimate(int chunk) const
{
    const ChunkAnalysis* record = chunkData(chunk);
    const NoteRecord* note = record ? noteAt(record->noteIndex) : nullptr;
    return note ? record->periodRatio * note->octaveEstimate : -1;
}

void Channel::updatePitchStatistics(int chunk)
{
    if (notes.empty())
        return;
    ChunkAnalysis& record = chunkRecords.element(chunk);
    const auto statistics = [&](double seconds, DeviationRule rule) {
        // The window never reaches back past the start of the newest note, whose sums begin there.
        const int from = std::max(chunk - parent->chunksIn(seconds), notes.back().startChunk);
        return statisticsBetween(chunkRecords.element(from), record, chunk - from, rule);
    };
    const PitchStatistics longTerm = statistics(longTermSeconds, longTermRule);
    const PitchStatistics shortTerm = statistics(shortTermSeconds, shortTermRule);
    record.longTermMean = longTerm.mean;
    record.longTermDeviation = longTerm.deviation;
    record.shortTermMean = shortTerm.mean;
    record.shortTermDeviation = shortTerm.deviation;
}

void Channel::applyThresholdPercentage(int thresholdPercentage)
{
    const ChannelLock lock(*this);
    intThreshold = thresholdPercentage / 100.0F;
    // Ascending order matters, since each chunk's sums build on those of the chunk before.
    for (int chunk = 0; chunk < chunkCount(); ++chunk) {
        choosePeriodNear(chunk, periodOctaveEstimate(chunk));
        updatePitchStatistics(chunk);
    }
    unsettleNote();
    invalidatePitchCaches();
}

void Channel::refreshNotePitches(int chunk)
{
    if (notes.empty() || !chunkRecords.contains(chunk))
        return;
    NoteRecord& note = notes.back();

    // Going through the whole note for every new chunk would take time quadratic in its length.
    const AnalysisType type = parent->settings().analysisType;
    // The prefix is reusable only while the new estimate would repeat its choices and it does not
    // reach beyond `chunk`.
    if (!settled_.holdFor(type, note.octaveEstimate) || note.startChunk + settled_.count > chunk)
        unsettleNote();
    settled_.analysisType = type;
    settled_.octaveEstimate = note.octaveEstimate;

    // The chunks redone below are added to the note again, so the count first returns to its value
    // at the end of the settled prefix.
    note.periodCount = settled_.periodCount;
    for (int i = note.startChunk + settled_.count; i <= chunk; ++i) {
        choosePeriodNear(i, periodOctaveEstimate(i));
        updatePitchStatistics(i);
        addToCurrentNote(i);
        // The newest chunk learns its period ratio only when the next one arrives.
        if (i < chunk)
            settled_.add(chunkRecords.element(i), note.periodCount);
    }
}

bool Channel::SettledChunks::holdFor(AnalysisType type, float estimate) const
{
    return type == analysisType
           && (type == AnalysisType::Autocorrelation || estimate == octaveEstimate
               || (estimate > lowestEstimate && estimate < highestEstimate));
}

// Narrows the range of estimates to what this chunk tolerates as well, so the range holds for all
// settled chunks at once.
void Channel::SettledChunks::add(const ChunkAnalysis& record, double notePeriodCount)
{
    ++count;
    periodCount = notePeriodCount;

    // The target is periodRatio * estimate, and a choice stands while that stays between the midpoints to the
    // neighbouring candidates. The margin keeps clear of the rounding in that comparison.
    constexpr double margin = 1e-3;
    const std::vector<float>& candidates = record.periodEstimates;
    const int chosen = record.chosenCorrelationIndex;
    // The estimate has no bearing on the choice for such a chunk, so it sets no limits.
    if (chosen < 0 || record.noteIndex < 0 || record.periodRatio == 0)
        return;
    // With candidates 50, 100 and 200, the middle one chosen and a ratio of 1.25, the target must
    // stay between 75.1 and 149.9, and the estimate therefore between 60.08 and 119.92. A negative
    // ratio would swap the two limits.
    const auto keepTarget = [&](int neighbour, double side) {
        const double boundary =
            (candidates[chosen] + candidates[neighbour]) / 2.0 + side * margin * candidates[chosen];
        const double estimate = boundary / record.periodRatio;
        if (side * record.periodRatio > 0)
            lowestEstimate = std::max(lowestEstimate, estimate);
        else
            highestEstimate = std::min(highestEstimate, estimate);
    };
    // The first and the last candidate lack a neighbour on one side and leave that side open.
    if (chosen > 0)
        keepTarget(chosen - 1, +1);
    if (chosen + 1 < std::ssize(candidates))
        keepTarget(chosen + 1, -1);
}
