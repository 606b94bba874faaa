#pragma once

#include "analysis/Channel.h"

#include <cstdint>

/// One cycle of a note's vibrato, from a trough over a peak to the next trough. It is false when there is
/// none. Positions are those of the smoothed pitch track. It is valid only while the channel stays locked.
struct VibratoPeriod
{
    explicit operator bool() const { return start >= 0; }
    [[nodiscard]] int length() const { return end - start; }
    /// The cycle so many before this one in the same note.
    [[nodiscard]] VibratoPeriod earlier(int cycles) const;

    int start = -1;
    int end = -1;
    int peak = -1;
    /// Of `start` in the note's troughs, and of `peak` in its peaks.
    int index = -1;
    int peakIndex = -1;
    /// Where the current time lies in the track.
    std::int64_t currentSample = 0;
    const NoteRecord* note = nullptr;
};

/// The last cycle of a note that is complete at a position.
[[nodiscard]] VibratoPeriod periodBefore(const NoteRecord& note, std::int64_t currentSample);

/// The same for the current note and the current time. The channel may be null; the caller holds its lock.
[[nodiscard]] VibratoPeriod latestVibratoPeriod(const Channel* channel);
