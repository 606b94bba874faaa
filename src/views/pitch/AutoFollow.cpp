/*
 * Averages the pitch in the visible stretch of a channel. Depending on the zoom, the mean is built
 * from pixel columns or from single chunks, both feeding a weighted sum, while the channel stays
 * locked.
 */
#include "views/pitch/AutoFollow.h"

#include "views/framework/Contour.h"

namespace {

struct WeightedSum
{
    void add(double value, double weight)
    {
        total += value * weight;
        weights += weight;
    }

    double total = 0;
    double weights = 0;
};

/// A column counts for more the clearer it is and the further it lies from the current one.
WeightedSum sumColumns(Channel& channel, const ChannelWalk& walk, double currentTime)
{
    const int current = walk.columnAtChunk(currentTime / channel.parent->chunkDuration());
    // At least 1, because the current column may be the first or the last one and the span is a
    // divisor.
    const double leftSpan = std::max(1, current - walk.firstColumn());
    const double rightSpan = std::max(1, walk.lastColumn() - current);

    WeightedSum sum;
    forEachPitchColumn(channel, walk, ContourNormal, [&](int /*x*/, int column, const ZoomElement& element) {
        // With the current column at 300 and the first at 0, column 150 gets 0.5 and column 0 gets
        // 1. The current column itself would get 0 and is given 1 instead.
        const double distance = std::abs(column - current) / (column < current ? leftSpan : rightSpan);
        if (element.low > 0)
            sum.add((element.low + element.high) / 2, element.corr * (column == current ? 1 : distance));
    });
    return sum;
}

/// A chunk counts for more the louder and clearer it is.
WeightedSum sumChunks(const Channel& channel, const ChannelWalk& walk)
{
    WeightedSum sum;
    walk.forEachChunk([&](double /*x*/, const ChunkAnalysis& record) {
        if (const float pitch = scoredPitch(channel, record); pitch > 0)
            sum.add(pitch, dbToShade(record.levels[AmpRms]) * record.levels[AmpCorrelation]);
    });
    return sum;
}

} // namespace

std::optional<float> pitchToFollow(Channel& channel, const CanvasMapping& mapping, double currentTime)
{
    const ChannelLock lock(channel);
    const ChannelWalk walk(channel, mapping);
    const WeightedSum sum =
        walk.byColumns() ? sumColumns(channel, walk, currentTime) : sumChunks(channel, walk);
    // Without any weight there is no mean, and the division would be 0 by 0.
    if (sum.weights > 0)
        return sum.total / sum.weights;
    return std::nullopt;
}
