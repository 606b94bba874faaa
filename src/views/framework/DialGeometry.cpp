#include "views/framework/DialGeometry.h"

#include "analysis/Numeric.h"

#include <QLineF>

#include <algorithm>

namespace {

/// As a share of the canvas's longer side.
constexpr double radiusShare = 0.9;
/// As a share of the radius.
constexpr double needleHalfBase = 0.02;
/// In pixels. It keeps the canvas's edge from cutting a gap into the rim's line.
constexpr double rimClearance = 1;

} // namespace

DialGeometry::DialGeometry(QSize canvas, double top)
    : width_(canvas.width())
    , radius_(radiusShare * std::max(canvas.width(), canvas.height()))
    , halfAngle_(std::asin(width_ / (2 * radius_)))
    , centre_(width_ / 2, top - rimClearance - radius_)
{}

QPointF DialGeometry::pointAt(double place, int tickCount, double inset) const
{
    const double fromVertical = halfAngle_ * (2 * (place + 1) / (tickCount + 1) - 1);
    return centre_ + radius_ * (1 - inset) * QPointF(std::sin(fromVertical), std::cos(fromVertical));
}

QPolygonF DialGeometry::arc(double scale) const
{
    const double span = width_ * scale;
    QPolygonF points;
    for (int column = 0; column < span; ++column) {
        const double fromVertical = halfAngle_ * (2 * column / span - 1);
        points << centre_ + QPointF(column - span / 2, radius_ * scale * std::cos(fromVertical));
    }
    return points;
}

QPolygonF DialGeometry::needle(double place, int tickCount) const
{
    const QPointF halfBase(std::max(roundToInt(needleHalfBase * radius_), 1), 0);
    return QVector<QPointF>{pointAt(place, tickCount), centre_ - halfBase, centre_ + halfBase};
}

bool DialGeometry::encloses(QPointF point) const
{
    return QLineF(centre_, point).length() < radius_;
}
