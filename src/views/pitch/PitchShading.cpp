#include "views/pitch/PitchShading.h"

#include "app/GData.h"
#include "views/framework/Contour.h"

PitchShading::PitchShading(Channel& channel, const CanvasMapping& mapping)
    : mapping_(mapping)
    , strip_(GL_QUAD_STRIP, gdata->shading2Color())
{
    const ChannelLock lock(channel);
    const ChannelWalk walk(channel, mapping);
    if (walk.byColumns())
        addColumns(channel, walk);
    else
        addChunks(channel, walk);
}

void PitchShading::draw() const
{
    if (!extent_)
        return;

    VertexBatch backdrop(GL_QUADS, gdata->shading1Color());
    backdrop.addRect(*extent_);

    // These are the largest areas of a frame and all opaque: software OpenGL is faster without blending.
    glDisable(GL_BLEND);
    backdrop.draw();
    strip_.draw();
    shortTermBars_.draw();
    longTermBars_.draw();
    glEnable(GL_BLEND);
}

void PitchShading::addColumns(Channel& channel, const ChannelWalk& walk)
{
    forEachPitchColumn(channel, walk, ContourNormal, [&](int x, int /*column*/, const ZoomElement& element) {
        addStripPoint(x, element.high);
        if (!gdata->showMeanVarianceBars() || !Channel::isNoteIndexValid(element.noteIndex))
            return;
        // A column's bars are three pixels wide, like the contour.
        const ChunkAnalysis* middle = channel.chunkData(element.midChunk);
        if (middle && Channel::isNoteIndexValid(middle->noteIndex))
            addBars(x - 1, x + 2, *middle, element.noteIndex);
    });
}

void PitchShading::addChunks(const Channel& channel, const ChannelWalk& walk)
{
    walk.forEachChunk([&](double x, const ChunkAnalysis& record) {
        addStripPoint(roundToInt(x), scoredPitch(channel, record));
        if (gdata->showMeanVarianceBars() && Channel::isNoteIndexValid(record.noteIndex))
            addBars(roundToInt(x), roundToInt(x + walk.pixelsPerChunk()), record, record.noteIndex);
    });
}

void PitchShading::addStripPoint(int x, double pitch)
{
    strip_.addLine(QPoint(x, mapping_.rowOfPitch(pitch)), QPoint(x, mapping_.height));
    if (!extent_)
        extent_.emplace(x, 0, 0, mapping_.height);
    extent_->setRight(x);
}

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
