#pragma once

#include "views/framework/ChannelWalk.h"

#include <QColor>
#include <QRect>

#include <vector>

/// The shape of a channel's pitch contour, for the painter and for OpenGL alike.

/// What a contour is drawn for. The summary has a column cache of its own; a print fades towards white.
enum ContourViewType : int { ContourNormal, ContourSummary, ContourPrint };

/// A chunk that has a pitch.
struct ContourPoint
{
    QPoint position;
    QColor colour;
    /// A line leads here from the point before.
    bool joined;
};

/// A pixel column whose chunks stay within a semitone.
struct ContourColumn
{
    int x;
    float low;
    float high;
    QColor colour;
};

/// Points when zoomed in, columns when zoomed out.
struct Contour
{
    std::vector<ContourPoint> points;
    std::vector<ContourColumn> columns;
    /// The side of the square that marks each point; 0 while the points are too close for marks.
    int dotSize = 0;

    [[nodiscard]] QRect dotAt(QPoint position) const
    {
        return {position.x() - dotSize / 2, position.y() - dotSize / 2, dotSize, dotSize};
    }
};

/// Takes the channel's lock.
[[nodiscard]] Contour traceContour(Channel& channel, const CanvasMapping& mapping, ContourViewType viewType);

// The caller of the rest holds the channel's lock.

/// The chunk's pitch, or 0 when it is too faint or unclear to be a note.
[[nodiscard]] float scoredPitch(const Channel& channel, const ChunkAnalysis& record);

/// Summarises the chunks of a pixel column. False, with the element untouched, while some are still missing.
bool computeZoomElement(const Channel& channel, ZoomElement& element, int column, double chunksPerPixel);

/// Sets an element's clarity weight and colour from its loudest chunk.
void shadeZoomElement(const Channel& channel, ZoomElement& element);

/// ChannelWalk::forEachColumn over the channel's pitches.
template <typename Visit>
void forEachPitchColumn(Channel& channel, const ChannelWalk& walk, ContourViewType viewType, Visit visit)
{
    walk.forEachColumn(
        viewType == ContourSummary ? channel.summaryZoomLookup : channel.normalZoomLookup,
        [&](ZoomElement& element, int column, double chunksPerColumn) {
            return computeZoomElement(channel, element, column, chunksPerColumn);
        },
        [&](int x, int column, ZoomElement& element) {
            // The shade does not keep: it depends on the colours and on the loudest moment so far.
            shadeZoomElement(channel, element);
            visit(x, column, element);
        });
}
