/*
 * Plots the levels of the first harmonics over time as filled outlines, one in front of another. A
 * repaint copies a window of chunks around the current one, and levelPolygon turns each harmonic's
 * levels into a closed shape. The grid is drawn first, the shapes cover it, and the markers go on
 * top. rowOfLevel serves both grid and shapes, which keeps them in line when the dB range changes.
 */
#include "views/harmonic/HStackWidget.h"

#include "app/GData.h"

namespace {

// Also the divisor of the colour blends, so the colours spread over however many harmonics are
// stacked.
constexpr int stackedHarmonics = 16;
/// A window's chunks are joined by the one on the right edge, and by one beyond each edge.
constexpr int extraChunks = 3;
/// How far below the canvas the polygons are closed.
constexpr int baselineDepth = 10;

struct GridStyle
{
    int stepDb;
    int decimals;
};

GridStyle gridStyle(float dBRange)
{
    constexpr float narrowRange = 10;
    constexpr float wideRange = 50;
    if (dBRange < narrowRange)
        return {.stepDb = 1, .decimals = 2};
    // A range of exactly 50 already gets steps of 10.
    return {.stepDb = dBRange < wideRange ? 5 : 10, .decimals = 1};
}

int rowOfLevel(float levelDb, float dBRange, int height)
{
    // dBOffset is the level at the top row. With 100 dB on 200 pixels, a level 30 dB below it
    // lands on row 60.
    return roundToInt((HStackWidget::dBOffset() - levelDb) * (height / dBRange));
}

QPen outlinePen(int index)
{
    // A pen of width 0 is one pixel wide in Qt, whatever the scale.
    return {blendColors(Qt::darkGray, Qt::darkGreen, static_cast<double>(index) / stackedHarmonics), 0};
}

} // namespace

QPolygon levelPolygon(const HarmonicHistory& history, int index, float dBRange, QSize canvas)
{
    const int count = static_cast<int>(history.size());
    // A window of 128 brings 131 chunks, which on 256 pixels stand 2 apart: index 1 at 0, index
    // 129 at 256, and one more beyond each edge. The lower limit of 1 covers histories of three
    // chunks or fewer, which would otherwise divide by zero or a negative number.
    const float pixelsPerChunk = static_cast<float>(canvas.width()) / std::max(1, count - extraChunks);
    const int baseline = canvas.height() + baselineDepth;

    QPolygon polygon;
    polygon.reserve(count + 2);
    polygon << QPoint(-1, baseline);
    for (int i = 0; i < count; ++i) {
        const std::vector<Harmonic>& harmonics = history[i].harmonics;
        // A chunk may hold fewer harmonics than are stacked, and an infinite or undefined level
        // has no row. Either way the outline drops to the baseline, out of sight, and leaves a
        // gap.
        const bool present = index < std::ssize(harmonics) && std::isfinite(harmonics[index].levelDb);
        polygon << QPoint(roundToInt((i - 1) * pixelsPerChunk),
                          present ? rowOfLevel(harmonics[index].levelDb, dBRange, canvas.height())
                                  : baseline);
    }
    return polygon << QPoint(canvas.width() + 1, baseline);
}

HStackWidget::HStackWidget(QWidget* parent)
    : DrawWidget(parent)
{
    connect(gdata->view(), &View::onFastUpdate, this, qOverload<>(&QWidget::update));
}

void HStackWidget::setWindowSize(double chunks)
{
    if (chunks == windowSize_)
        return;
    windowSize_ = bounded(roundToInt(chunks), minHistoryChunks, maxHistoryChunks);
    // The signal carries the rounded and limited value, not the one passed in.
    emit windowSizeChanged(windowSize_);
}

void HStackWidget::setDBRange(double range)
{
    if (range == dBRange_)
        return;
    dBRange_ = static_cast<float>(bounded(range, minDBRange, maxDBRange));
    emit dBRangeChanged(dBRange_);
}

void HStackWidget::paintEvent(QPaintEvent* /*event*/)
{
    // Half the window, and the one chunk beyond the left edge, come before the middle. For a
    // window of 128 that is index 65, which levelPolygon puts 64 chunks in, at the centre marker.
    const HarmonicHistory history = copyHarmonicHistory(windowSize_ / 2 + 1, windowSize_ + extraChunks);

    beginDrawing();
    if (!history.empty()) {
        drawGrid();
        drawLevels(history);
        drawMarkers();
    }
    endDrawing();
}

void HStackWidget::drawGrid()
{
    const GridStyle style = gridStyle(dBRange_);
    painter.setPen(QPen(Qt::darkGray, 0));
    for (int level = 0; level > -dBRange_; level -= style.stepDb) {
        const int y = rowOfLevel(level, dBRange_, height());
        painter.drawLine(0, y, width(), y);
        painter.drawText(0, y, QString::number(level, 'f', style.decimals));
    }
}

void HStackWidget::drawLevels(const HarmonicHistory& history)
{
    // Later harmonics are painted over earlier ones, so the order decides which stay visible where
    // they overlap.
    for (int index = 0; index < stackedHarmonics; ++index) {
        painter.setBrush(blendColors(Qt::white, Qt::green, static_cast<double>(index) / stackedHarmonics));
        painter.setPen(outlinePen(index));
        painter.drawPolygon(levelPolygon(history, index, dBRange_, size()));
    }
}

void HStackWidget::drawMarkers()
{
    painter.setPen(outlinePen(stackedHarmonics - 1));
    // The right marker is at width() - 1, the last column inside the widget.
    for (const int x : {width() / 2, width() - 1})
        painter.drawLine(x, 0, x, height());
}
