/*
 * Turns a window of samples into a curve, with stripes and a caption that show how many pitch
 * periods it holds. Without a channel just the centre line remains, and without a current chunk
 * the curve has neither stripes nor caption.
 */
#include "views/spectral/WaveWidget.h"

#include "analysis/Channel.h"
#include "views/spectral/Curves.h"

void WaveWidget::setZoomY(double zoomY)
{
    // Setting the same zoom again emits nothing, so it causes no needless repaint.
    if (zoomY == zoomY_)
        return;
    zoomY_ = zoomY;
    emit zoomYChanged(zoomY);
}

CurveCanvas::Plot WaveWidget::plot(const Channel* channel, QPolygon& curvePoints)
{
    Plot plot;
    plot.centreLine = guideLine(rowOfLevel(0, height()));
    if (!channel)
        return plot;

    // Without equal loudness nothing fills the high-passed window.
    const auto& window = channel->parent->equalLoudness() ? channel->filteredData : channel->inputData;
    traceWave(window, size(), zoomY_, curvePoints);
    plot.curveColour = channel->colour;

    if (const ChunkAnalysis* record = channel->currentChunkData()) {
        plot.stripes = stripesOfPeriod(*channel, *record, window.size(), width(), width() / 2);
        plot.caption = QString::asprintf("# Periods = %lf", window.size() / periodOf(*channel, *record));
        plot.captionBaseline = topCaption();
    }
    return plot;
}
