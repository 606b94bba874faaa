/*
 * Paints recent chunks as columns of bubbles, one row per harmonic. A repaint copies the history,
 * and layOutBubbles turns it into rectangles with colours already blended into the background, so
 * painting needs no transparency. Oldest chunks come first in the list, which lets the newest
 * column cover the trail. The setters round and limit their values, which the next repaint reads.
 */
#include "views/harmonic/HBubbleWidget.h"

#include "app/GData.h"

#include <cstdio>
#include <utility>

namespace {

/// A bubble shrinks to nothing this far below full scale.
constexpr double rangeDb = 160;
/// The colour is at its fullest when a harmonic is off by a tenth of the fundamental.
constexpr float colourPerDeviation = 10;
/// How strongly the latest of the past chunks shows.
constexpr double trailStrength = 0.5;

QColor tuningColour(const Harmonic& harmonic, int number, float fundamentalFreq)
{
    // With a fundamental of 200 Hz, a second harmonic at 410 Hz is 0.05 off, which gives 0.5:
    // halfway from white to red.
    const float sharpness = (harmonic.frequency / fundamentalFreq - number) * colourPerDeviation;
    return blendColors(Qt::white, sharpness > 0 ? Qt::red : Qt::blue, std::abs(sharpness));
}

} // namespace

std::vector<Bubble> layOutBubbles(const HarmonicHistory& history, int rowCount, QSize canvas,
                                  const QColor& background)
{
    // The columns fill the fourth eighth of the width.
    const int firstX = 3 * (canvas.width() / 8);
    // On a canvas 320 pixels wide, four columns stand at 120, 130, 140 and 150. An empty history
    // skips the loop, so the divisions by columnCount are not reached.
    const double trailWidth = canvas.width() / 8.0;
    const double height = canvas.height();
    const int columnCount = static_cast<int>(history.size());

    std::vector<Bubble> bubbles;
    for (int i = 0; i < columnCount; ++i) {
        const ChunkHarmonics& chunk = history[i];
        const double x = firstX + i * trailWidth / columnCount;
        // The last chunk shows in full and the others fade towards the background. Four columns
        // get strengths of 0, 0.125, 0.25 and 1.
        const double strength = i == columnCount - 1 ? 1 : trailStrength * i / columnCount;

        for (int j = 0; j < rowCount && j < std::ssize(chunk.harmonics); ++j) {
            const Harmonic& harmonic = chunk.harmonics[j];
            // A level of -80 dB is half the range, so with 10 rows on 200 pixels the radius is 5,
            // half of what fills a row at 0 dB.
            const int radius = roundToInt((harmonic.levelDb + rangeDb) / rangeDb * height / rowCount / 2);
            // Levels at or below the range give a radius of zero or less, which makes no valid
            // ellipse.
            if (radius <= 0)
                continue;
            // Two spare rows leave a margin. With 10 rows on 240 pixels, the spacing is 20 and the
            // centres run from 220 up to 40.
            const double y = height - (j + 1) * height / (rowCount + 2);
            bubbles.push_back(
                {QRect(roundToInt(x - radius), roundToInt(y - radius), 2 * radius, 2 * radius),
                 blendColors(background, tuningColour(harmonic, j + 1, chunk.fundamentalFreq), strength)});
        }
    }
    return bubbles;
}

HBubbleWidget::HBubbleWidget(QWidget* parent)
    : DrawWidget(parent)
{
    std::fprintf(stderr, "Initializing\n");
    connect(gdata->view(), &View::onFastUpdate, this, qOverload<>(&QWidget::update));
    std::fprintf(stderr, "Done\n");
}

void HBubbleWidget::setNumHarmonics(double count)
{
    const int rounded = bounded(roundToInt(count), 1, maxHarmonics);
    // Stores the new value and compares it with the old in one step. A turn of the wheel that
    // rounds to the same count sends no signal.
    if (std::exchange(numHarmonics_, rounded) != rounded)
        emit numHarmonicsChanged(count);
}

void HBubbleWidget::setHistoryChunks(double chunks)
{
    const int rounded = bounded(roundToInt(chunks), minHistoryChunks, maxHistoryChunks);
    if (std::exchange(historyChunks_, rounded) != rounded)
        emit historyChunksChanged(chunks);
}

void HBubbleWidget::paintEvent(QPaintEvent* /*event*/)
{
    const HarmonicHistory history = copyHarmonicHistory(historyChunks_ - 1, historyChunks_);

    beginDrawing();
    // Bubbles are plain discs; an outline would widen them and keep small ones from fading.
    painter.setPen(Qt::NoPen);
    for (const Bubble& bubble : layOutBubbles(history, numHarmonics_, size(), gdata->backgroundColor())) {
        painter.setBrush(bubble.colour);
        painter.drawEllipse(bubble.rect);
    }
    endDrawing();
}
