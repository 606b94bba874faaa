/*
 * Maps arrays of values to points on a canvas. The trace functions differ in their step between
 * columns and in the function that turns a value into a row; the shared template picks the values
 * and replaces the points.
 */
#include "views/spectral/Curves.h"

#include "analysis/Resampling.h"

namespace {

/// The distance between the points of a curve that has one in every column, and in every second.
constexpr int fineStep = 1;
constexpr int coarseStep = 2;

/// A layout that is squeezed to less than its margins hands out negative widths.
int pointCount(std::span<const float> values, int width, int step)
{
    // Whole steps only: 401 columns at a step of 2 give 200 points.
    return values.empty() || width < 0 ? 0 : width / step;
}

template <typename RowOf>
void trace(std::span<const float> values, int width, int step, const RowOf& rowOf, QPolygon& points)
{
    // Values are picked evenly, not averaged: with 1024 values and 256 points, point 10 takes
    // value 40. A count of 0 skips the loop and so the division by it.
    const int count = pointCount(values, width, step);
    points.resize(count);
    for (int i = 0; i < count; ++i)
        points[i] = QPoint(i * step, rowOf(values[i * values.size() / count]));
}

} // namespace

int rowOfLevel(double value, int height)
{
    // On 101 rows the middle is 50, so 1 gives row 0 and -1 gives row 100.
    const double middle = (height - 1) / 2.0;
    return roundToInt(middle - middle * value);
}

int rowOfCepstrum(double value, int height)
{
    // On 100 rows, 0 gives row 50 and 1 gives row 0.
    return height / 2 - roundToInt(height * value / 2);
}

void traceWave(std::span<const float> samples, QSize canvas, double zoomY, QPolygon& points)
{
    const auto rowOf = [&](double sample) { return rowOfLevel(sample * zoomY, canvas.height()); };
    trace(samples, canvas.width(), coarseStep, rowOf, points);
}

void traceCorrelation(std::span<const float> curve, QSize canvas, GrowArray<float>& fitBuffer,
                      QPolygon& points)
{
    // The buffer gets one value for each point to be drawn, so traceWave then uses every fitted
    // value once and skips none.
    fitBuffer.resizeRaw(pointCount(curve, canvas.width(), coarseStep));
    fitArray(curve, fitBuffer);
    traceWave(fitBuffer, canvas, 1, points);
}

void traceSpectrum(std::span<const float> magnitudes, QSize canvas, QPolygon& points)
{
    const auto rowOf = [&](double value) {
        return canvas.height() - 1 - roundToInt(canvas.height() * value);
    };
    trace(magnitudes, canvas.width(), fineStep, rowOf, points);
}

void traceCepstrum(std::span<const float> cepstrum, QSize canvas, QPolygon& points)
{
    const auto rowOf = [&](double value) { return rowOfCepstrum(value, canvas.height()); };
    trace(cepstrum, canvas.width(), fineStep, rowOf, points);
}
