/*
 * Copies times and notes out of a channel as plain values for the score. Both the binary search in
 * firstNoteFrom and the early exit in notesStartingIn depend on channel.notes being in ascending
 * order of start.
 */
#include "views/score/PlayedNotes.h"

#include "analysis/Channel.h"

#include <numeric>

namespace {

/// The index of the first note that does not start before `time`; the number of notes if all do.
int firstNoteFrom(const Channel& channel, double time)
{
    int low = 0;
    int high = channel.notes.size();
    // Notes before low start before the time, and those from high on do not; the search ends when
    // the two meet.
    while (low < high) {
        const int middle = std::midpoint(low, high);
        if (channel.parent->timeOfChunk(channel.notes.element(middle).startChunk) < time)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

} // namespace

std::optional<ScoreTimes> scoreTimes(const Channel* channel)
{
    if (!channel)
        return std::nullopt;
    const AnalysedSound& sound = *channel->parent;
    // An empty channel counts as ending at chunk 0 rather than at -1.
    return ScoreTimes{.currentTime = sound.timeOfChunk(sound.currentChunk()),
                      .lastChunkTime = sound.timeOfChunk(std::max(channel->chunkCount() - 1, 0))};
}

std::vector<PlayedNote> notesStartingIn(const Channel& channel, double startTime, double endTime)
{
    std::vector<PlayedNote> notes;
    for (int index = firstNoteFrom(channel, startTime); index < channel.notes.size(); ++index) {
        const NoteRecord& note = channel.notes.element(index);
        const double time = channel.parent->timeOfChunk(note.startChunk);
        if (time > endTime)
            break;
        if (channel.noteSpansMoreThanTwoChunks(index))
            notes.push_back({time, note.noteLength(), roundToInt(note.meanPitch()), note.loudness});
    }
    return notes;
}

std::optional<double> startOfLatestNote(const Channel& channel, double time)
{
    // Steps back through the chunks of a rest until one belongs to a note. A time outside the
    // recorded chunks ends the loop at once.
    for (int chunk = channel.parent->chunkAtTime(time); channel.chunkRecords.contains(chunk); --chunk) {
        if (const NoteRecord* note = channel.noteAt(channel.chunkData(chunk)->noteIndex))
            return channel.parent->timeOfChunk(note->startChunk);
    }
    return std::nullopt;
}
