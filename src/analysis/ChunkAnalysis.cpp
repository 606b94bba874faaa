/*
 * Rates a chunk's levels against the thresholds in the settings, looks up period candidates by
 * lag, and finds where a value is smallest and largest in a range of chunks. Both range searches
 * share one template and differ only in the value they read from a record.
 */
#include "analysis/ChunkAnalysis.h"

#include "analysis/AnalysisSettings.h"

namespace {

template <typename Measure>
ChunkExtremes extremes(const ChunkedArray<ChunkAnalysis>& records, int begin, int end, Measure measure)
{
    // Strict comparisons against this start keep the earliest of equal values, and an empty range
    // never reads a record.
    ChunkExtremes found{begin, begin};
    for (int chunk = begin + 1; chunk < end; ++chunk) {
        const float value = measure(records.element(chunk));
        if (value < measure(records.element(found.min)))
            found.min = chunk;
        if (value > measure(records.element(found.max)))
            found.max = chunk;
    }
    return found;
}

} // namespace

void ChunkAnalysis::computeNoteScores(const AnalysisSettings& settings)
{
    // 0 at the mode's low threshold, 1 at its high one.
    const auto score = [&](AmplitudeMode mode) {
        const auto toUnit = amplitudeModeToUnit[mode];
        const double low = toUnit(settings.modeThreshold(mode, LowThreshold));
        const double high = toUnit(settings.modeThreshold(mode, HighThreshold));
        // Level and thresholds pass through the same conversion first. On that scale, a level of
        // 0.5 between thresholds of 0.2 and 0.6 scores 0.75.
        return bounded((toUnit(levels[mode]) - low) / (high - low), 0.0, 1.0);
    };
    // As a product, the score is 0 as soon as either level is at or below its low threshold.
    levels[AmpNoteScore] = static_cast<float>(score(AmpCorrelation) * score(AmpRms));
    levels[AmpNoteChangeScore] = static_cast<float>(1 - score(AmpFrequencyChangeness));
}

int ChunkAnalysis::nearestCandidate(float lag) const
{
    const float* first = periodEstimates.data();
    return static_cast<int>(nearestElement(first, first + periodEstimates.size(), lag) - first);
}

ChunkExtremes minMaxPitch(const ChunkedArray<ChunkAnalysis>& records, int begin, int end)
{
    return extremes(records, begin, end, [](const ChunkAnalysis& record) { return record.pitch; });
}

ChunkExtremes minMaxByMember(const ChunkedArray<ChunkAnalysis>& records, int begin, int end,
                             AmplitudeMode mode)
{
    return extremes(records, begin, end, [mode](const ChunkAnalysis& record) { return record.levels[mode]; });
}
