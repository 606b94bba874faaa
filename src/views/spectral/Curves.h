#pragma once

#include "analysis/GrowArray.h"

#include <QPolygon>
#include <QSize>

#include <span>

/// Where the values of an array lie on a canvas. Each trace function spreads its array over the whole width
/// and replaces `points`, whose storage it keeps. An empty array gives no points.

/// The row of a value on a canvas that shows 1 in its top row and -1 in its bottom row.
[[nodiscard]] int rowOfLevel(double value, int height);

/// The same about row height / 2, with 1 just reaching the top.
[[nodiscard]] int rowOfCepstrum(double value, int height);

/// A point in every second column, magnified by `zoomY`.
void traceWave(std::span<const float> samples, QSize canvas, double zoomY, QPolygon& points);

/// A point in every second column, and no peak lost between them. `fitBuffer` is scratch space.
void traceCorrelation(std::span<const float> curve, QSize canvas, GrowArray<float>& fitBuffer,
                      QPolygon& points);

/// A point in every column, with 0 in the bottom row and 1 just above the top.
void traceSpectrum(std::span<const float> magnitudes, QSize canvas, QPolygon& points);

/// A point in every column.
void traceCepstrum(std::span<const float> cepstrum, QSize canvas, QPolygon& points);
