/*
 * Draws the chosen amplitude mode of the visible channels as curves, with the two thresholds on
 * top. Levels are first traced into spans of units while the channel is locked, and only then
 * turned into rows for drawing. The band, held as range and offset, decides which units fall on
 * the canvas, and changes to it are signalled so that outside controls can follow.
 */
#include "views/pitch/AmplitudeWidget.h"

#include "app/GData.h"
#include "views/framework/ChannelWalk.h"
#include "views/framework/VertexBatch.h"
#include "views/pitch/AreaUnderCurve.h"

#include <array>
#include <cstdio>

namespace {

/// The units of a channel's lowest and highest level at one place on the strip; equal for a single chunk.
struct AmplitudeSpan
{
    double x;
    double low;
    double high;
};

struct AmplitudeCurve
{
    // Tells how to draw the spans: as one upright bar for each pixel column, or as points of a
    // connected line.
    bool byColumns;
    std::vector<AmplitudeSpan> spans;
};

const AmplitudeModeInfo& shownMode()
{
    return amplitudeModes[gdata->amplitudeMode()];
}

double unitValue(const ChunkAnalysis& record)
{
    return shownMode().toUnit(record.levels[gdata->amplitudeMode()]);
}

bool computeAmplitudeElement(ZoomElement& element, const Channel& channel, int column, double chunksPerPixel)
{
    // Neighbouring columns share a chunk, so their bars meet. At 2.5 chunks per pixel, column 2
    // takes chunks 5 to 7 and column 3 starts again at 7. The end is exclusive and is cut at the
    // chunk count, so a column past the last chunk yields no element.
    const int start = floorToInt(column * chunksPerPixel);
    const int end = std::min(floorToInt((column + 1) * chunksPerPixel) + 1, channel.chunkCount());
    if (start >= end)
        return false;

    const ChunkExtremes extremes = minMaxByMember(channel.chunkRecords, start, end, gdata->amplitudeMode());
    element = {};
    element.low = unitValue(channel.chunkRecords.element(extremes.min));
    element.high = unitValue(channel.chunkRecords.element(extremes.max));
    element.color = channel.colour;
    element.midChunk = (start + end) / 2;
    element.exists = true;
    return true;
}

AmplitudeCurve traceAmplitude(Channel& channel, const CanvasMapping& mapping)
{
    // The lock lasts until the spans are complete. Callers draw from the returned copy, after it
    // has been released.
    const ChannelLock lock(channel);
    const ChannelWalk walk(channel, mapping);
    AmplitudeCurve curve{walk.byColumns(), {}};
    if (walk.byColumns()) {
        walk.forEachColumn(
            channel.amplitudeZoomLookup,
            [&](ZoomElement& element, int column, double chunksPerColumn) {
                return computeAmplitudeElement(element, channel, column, chunksPerColumn);
            },
            [&](double x, int /*column*/, const ZoomElement& element) {
                curve.spans.push_back({x, element.low, element.high});
            });
    } else {
        walk.forEachChunk([&](double x, const ChunkAnalysis& record) {
            const double unit = unitValue(record);
            curve.spans.push_back({x, unit, unit});
        });
    }
    return curve;
}

} // namespace

AmplitudeWidget::AmplitudeWidget(QWidget* parent)
    : TimeCanvas(parent)
{}

void AmplitudeWidget::setRange(double newRange)
{
    if (newRange == range_)
        return;
    range_ = bounded(newRange, 0.0, 1.0);
    // A larger range leaves less room for the offset, so the offset is bounded again. With an
    // offset of 0.1, going from a range of 0.8 to 0.95 pulls it down to 0.05.
    setOffset(offset_);
    emit rangeChanged(range_);
}

void AmplitudeWidget::setOffset(double newOffset)
{
    offset_ = bounded(newOffset, 0.0, 1 - range_);
    update();
    emit offsetChanged(offset_);
    emit offsetInvChanged(offsetInv());
}

