/*
 * Works out and paints the shaded stripes behind a curve, one for each period or each harmonic.
 * The two factory functions return stripes only for widths that can sensibly be drawn, which draw
 * relies on when it divides by the width.
 */
#include "views/spectral/PeriodStripes.h"

#include "app/GData.h"
#include "views/framework/Colours.h"

#include <QPainter>

namespace {

/// Stripes must be wider than this, in samples of a period or in pixels between harmonics.
constexpr double narrowest = 4;
constexpr double edgeDarkness = 0.3;

} // namespace

int PeriodStripes::edge(int index) const
{
    // Each edge is rounded from the origin, so errors do not add up: a width of 10.4 from 0 gives
    // 10, 21, 31.
    return origin + roundToInt(index * width);
}

void PeriodStripes::draw(QPainter& painter, QSize canvas) const
{
    const QColor background = gdata->backgroundColor();
    const QColor odd = blendColors(background, gdata->shading1Color(), clarity);
    const QColor even = blendColors(background, gdata->shading2Color(), clarity);
    painter.setPen(QPen(blendColors(background, Qt::black, edgeDarkness * clarity), 0));

    // The stripes cover the canvas on both sides of the origin. With an origin of 25, a width of
    // 10 and 100 columns, i runs from -3, whose edge is at -5, to 7, which ends at 105.
    const int end = ceilToInt((canvas.width() - origin) / width);
    for (int i = -ceilToInt(origin / width); i < end; ++i) {
        const int left = edge(i);
        painter.fillRect(left, 0, edge(i + 1) - left, canvas.height(), i % 2 != 0 ? odd : even);
        painter.drawLine(left, 0, left, canvas.height());
    }
}

double periodOf(const Channel& channel, const ChunkAnalysis& record)
{
    // An infinite period fails the upper limit in stripesOfPeriod, so a chunk without a frequency
    // gets no stripes.
    if (record.fundamentalFreq <= 0)
        return std::numeric_limits<double>::infinity();
    return channel.parent->rate() / static_cast<double>(record.fundamentalFreq);
}

std::optional<PeriodStripes> stripesOfPeriod(const Channel& channel, const ChunkAnalysis& record,
                                             int sampleCount, int canvasWidth, int origin)
{
    const double period = periodOf(channel, record);
    // A period of 100 in 1000 samples on 500 columns gives stripes 50 pixels wide.
    if (period > narrowest && period < channel.nsdfData.size() && canvasWidth > 0)
        return PeriodStripes{origin, period * canvasWidth / sampleCount, record.levels[AmpCorrelation]};
    return std::nullopt;
}

std::optional<PeriodStripes> stripesOfHarmonics(const Channel& channel, const ChunkAnalysis& record,
                                                int canvasWidth)
{
    // The canvas spans half the sample rate, hence the 2: 441 Hz at a rate of 44100 on 500 columns
    // gives 10 pixels.
    const double spacing = 2.0 * canvasWidth * record.fundamentalFreq / channel.parent->rate();
    if (spacing > narrowest && spacing < canvasWidth)
        return PeriodStripes{0, spacing, record.levels[AmpCorrelation]};
    return std::nullopt;
}
