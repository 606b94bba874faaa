#include "views/harmonic/HarmonicTracks.h"

#include "analysis/MusicTables.h"
#include "analysis/Numeric.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <utility>

namespace {

constexpr int chunksPerTimeLine = 16;
/// Thinning never joins chunks into a slice of wall that is wider than this, or that has more of them.
constexpr double maxSlicePixels = 3;
constexpr int maxSliceChunks = 8;

/// One harmonic in every chunk of a history; nothing where it does not show.
using Crest = std::vector<std::optional<TrackPoint>>;

Crest crestOf(const HarmonicHistory& history, size_t index, float threshold)
{
    const int rowCount = static_cast<int>(history.size());
    Crest crest(rowCount);
    for (int row = 0; row < rowCount; ++row) {
        if (index >= history[row].harmonics.size())
            continue;
        const Harmonic& harmonic = history[row].harmonics[index];
        if (harmonic.amplitude > threshold && harmonic.frequency > 0) {
            crest[row] = TrackPoint{static_cast<float>(freqToPitch(harmonic.frequency)),
                                    harmonic.amplitude - threshold, row + 1 - rowCount};
        }
    }
    return crest;
}

bool isJump(float from, float to)
{
    return std::abs(to - from) >= 1;
}

TrackPoint footOf(TrackPoint point)
{
    point.height = 0;
    return point;
}

void finishRun(TrackRun& run, std::vector<TrackRun>& runs)
{
    if (run.size() > 1)
        runs.push_back(run);
    run.clear();
}

std::vector<TrackRun> wallsOf(const Crest& crest)
{
    std::vector<TrackRun> walls;
    TrackRun run;
    for (const std::optional<TrackPoint>& point : crest) {
        if (point && (run.empty() || !isJump(run.back().pitch, point->pitch)))
            run.push_back(*point);
        else
            finishRun(run, walls);
    }
    finishRun(run, walls);
    return walls;
}

/// `lastPitch` is that of the point shown last, in this track or the one before. An outline starts only near
/// it, which spares stray points a line of their own.
std::vector<TrackRun> outlinesOf(const Crest& crest, float& lastPitch)
{
    std::vector<TrackRun> outlines;
    TrackRun run;
    const auto dropToFloor = [&] {
        if (!run.empty())
            run.push_back(footOf(run.back()));
        finishRun(run, outlines);
    };

    for (const std::optional<TrackPoint>& point : crest) {
        if (!point) {
            dropToFloor();
        } else if (isJump(std::exchange(lastPitch, point->pitch), point->pitch)) {
            finishRun(run, outlines);
        } else {
            if (run.empty())
                run.push_back(footOf(*point));
            run.push_back(*point);
        }
    }
    dropToFloor();
    return outlines;
}

} // namespace

std::vector<HarmonicTrack> traceTracks(const HarmonicHistory& history, float threshold)
{
    size_t trackCount = 0;
    for (const ChunkHarmonics& chunk : history)
        trackCount = std::max(trackCount, chunk.harmonics.size());

    std::vector<HarmonicTrack> tracks;
    float lastPitch = 0;
    for (size_t index = 0; index < trackCount; ++index) {
        const Crest crest = crestOf(history, index, threshold);
        tracks.push_back({wallsOf(crest), outlinesOf(crest, lastPitch)});
    }
    return tracks;
}

void thinOutTracks(std::vector<HarmonicTrack>& tracks, const HarmonicHistory& history,
                   const std::function<double(int)>& pixelsPerChunk)
{
    // Going by the chunk's number keeps the same points from frame to frame, so the walls do not shimmer.
    std::vector<bool> keptAtAge(history.size());
    for (int age = 0; age < std::ssize(history); ++age) {
        const unsigned fitting =
            bounded(floorToInt(maxSlicePixels / pixelsPerChunk(-age)), 1, maxSliceChunks);
        keptAtAge[age] = (history.back().chunk - age) % static_cast<int>(std::bit_floor(fitting)) == 0;
    }

    const auto thinOut = [&](TrackRun& run) {
        std::erase_if(run, [&, oldest = run.front().z, newest = run.back().z](const TrackPoint& point) {
            return point.z > oldest && point.z < newest && !keptAtAge[-point.z];
        });
    };
    for (HarmonicTrack& track : tracks) {
        std::ranges::for_each(track.walls, thinOut);
        std::ranges::for_each(track.outlines, thinOut);
    }
}

std::vector<int> timeLinePositions(const HarmonicHistory& history)
{
    std::vector<int> positions;
    for (const ChunkHarmonics& chunk : history) {
        if (chunk.analysed && chunk.chunk % chunksPerTimeLine == 0)
            positions.push_back(chunk.chunk - history.back().chunk - 1);
    }
    return positions;
}
