#pragma once

#include "views/vibrato/VibratoPeriod.h"

#include <QPolygonF>

/// A vibrato cycle bent into one turn round the origin, with one point for each degree. The radius grows with
/// the pitch's departure from a sinusoid, in units of the cycle's height.
struct CycleShape
{
    /// Empty when there is nothing to show.
    QPolygonF outline;
    int alpha = 0;

    bool operator==(const CycleShape&) const = default;
};

/// The outline of a perfect sinusoid: a circle that leaves some room inside the square from -1 to 1.
[[nodiscard]] QPolygonF idealOutline();

/// During the cycle that follows it, a note's first cycle fades in, and a later one grows out of the one
/// before. The caller holds the lock of the period's channel.
[[nodiscard]] CycleShape cycleShape(const VibratoPeriod& period);