double AmplitudeWidget::thresholdUnit(int index)
{
    return shownMode().toUnit(gdata->modeThreshold(gdata->amplitudeMode(), index));
}

QString AmplitudeWidget::thresholdText()
{
    // The C library keeps the sign of -0, which the toolkit's own formatting drops.
    std::array<char, 128> text{};
    // The mode's format has to expect the low threshold first and the high one second. Text that
    // is too long for the array is cut.
    std::snprintf(text.data(), text.size(), shownMode().format,
                  gdata->modeThreshold(gdata->amplitudeMode(), LowThreshold),
                  gdata->modeThreshold(gdata->amplitudeMode(), HighThreshold));
    return QString::fromUtf8(text.data());
}

void AmplitudeWidget::setThreshold(double unit, int index)
{
    unit = bounded(unit, 0.0, 1.0);
    // Scrolls just far enough to put the threshold on the nearer edge. With a range of 0.8 and an
    // offset of 0 the band is 0.2 ... 1; a unit of 0.1 sets the offset to 0.1, and the band
    // becomes 0.1 ... 0.9.
    if (unit < offsetInv())
        setOffset(1 - range_ - unit);
    else if (unit > offsetInv() + range_)
        setOffset(1 - unit);
    gdata->setModeThreshold(gdata->amplitudeMode(), index, shownMode().fromUnit(unit));
}

double AmplitudeWidget::yOfUnit(double unit) const
{
    // With a height of 100 and a band of 0.2 ... 1, unit 0.2 lies in the bottom row, 99, and unit
    // 0.6 in row 49. unitAtY is the inverse and must change along with this.
    return height() - 1 - (unit - offsetInv()) * height() / range_;
}

double AmplitudeWidget::unitAtY(int y) const
{
    return offsetInv() + (height() - 1 - y) * range_ / height();
}

int AmplitudeWidget::thresholdRow(int index) const
{
    return roundToInt(yOfUnit(thresholdUnit(index)));
}

void AmplitudeWidget::drawFrame()
{
    if (Channel* active = gdata->activeChannel(); active && gdata->view()->backgroundShading())
        drawChannelAmplitudeFilled(*active);
    drawTimeGrid();
    for (Channel* channel : gdata->channels()) {
        if (channel->isVisible)
            drawChannelAmplitude(*channel);
    }
    drawTimeLine();
    drawThresholds();
}

void AmplitudeWidget::drawChannelAmplitudeFilled(Channel& channel) const
{
    std::vector<QPointF> outline;
    for (const AmplitudeSpan& span : traceAmplitude(channel, mapping()).spans)
        outline.emplace_back(span.x, yOfUnit(span.high));
    areaUnderCurve(outline, height(), gdata->shading2Color()).draw();
}

void AmplitudeWidget::drawChannelAmplitude(Channel& channel) const
{
    const AmplitudeCurve curve = traceAmplitude(channel, mapping());
    VertexBatch line(curve.byColumns ? GL_LINES : GL_LINE_STRIP, channel.colour);
    for (const AmplitudeSpan& span : curve.spans) {
        // The bar reaches half a curve width beyond both levels, so that a column with equal
        // levels does not shrink to nothing.
        if (curve.byColumns)
            line.addLine({span.x, yOfUnit(span.high) - curveWidth / 2},
                         {span.x, yOfUnit(span.low) + curveWidth / 2});
        else
            line.add(span.x, yOfUnit(span.high));
    }
    drawSmoothLines(line, curve.byColumns ? 1 : curveWidth);
}

void AmplitudeWidget::drawThresholds()
{
    VertexBatch lines(GL_LINES);
    for (const int index : {LowThreshold, HighThreshold}) {
        lines.setColour(index == LowThreshold ? Qt::black : Qt::red);
        lines.addLine(QPoint(0, thresholdRow(index)), QPoint(width(), thresholdRow(index)));
    }
    setLineWidth(1);
    lines.draw();
    drawText(QPoint(2, height() - 3), thresholdText(), font());
}
