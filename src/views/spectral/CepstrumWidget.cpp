/*
 * Turns the current chunk's cepstrum into a plot for the base class to paint; without a channel or
 * a record the plot stays empty.
 */
#include "views/spectral/CepstrumWidget.h"

#include "analysis/Channel.h"
#include "views/spectral/Curves.h"

CurveCanvas::Plot CepstrumWidget::plot(const Channel* channel, QPolygon& curvePoints)
{
    Plot plot;
    const ChunkAnalysis* record = channel ? channel->currentChunkData() : nullptr;
    if (!record)
        return plot;

    const GrowArray<float>& cepstrum = channel->cepstrum;
    showPeriod(plot, *channel, *record);
    plot.centreLine = blackLine(rowOfCepstrum(0, height()));
    traceCepstrum(cepstrum, size(), curvePoints);
    plot.curveColour = channel->colour;

    // The check also rules out an empty array, so the division is sound. Peak 100 of 512 values on
    // 256 columns lands in column 50.
    if (const int peak = record->cepstrumPeakIndex; peak >= 0 && peak < cepstrum.size()) {
        const int x = roundToInt(static_cast<double>(peak) * width() / cepstrum.size());
        plot.marks.push_back({Qt::blue, {x, rowOfCepstrum(cepstrum[peak], height())}});
    }
    return plot;
}
