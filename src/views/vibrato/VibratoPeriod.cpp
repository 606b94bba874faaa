/*
 * Finds a vibrato cycle by its index among a note's troughs. The latest one is sought from the
 * current time, and older ones by stepping that index back. Both ways end in one lookup, which
 * yields a false period when a trough or the peak between is lacking.
 */
#include "views/vibrato/VibratoPeriod.h"

#include "app/GData.h"
#include "views/vibrato/CurrentNote.h"

#include <algorithm>

namespace {

VibratoPeriod periodAt(const NoteRecord& note, int index, std::int64_t currentSample)
{
    const GrowArray<int>& troughs = *note.troughs;
    const GrowArray<int>& peaks = *note.peaks;
    if (index < 0 || index + 1 >= troughs.size())
        return {};

    const int peakIndex = turnsBefore(peaks, troughs[index]);
    if (peakIndex == peaks.size() || peaks[peakIndex] > troughs[index + 1])
        return {};
    return {troughs[index], troughs[index + 1], peaks[peakIndex], index, peakIndex, currentSample, &note};
}

} // namespace

VibratoPeriod VibratoPeriod::earlier(int cycles) const
{
    return note ? periodAt(*note, index - cycles, currentSample) : VibratoPeriod();
}

VibratoPeriod periodBefore(const NoteRecord& note, std::int64_t currentSample)
{
    // Troughs at 10, 50 and 90 with the position at 60 give 2 - 2 = 0, the cycle from 10 to 50.
    // With fewer than two passed, the first cycle is tried, and the check below drops it if it is
    // still running.
    const int index = std::max(turnsBefore(*note.troughs, currentSample) - 2, 0);
    const VibratoPeriod period = periodAt(note, index, currentSample);
    return period.end <= currentSample ? period : VibratoPeriod();
}

VibratoPeriod latestVibratoPeriod(const Channel* channel)
{
    const NoteRecord* note = currentNote(channel);
    if (!note || !hasDetailedPitch(*channel))
        return {};

    const AnalysedSound& sound = *channel->parent;
    const std::int64_t chunk = sound.chunkAtTime(gdata->view()->currentTime());
    // The smoothed track lags the sound by the filter's group delay, so the position moves on by
    // as much.
    return periodBefore(*note, chunk * sound.framesPerChunk() + channel->smoothingFilter.groupDelay());
}
