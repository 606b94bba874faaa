#pragma once

#include "views/vibrato/VibratoPeriod.h"

#include <QPolygonF>
#include <QSize>

#include <vector>

struct PeriodOptions
{
    /// Read the smoothed pitch track rather than the plain one.
    bool smoothedPeriods = true;
    bool drawSineReference = false;
    /// Start a quarter of a cycle after the trough.
    bool sineStyle = false;
    bool drawPrevPeriods = false;
    /// Give each earlier cycle the full width and height, rather than the scale of the latest.
    bool periodScaling = false;
    /// Shows only together with the reference.
    bool drawComparison = false;
};

/// Each curve has one point for each pixel column of the canvas, with y growing upwards. It is empty when it
/// is switched off, or its cycle has no height.
struct PeriodCurves
{
    QPolygonF latest;
    QPolygonF reference;
    /// The latest cycle less the reference, about mid-height.
    QPolygonF comparison;
    /// The newest first.
    std::vector<QPolygonF> earlier;
};

/// Nothing without a period. The caller holds the lock of its channel.
[[nodiscard]] PeriodCurves periodCurves(const VibratoPeriod& period, const PeriodOptions& options,
                                        QSize size);
