/*
 * Paints the harmonics of the current chunk as a stack of blocks. A repaint, asked for by the
 * view's fast update, copies the record, lets layOutBlocks turn it into rectangles and then paints
 * them from the bottom up. The layout needs no painter or widget, just a record and a size. White
 * marks show the middle of each block against a white line down the middle of the canvas.
 */
#include "views/harmonic/HBlockWidget.h"

#include "app/GData.h"
#include "views/framework/ActiveChannel.h"

#include <algorithm>

namespace {

/// How far the blocks of a perfectly loud and clear chunk are tinted.
constexpr double fullTint = 0.2;

} // namespace

std::vector<HarmonicBlock> layOutBlocks(const ChunkAnalysis& record, QSize canvas)
{
    const double fundamental = record.fundamentalFreq;
    // The three lists may differ in length, so the shortest sets the count and no index runs past
    // an end.
    const int count =
        static_cast<int>(std::min({record.harmonicFrequencies.size(), record.harmonicAmplitudes.size(),
                                   record.harmonicPhaseDeviation.size()}));
    // Both values are divisors below.
    if (count == 0 || fundamental <= 0)
        return {};

    // The exact height places the blocks and the rounded one sizes them, so rounding errors do not
    // add up. With 200 pixels and 30 harmonics, blocks are 7 rows high but about 6.67 apart, and
    // some overlap by a row.
    const double blockHeight = static_cast<double>(canvas.height()) / count;
    const int rows = roundToInt(blockHeight);
    std::vector<HarmonicBlock> blocks;
    for (int i = 0; i < count; ++i) {
        const float blockWidth = canvas.width() * record.harmonicAmplitudes[i];
        // The distance from the exact multiple, in fundamentals. With a fundamental of 200 Hz, a
        // second harmonic at 410 Hz gives 2.05 - 2 = 0.05, which moves a block 100 pixels wide 5
        // pixels to the right.
        const double deviation = record.harmonicFrequencies[i] / fundamental - (i + 1);
        const int centre = canvas.width() / 2 + roundToInt(deviation * blockWidth);
        const int left = roundToInt(centre - blockWidth / 2.0);
        const int bottom = canvas.height() - roundToInt(i * blockHeight);
        blocks.push_back({QRect(left, bottom - rows, roundToInt(blockWidth), rows), centre,
                          record.harmonicPhaseDeviation[i]});
    }
    return blocks;
}

HBlockWidget::HBlockWidget(QWidget* parent)
    : DrawWidget(parent)
{
    connect(gdata->view(), &View::onFastUpdate, this, qOverload<>(&QWidget::update));
}

void HBlockWidget::paintEvent(QPaintEvent* /*event*/)
{
    beginDrawing();
    // Without a record no blocks or centre line are painted, and the active channel is not
    // touched.
    if (const std::optional<ChunkAnalysis> record = copyOfCurrentRecord()) {
        drawBlocks(*record, gdata->activeChannel()->colour);
        // Comes after the blocks, which would otherwise cover it.
        drawMark(width() / 2, 0, height());
    }
    endDrawing();
}

void HBlockWidget::drawBlocks(const ChunkAnalysis& record, const QColor& channelColour)
{
    // Level and correlation must both be high for a strong tint: 0.9 and 0.6 give 0.5 of the full
    // tint, or 0.1.
    const double tint = (dbToUnit(record.levels[AmpRms]) + record.levels[AmpCorrelation] - 1) * fullTint;
    const QColor window = palette().color(QPalette::Window);
    const QColor fill = blendColors(window, channelColour, tint);

    painter.setPen(QPen(blendColors(window, Qt::black, tint), 0));
    for (const HarmonicBlock& block : layOutBlocks(record, size())) {
        painter.setBrush(blendColors(fill, Qt::black, block.phaseDeviation));
        // The pen adds a column on the right, and a row below that neighbouring blocks share.
        painter.drawRect(block.rect.adjusted(0, 0, block.rect.width() > 0 ? -1 : 0, 0));
        drawMark(block.centre, block.rect.top(), block.rect.bottom() + 1);
    }
}

void HBlockWidget::drawMark(int x, int top, int bottom)
{
    // A QRect made from two points includes both, so this is one column wide and reaches the
    // bottom row.
    painter.fillRect(QRect(QPoint(x, top), QPoint(x, bottom)), Qt::white);
}
