#pragma once

#include "views/score/ScoreRowIterator.h"

#include <optional>
#include <vector>

class Channel;

/// What the score reads from a channel. The caller holds its lock; the results need none.

struct PlayedNote
{
    /// In seconds.
    double startTime = 0;
    double length = 0;
    /// The nearest note number.
    int pitch = 0;
    /// 0 ... 1
    double loudness = 0;
};

/// Nothing for a null channel.
[[nodiscard]] std::optional<ScoreTimes> scoreTimes(const Channel* channel);

/// The notes of more than two chunks that start from one time to another, both included. The cost depends on
/// how many those are, and hardly on how many the channel has.
[[nodiscard]] std::vector<PlayedNote> notesStartingIn(const Channel& channel, double startTime,
                                                      double endTime);

/// When the note began that sounds at a time, or in a rest the one before it. Nothing before the first note
/// and after the end of the sound.
[[nodiscard]] std::optional<double> startOfLatestNote(const Channel& channel, double time);
