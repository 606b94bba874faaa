/*
 * Turns a channel's chunk records into coloured points or columns. traceContour takes the lock and
 * lets ChannelWalk choose between them: zoomed in, tracePoints places each scored chunk on the
 * canvas; zoomed out, traceColumns goes through the channel's column cache, which
 * computeZoomElement fills and shadeZoomElement colours. Points carry canvas positions, whereas
 * columns keep their pitches in semitones for the drawing code to convert. Both routes share the
 * same note score, clarity weight and colour rule.
 */
#include "views/framework/Contour.h"

#include "app/GData.h"
#include "views/framework/Colours.h"

namespace {

/// In semitones. Pitches this far apart belong to different notes and are never joined.
constexpr float noteJump = 1;

/// Points get a mark when they lie more than this many pixels apart.
constexpr double dotSpacing = 10;

/// 0 for a quiet or unclear chunk, up to 1 for one that is clear and as loud as any in its channel.
double clarityWeight(const Channel& channel, float rmsDb, float correlation)
{
    return fractionInRange(rmsDb, channel.rmsCeiling, channel.rmsFloor) * correlation;
}

QColor contourColour(const Channel& channel, const QColor& background, double weight)
{
    // Only mode 0 fades with the weight; in the others every note has the full channel colour.
    return gdata->pitchContourMode() == 0 ? blendColors(background, channel.colour, weight) : channel.colour;
}

std::vector<ContourPoint> tracePoints(const Channel& channel, const ChannelWalk& walk,
                                      const CanvasMapping& mapping, const QColor& background)
{
    std::vector<ContourPoint> points;
    float previousPitch = 0;
    walk.forEachChunk([&](double x, const ChunkAnalysis& record) {
        const float pitch = scoredPitch(channel, record);
        if (pitch > 0) {
            const double weight =
                clarityWeight(channel, record.levels[AmpRms], record.levels[AmpCorrelation]);
            // Pitches of 60.4 and 61.2 in successive chunks are joined; 60.4 and 61.5 are not.
            points.push_back({QPoint(roundToInt(x), mapping.rowOfPitch(pitch)),
                              contourColour(channel, background, weight),
                              previousPitch > 0 && std::abs(pitch - previousPitch) < noteJump});
        }
        // Stored even when it is 0, so that a chunk without a note breaks the line instead of
        // being bridged.
        previousPitch = pitch;
    });
    return points;
}

std::vector<ContourColumn> traceColumns(Channel& channel, const ChannelWalk& walk, ContourViewType viewType)
{
    std::vector<ContourColumn> columns;
    forEachPitchColumn(channel, walk, viewType, [&](int x, int /*column*/, const ZoomElement& element) {
        // computeZoomElement sets `high` only when the column's loudest chunk passes the note
        // score. A column that spans a semitone or more is left out, as it would join different
        // notes.
        if (element.high != 0 && element.high - element.low < noteJump)
            columns.push_back({x, element.low, element.high, element.color});
    });
    return columns;
}

} // namespace

Contour traceContour(Channel& channel, const CanvasMapping& mapping, ContourViewType viewType)
{
    const ChannelLock lock(channel);
    ChannelWalk walk(channel, mapping);
    // The summary shows the whole time range, which a recording stretches at every tick.
    if (viewType == ContourSummary && gdata->isRecording())
        walk.steadyColumns();

    Contour contour;
    if (walk.byColumns()) {
        contour.columns = traceColumns(channel, walk, viewType);
        return contour;
    }

    const QColor background = viewType == ContourPrint ? QColor(Qt::white) : gdata->backgroundColor();
    contour.points = tracePoints(channel, walk, mapping, background);
    // The lowest bit makes the side odd, so that dotAt can centre the square on its point: 20
    // pixels per chunk give a root of 4.47, cut to 4 and raised to 5, which reaches 2 pixels to
    // either side.
    if (walk.pixelsPerChunk() > dotSpacing)
        contour.dotSize = truncToInt(std::sqrt(walk.pixelsPerChunk())) | 1;
    return contour;
}

float scoredPitch(const Channel& channel, const ChunkAnalysis& record)
{
    return channel.passesNoteScore(record) ? record.pitch : 0;
}

bool computeZoomElement(const Channel& channel, ZoomElement& element, int column, double chunksPerPixel)
{
    // Neighbouring columns share a chunk, so that a steep contour has no gaps.
    const int lastChunk = channel.chunkCount() - 1;
    // With 3 chunks per pixel, column 2 has start 6, finish 9 and end 10, and column 3 starts at 9
    // again.
    const int start = roundToInt(column * chunksPerPixel);
    const int finish = roundToInt((column + 1) * chunksPerPixel);
    const int end = finish == lastChunk ? finish : finish + 1;
    // Leaving before the element is touched keeps `exists` unset, so forEachColumn asks again at a
    // later drawing, when more chunks may have been analysed.
    if (start < 0 || finish > lastChunk || start >= end)
        return false;

    const auto& records = channel.chunkRecords;
    // The loudest chunk alone decides whether the whole column counts as a note.
    const ChunkAnalysis& loudest = records.element(minMaxByMember(records, start, end, AmpRms).max);
    element = {};
    if (channel.passesNoteScore(loudest)) {
        const ChunkExtremes pitches = minMaxPitch(records, start, end);
        element.low = records.element(pitches.min).pitch;
        element.high = records.element(pitches.max).pitch;
        element.noteIndex = records.element(pitches.min).noteIndex;
    }
    // The raw levels are kept so that a cached element can be shaded again without going back to
    // its chunks.
    element.loudestRmsDb = loudest.levels[AmpRms];
    element.loudestCorrelation = loudest.levels[AmpCorrelation];
    element.midChunk = (start + end) / 2;
    element.exists = true;
    shadeZoomElement(channel, element);
    return true;
}

void shadeZoomElement(const Channel& channel, ZoomElement& element)
{
    element.corr = clarityWeight(channel, element.loudestRmsDb, element.loudestCorrelation);
    element.color = contourColour(channel, gdata->backgroundColor(), element.corr);
}
