/*
 * Finds the note that a chunk belongs to and works out where it falls on a canvas. NoteWindow
 * fixes its scroll offset once, in its constructor, so a new current chunk or zoom needs a new
 * window.
 */
#include "views/vibrato/CurrentNote.h"

#include <algorithm>

namespace {

constexpr double initialPixelsPerChunk = 2;

} // namespace

const NoteRecord* shownNoteAt(const Channel& channel, int chunk)
{
    const ChunkAnalysis* record = channel.chunkData(chunk);
    return record && channel.noteSpansMoreThanTwoChunks(record->noteIndex) ? channel.noteAt(record->noteIndex)
                                                                           : nullptr;
}

const NoteRecord* currentNote(const Channel* channel)
{
    return channel ? shownNoteAt(*channel, channel->parent->currentChunk()) : nullptr;
}

float trackPitch(const ChunkedArray<float>& track, double position)
{
    // A long sound has more samples than roundToInt can count.
    return track.element(static_cast<int>(bounded(std::rint(position), 0.0, track.size() - 1.0)));
}

// The turns must ascend. A turn exactly at the position does not count: for turns at 10, 20 and
// 30, position 20 gives 1.
int turnsBefore(const GrowArray<int>& turns, double position)
{
    return static_cast<int>(std::ranges::lower_bound(turns, position) - turns.begin());
}

bool hasDetailedPitch(const Channel& channel)
{
    return channel.parent->doingDetailedPitch() && !channel.smoothedPitchTrack.empty();
}

double pixelsPerChunk(double wheelPosition)
{
    const double position = bounded(wheelPosition, lowestWheelPosition, highestWheelPosition);
    // Position 25 gives 2 pixels, 50 gives 20 and 100 gives 200.
    return initialPixelsPerChunk * std::pow(10, std::log2(position / initialWheelPosition));
}

NoteWindow::NoteWindow(const NoteRecord& note, int currentChunk, double zoomX, int width, int margin)
    : startChunk_(note.startChunk)
    , zoomX_(zoomX)
    , left_(margin)
    , right_(width - margin)
{
    const int halfArea = (right_ - left_) / 2;
    const int middle = width / 2;
    const double noteWidth = (note.endChunk - note.startChunk) * zoomX;
    const double played = (currentChunk - note.startChunk) * zoomX;

    // With a width of 200 and a margin of 20, half the area is 80. A note 400 wide stays at the
    // left margin until 80 pixels have played. At 100 played the offset is 0, which puts the
    // current chunk at x 100. At 350 played the offset is 221, which pins the note's end to x 179.
    if (noteWidth <= right_ - left_ || played < halfArea)
        windowOffset_ = -left_;
    else if (noteWidth - played >= halfArea)
        windowOffset_ = played - middle;
    else
        windowOffset_ = noteWidth - (right_ - 1);
}
