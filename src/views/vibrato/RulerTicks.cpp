#include "views/vibrato/RulerTicks.h"

#include "analysis/Numeric.h"
#include "views/framework/TimeGrid.h"

#include <algorithm>
#include <array>

namespace {

struct TickScale
{
    double stepSeconds;
    int ticksPerMajor;
};

/// The coarsest scale serves below this many pixels for each second. Each finer one reaches twice as far.
constexpr TickScale coarsestScale{5, 2};
constexpr double coarsestLimit = 25;

struct Refinement
{
    int stepDivisor;
    int ticksPerMajor;
};

/// Taken in turn, again and again, from one scale to the next.
constexpr auto refinements = std::to_array<Refinement>({{5, 5}, {1, 2}, {2, 2}});

/// The pixels that a label of the coarsest scale needs.
constexpr double labelRoom = 50;

TickScale tickScale(double pixelsPerSecond)
{
    TickScale scale = coarsestScale;
    for (int level = 0; pixelsPerSecond >= std::ldexp(coarsestLimit, level); ++level) {
        const Refinement& refinement = refinements[level % refinements.size()];
        scale = {scale.stepSeconds / refinement.stepDivisor, refinement.ticksPerMajor};
    }
    return scale;
}

} // namespace

std::vector<RulerTick> rulerTicks(double seconds, double noteWidth, int windowOffset, int width)
{
    if (!(seconds > 0))
        return {};

    const auto [step, ticksPerMajor] = tickScale(static_cast<float>(roundToInt(noteWidth) / seconds));
    const double spacing = step * noteWidth / seconds;
    const int majorsPerLabel = std::max(ceilToInt(labelRoom / (spacing * ticksPerMajor)), 1);
    const int first = std::max(floorToInt((windowOffset - 1) / spacing), 0);
    const int end = std::min(ceilToInt(seconds / step), ceilToInt((windowOffset + width) / spacing));

    std::vector<RulerTick> ticks;
    for (int tick = first; tick < end; ++tick) {
        const int x = roundToInt(tick * spacing - windowOffset);
        const bool major = tick % ticksPerMajor == 0;
        const bool labelled = major && tick / ticksPerMajor % majorsPerLabel == 0;
        if (x >= 0 && x < width)
            ticks.push_back({x, major, labelled ? timeLabel(tick * step) : QString()});
    }
    return ticks;
}
