/*
 * Bends one vibrato cycle into a closed outline and blends it with the cycle before. cycleOutline
 * measures the pitch against a sinusoid of the same height, and cycleShape uses the time since the
 * cycle ended to set the fade or the blend.
 */
#include "views/vibrato/CycleShape.h"

#include "views/vibrato/CurrentNote.h"

#include <algorithm>

namespace {

constexpr int stepCount = 360;
constexpr double idealRadius = 0.8;
constexpr int shapeAlpha = 200;
constexpr int opaque = 255;

QPointF direction(double turns)
{
    return {std::cos(twoPi * turns), std::sin(twoPi * turns)};
}

/// Empty for a cycle without height.
QPolygonF cycleOutline(const VibratoPeriod& cycle)
{
    if (!cycle)
        return {};
    const ChunkedArray<float>& track = cycle.note->channel->smoothedPitchTrack;
    const double opening = trackPitch(track, cycle.start);
    const double closing = trackPitch(track, cycle.end);
    const double peak = trackPitch(track, cycle.peak);
    // The base lies between opening and closing, so a peak above both keeps the divisor peak -
    // base positive all the way round.
    if (!(peak > opening && peak > closing))
        return {};

    QPolygonF outline;
    for (int step = 0; step < stepCount; ++step) {
        // Angle and pitch come from the same floored sample. A cycle of 90 samples therefore
        // yields each point four times, but still 360 points, which the blend relies on.
        const double samples = std::floor(static_cast<double>(step) * cycle.length() / stepCount);
        const double along = samples / cycle.length();
        const QPointF towards = direction(along);
        // A base that slopes from trough to trough closes the outline even when the pitch drifts.
        const double base = std::lerp(opening, closing, along);
        const double level = (trackPitch(track, cycle.start + samples) - base) / (peak - base);
        const double idealLevel = (1 - towards.x()) / 2;
        // A level of 0.6 where the sinusoid has 0.5 gives a radius of 0.9.
        outline << towards * (idealRadius + level - idealLevel);
    }
    return outline;
}

} // namespace

QPolygonF idealOutline()
{
    QPolygonF outline;
    for (int step = 0; step < stepCount; ++step)
        outline << direction(static_cast<double>(step) / stepCount) * idealRadius;
    return outline;
}

CycleShape cycleShape(const VibratoPeriod& period)
{
    QPolygonF outline = cycleOutline(period);
    if (outline.empty())
        return {};

    const std::int64_t elapsed = period.currentSample - period.end;
    // Half a period after the cycle's end alpha is 100, after a whole period 200, and then it
    // climbs on to 255.
    if (period.index == 0)
        return {outline,
                static_cast<int>(std::min<std::int64_t>(elapsed * shapeAlpha / period.length(), opaque))};

    const double blend = std::min(static_cast<double>(elapsed) / period.length(), 1.0);
    const QPolygonF previous = cycleOutline(period.earlier(1));
    // Both outlines have 360 points unless the earlier one is empty; then the loop does nothing
    // and the latest shape shows unblended.
    for (int step = 0; step < previous.size(); ++step)
        outline[step] = previous[step] + (outline[step] - previous[step]) * blend;
    return {outline, shapeAlpha};
}
