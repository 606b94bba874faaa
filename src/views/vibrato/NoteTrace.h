#pragma once

#include "views/vibrato/CurrentNote.h"

#include <QPolygonF>
#include <QSize>

#include <vector>

/// How the user has set up the trace's canvas. All is in pixels, with y growing upwards.
struct TraceLayout
{
    QSize size;
    /// Kept free at each side for the names of the notes.
    int noteLabelOffset = 0;
    /// For each chunk, and for each cent.
    double zoomFactorX = pixelsPerChunk(initialWheelPosition);
    double zoomFactorY = 1;
    /// How far the note's mean pitch lies above mid-height.
    int offsetY = 0;
};

/// A stretch of the canvas over its whole height.
struct Band
{
    double left = 0;
    double right = 0;
};

struct SemitoneLine
{
    QString label;
    double y = 0;
};

/// What shows of one note, in pixels.
struct NoteTrace
{
    /// The half periods of the vibrato.
    std::vector<Band> fallingBands;
    std::vector<Band> risingBands;
    QPolygonF peaks;
    QPolygonF troughs;
    /// The note nearest to the mean pitch, then those above it, then those below.
    std::vector<SemitoneLine> semitoneLines;
    /// Four corners for each step from one chunk to the next.
    QPolygonF envelope;
    QPolygonF centreLine;
    QPolygonF pitch;
    Band analysisWindow;
    int currentTimeX = 0;
};

/// The cost depends on the size of the canvas, and not on the length of the note. The caller holds the lock
/// of the note's channel.
[[nodiscard]] NoteTrace traceNote(const NoteRecord& note, double currentTime, const TraceLayout& layout);
