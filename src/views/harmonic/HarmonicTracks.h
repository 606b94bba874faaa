#pragma once

#include "views/harmonic/HarmonicHistory.h"

#include <functional>
#include <vector>

/// The shape of the walls that the harmonics trace behind the 3-D keyboard.

struct TrackPoint
{
    float pitch;
    /// The amplitude above the threshold.
    float height;
    /// In chunks: 0 for the last one of the history, and negative before it.
    int z;
};

/// An unbroken stretch of a track, the oldest point first.
using TrackRun = std::vector<TrackPoint>;

/// A harmonic shows while its amplitude is above the threshold, and its runs break where its pitch jumps by a
/// semitone or more.
struct HarmonicTrack
{
    /// The top edges of its walls.
    std::vector<TrackRun> walls;
    /// Lines that rise from the floor, follow a top edge and, unless a jump cuts them off, drop again.
    std::vector<TrackRun> outlines;
};

/// One track for each harmonic, the fundamental first.
[[nodiscard]] std::vector<HarmonicTrack> traceTracks(const HarmonicHistory& history, float threshold);

/// Leaves out points where several chunks crowd into a few pixels, since a software renderer spends
/// most of a frame on such slivers. Every run keeps its ends. `pixelsPerChunk` is asked about a z.
void thinOutTracks(std::vector<HarmonicTrack>& tracks, const HarmonicHistory& history,
                   const std::function<double(int)>& pixelsPerChunk);

/// The z of a line on the floor behind every sixteenth chunk of the sound.
[[nodiscard]] std::vector<int> timeLinePositions(const HarmonicHistory& history);
