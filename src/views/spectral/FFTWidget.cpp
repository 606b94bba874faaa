/*
 * Plots the current chunk's scaled spectrum in red, over stripes spaced by its harmonics.
 */
#include "views/spectral/FFTWidget.h"

#include "analysis/Channel.h"
#include "views/spectral/Curves.h"

CurveCanvas::Plot FFTWidget::plot(const Channel* channel, QPolygon& curvePoints)
{
    Plot plot;
    if (!channel)
        return plot;

    traceSpectrum(channel->fftMagnitudeScaled, size(), curvePoints);
    plot.curveColour = Qt::red;

    // The curve needs only the channel, while the stripes and the caption come from the record and
    // are left out without one.
    if (const ChunkAnalysis* record = channel->currentChunkData()) {
        plot.stripes = stripesOfHarmonics(*channel, *record, width());
        plot.caption = QString::asprintf("Fundamental Frequency = %lf", record->fundamentalFreq);
        plot.captionBaseline = topCaption();
    }
    return plot;
}
