#pragma once

#include "views/framework/VertexBatch.h"

#include <span>

/// The area between a curve, whose points run from left to right, and the row `bottom`.
[[nodiscard]] VertexBatch areaUnderCurve(std::span<const QPointF> curve, double bottom, const QColor& colour);
