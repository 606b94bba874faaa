#pragma once

#include "analysis/Channel.h"

/// Which note the vibrato view shows, and where. The caller holds the channel's lock.

/// The note that a chunk belongs to; null when there is none, or it is too short to show a vibrato.
[[nodiscard]] const NoteRecord* shownNoteAt(const Channel& channel, int chunk);
/// The same for the sound's current chunk; null without a channel.
[[nodiscard]] const NoteRecord* currentNote(const Channel* channel);

/// The pitch at a position in a track that is not empty. Outside the track it is the nearest stored one.
[[nodiscard]] float trackPitch(const ChunkedArray<float>& track, double position);
/// How many of a note's peaks, or of its troughs, lie before a position in the smoothed track.
[[nodiscard]] int turnsBefore(const GrowArray<int>& turns, double position);
/// Whether there are pitch tracks and turning points to show.
[[nodiscard]] bool hasDetailedPitch(const Channel& channel);

/// Pixels for each chunk at a position of the horizontal zoom wheel: ten times as many at twice the position.
[[nodiscard]] double pixelsPerChunk(double wheelPosition);

inline constexpr double lowestWheelPosition = 1;
inline constexpr double initialWheelPosition = 25;
inline constexpr double highestWheelPosition = 100;

/// A note's horizontal place on a canvas. One that fits between the margins starts at the left one. A longer
/// one scrolls so as to keep the current chunk in the middle, but no further than its own ends.
class NoteWindow
{
public:
    /// `zoomX` is in pixels for each chunk, and `margin` is kept free at each side.
    NoteWindow(const NoteRecord& note, int currentChunk, double zoomX, int width, int margin);

    /// How far the note's start lies to the left of the canvas's edge.
    [[nodiscard]] double windowOffset() const { return windowOffset_; }
    [[nodiscard]] double xOfChunk(double chunk) const
    {
        return (chunk - startChunk_) * zoomX_ - windowOffset_;
    }
    [[nodiscard]] double chunkAtX(double x) const { return startChunk_ + (x + windowOffset_) / zoomX_; }

    /// The ends of the drawing area.
    [[nodiscard]] int left() const { return left_; }
    [[nodiscard]] int right() const { return right_; }

private:
    int startChunk_;
    double zoomX_;
    int left_;
    int right_;
    double windowOffset_;
};
