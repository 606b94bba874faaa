/*
 * Gathers the shading of one channel as plain geometry, then draws it. The constructor does all
 * the reading of the channel, by pixel columns or by single chunks as the walk decides. Both ways
 * fill the same outline and bar batches, so draw() needs neither the channel nor its lock.
 */
#include "views/pitch/PitchShading.h"

#include "app/GData.h"
#include "views/framework/Contour.h"
#include "views/pitch/AreaUnderCurve.h"

PitchShading::PitchShading(Channel& channel, const CanvasMapping& mapping)
    : mapping_(mapping)
{
    // Held through the whole walk, so that the records stay put while they are read.
    const ChannelLock lock(channel);
    const ChannelWalk walk(channel, mapping);
    if (walk.byColumns())
        addColumns(channel, walk);
    else
        addChunks(channel, walk);
}

void PitchShading::draw() const
{
    // The first and last points are read below and must exist.
    if (outline_.empty())
        return;

    VertexBatch backdrop(GL_QUADS, gdata->shading1Color());
    backdrop.addRect({QPointF(outline_.front().x(), 0), QPointF(outline_.back().x(), mapping_.height)});

    // These are the largest areas of a frame and all opaque: software OpenGL is faster without blending.
    glDisable(GL_BLEND);
    // Nothing blends, so the order decides what shows: each layer covers the ones before it, and
    // the long-term bars end on top.
    backdrop.draw();
    areaUnderCurve(outline_, mapping_.height, gdata->shading2Color()).draw();
    shortTermBars_.draw();
    longTermBars_.draw();
    glEnable(GL_BLEND);
}

void PitchShading::addColumns(Channel& channel, const ChannelWalk& walk)
{
    // The outline follows the highest pitch in each column.
    forEachPitchColumn(channel, walk, ContourNormal, [&](int x, int /*column*/, const ZoomElement& element) {
        outline_.emplace_back(x, mapping_.rowOfPitch(element.high));
        if (!gdata->showMeanVarianceBars() || !Channel::isNoteIndexValid(element.noteIndex))
            return;
        // A column's bars are three pixels wide, like the contour.
        const ChunkAnalysis* middle = channel.chunkData(element.midChunk);
        // The chunk in the middle of the column supplies the figures, while the column's own note
        // index picks the colours. Both must belong to a note.
        if (middle && Channel::isNoteIndexValid(middle->noteIndex))
            addBars(x - 1, x + 2, *middle, element.noteIndex);
    });
}

void PitchShading::addChunks(const Channel& channel, const ChannelWalk& walk)
{
    walk.forEachChunk([&](double x, const ChunkAnalysis& record) {
        outline_.emplace_back(roundToInt(x), mapping_.rowOfPitch(scoredPitch(channel, record)));
        // The right edge is rounded from the exact sum, so neighbouring bars meet: x 10.4 with 2.5
        // pixels per chunk spans 10 to 13.
        if (gdata->showMeanVarianceBars() && Channel::isNoteIndexValid(record.noteIndex))
            addBars(roundToInt(x), roundToInt(x + walk.pixelsPerChunk()), record, record.noteIndex);
    });
}

// A bar reaches one deviation either side of its mean: mean 60 with deviation 0.5 covers 59.5 to
// 60.5.
void PitchShading::addBars(int left, int right, const ChunkAnalysis& record, int noteIndex)
{
    const auto addBar = [&](VertexBatch& bars, bool green, double mean, double deviation) {
        bars.setColour(green ? Qt::green : Qt::yellow);
        bars.addRect({QPointF(left, mapping_.rowOfPitch(mean + deviation)),
                      QPointF(right, mapping_.rowOfPitch(mean - deviation))});
    };
    // The two bars take opposite colours, and swap them from one note to the next.
    const bool even = noteIndex % 2 == 0;
    addBar(shortTermBars_, even, record.shortTermMean, record.shortTermDeviation);
    addBar(longTermBars_, !even, record.longTermMean, record.longTermDeviation);
}
