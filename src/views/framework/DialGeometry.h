#pragma once

#include <QPolygonF>
#include <QSize>

/// The sector that a dial covers, in pixels from the bottom left corner of its canvas. Its rim spans the
/// canvas from edge to edge, and its centre usually lies below the canvas.
class DialGeometry
{
public:
    /// The rim's highest point lies in the pixel row below `top`. The canvas is not empty.
    DialGeometry(QSize canvas, double top);

    [[nodiscard]] double radius() const { return radius_; }
    [[nodiscard]] QPointF centre() const { return centre_; }

    /// The point `inset` of the way from the rim to the centre, at a place on a scale of `tickCount` ticks.
    /// Place 0 is the leftmost tick. One step of the scale stays free at each end of the rim.
    [[nodiscard]] QPointF pointAt(double place, int tickCount, double inset = 0) const;

    /// One point for each pixel column, on the rim shrunk towards the centre by `scale`.
    [[nodiscard]] QPolygonF arc(double scale) const;

    /// The three corners of a needle, its tip first.
    [[nodiscard]] QPolygonF needle(double place, int tickCount) const;

    /// Whether a point lies within the rim's circle.
    [[nodiscard]] bool encloses(QPointF point) const;

private:
    double width_;
    double radius_;
    /// Half the angle that the rim spans, in radians.
    double halfAngle_;
    QPointF centre_;
};
