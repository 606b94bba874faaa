#include "views/pitch/AreaUnderCurve.h"

#include <algorithm>

namespace {

/// In pixels. Points that stay within this height of each other share one rectangle beneath them.
constexpr double runHeight = 16;

/// Where the level stretch that begins at `start` ends: at least one point further on.
size_t endOfRun(std::span<const QPointF> curve, size_t start)
{
    size_t last = start + 1;
    while (last + 1 < curve.size() && std::abs(curve[last + 1].y() - curve[start].y()) <= runHeight
           && std::abs(curve[last].y() - curve[start].y()) <= runHeight)
        ++last;
    return last;
}

} // namespace

// A sliver from every point right down to the bottom would be simpler, but takes software OpenGL longer than
// all the rest of a frame.
VertexBatch areaUnderCurve(std::span<const QPointF> curve, double bottom, const QColor& colour)
{
    VertexBatch quads(GL_QUADS, colour);
    for (size_t start = 0; start + 1 < curve.size();) {
        const size_t last = endOfRun(curve, start);
        const auto run = curve.subspan(start, last - start + 1);
        const double floor = std::ranges::max(run, {}, &QPointF::y).y();
        for (size_t i = 1; i < run.size(); ++i) {
            quads.addLine(run[i - 1], run[i]);
            quads.addLine({run[i].x(), floor}, {run[i - 1].x(), floor});
        }
        if (floor < bottom)
            quads.addRect({QPointF(run.front().x(), floor), QPointF(run.back().x(), bottom)});
        start = last;
    }
    return quads;
}
