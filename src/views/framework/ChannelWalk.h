#pragma once

#include "analysis/Channel.h"
#include "views/framework/CanvasMapping.h"

#include <algorithm>

/// Visits the stretch of a channel that a canvas shows, from left to right: by cached pixel columns when
/// several chunks share a pixel, and otherwise by chunks. Either way it takes about one step for each pixel,
/// whatever the zoom and however long the sound. The caller holds the channel's lock.
class ChannelWalk
{
public:
    ChannelWalk(const Channel& channel, const CanvasMapping& mapping);

    /// For a canvas whose zoom creeps from one repaint to the next. Narrows the columns to the next of a
    /// fixed series of widths, so that the cache lasts until the zoom has changed by a tenth.
    void steadyColumns();

    [[nodiscard]] bool byColumns() const { return chunksPerPixel_ > 1; }
    [[nodiscard]] double pixelsPerChunk() const { return 1 / chunksPerPixel_; }

    /// Columns count from the channel's first chunk.
    [[nodiscard]] int columnAtChunk(double chunk) const { return floorToInt(chunk / chunksPerColumn_); }
    /// The column at the left edge; negative when the canvas starts before the sound.
    [[nodiscard]] int firstColumn() const { return columnAtChunk(leftChunk_); }
    /// One past the last column that the analysed chunks fill.
    [[nodiscard]] int lastColumn() const { return columnAtChunk(channel_.chunkCount()); }

    /// Calls `visit(double x, const ChunkAnalysis&)`, up to two chunks beyond the right edge.
    template <typename Visit>
    void forEachChunk(Visit visit) const
    {
        const int end = std::min(channel_.chunkCount(), ceilToInt(leftChunk_ + width_ * chunksPerPixel_ + 2));
        for (int chunk = std::max(0, floorToInt(leftChunk_)); chunk < end; ++chunk)
            visit((chunk - leftChunk_) / chunksPerPixel_, channel_.chunkRecords.element(chunk));
    }

    /// Calls `visit(int x, int column, ZoomElement&)`. An element that the cache lacks is made by
    /// `fill(ZoomElement&, int column, double chunksPerColumn)`, and left out when that returns false.
    template <typename Fill, typename Visit>
    void forEachColumn(ZoomLookup& lookup, Fill fill, Visit visit) const
    {
        const double pixelsPerColumn = chunksPerColumn_ / chunksPerPixel_;
        const int first = firstColumn();
        const int end = std::min(lastColumn(), first + ceilToInt(width_ / pixelsPerColumn));

        lookup.setZoomLevel(chunksPerColumn_);
        if (lookup.size() < end)
            lookup.setSize(end);

        for (int column = std::max(0, first); column < end; ++column) {
            ZoomElement& element = lookup[column];
            if (element.exists || fill(element, column, chunksPerColumn_))
                visit(floorToInt((column - first) * pixelsPerColumn), column, element);
        }
    }

private:
    const Channel& channel_;
    int width_;
    double leftChunk_;
    double chunksPerPixel_;
    double chunksPerColumn_;
};
