#include "views/framework/TimeGrid.h"

#include "analysis/Numeric.h"

namespace {

struct TickSpacing
{
    double seconds;
    int ticksPerMajor;
};

/// Major ticks lie 1, 2 or 5 times a power of ten apart, and no further than `span`.
TickSpacing spacingWithin(double span)
{
    const double decade = std::pow(10, std::floor(std::log10(span)));
    if (span > 5 * decade)
        return {decade, 5};
    return {span > 2 * decade ? decade : decade / 2, 2};
}

} // namespace

std::vector<TimeTick> timeTicks(double leftTime, double duration, int pixels)
{
    constexpr double widestSpacing = 150;
    const double span = duration / pixels * widestSpacing;
    if (pixels <= 0 || !std::isnormal(span) || span < 0 || !std::isfinite(leftTime))
        return {};

    const auto [step, ticksPerMajor] = spacingWithin(span);
    const double first = std::floor(leftTime / (step * ticksPerMajor)) * ticksPerMajor;
    // Far from 0 a step can vanish in the rounding, so the ticks are counted rather than summed.
    const int mostTicks = ceilToInt(duration / step) + ticksPerMajor + 1;

    std::vector<TimeTick> ticks;
    for (int i = 0; i < mostTicks; ++i) {
        const double time = (first + i) * step;
        if (time > leftTime + duration)
            break;
        ticks.push_back({time, roundToInt((time - leftTime) * pixels / duration), i % ticksPerMajor == 0});
    }
    return ticks;
}

QString timeLabel(double seconds)
{
    // In whole microseconds 119.99999999 is two minutes.
    constexpr double perSecond = 1e6;
    constexpr double perMinute = 60 * perSecond;
    const double microseconds = std::rint(seconds * perSecond);
    const double minutes = std::floor(std::abs(microseconds) / perMinute);
    const double rest = std::fmod(std::abs(microseconds), perMinute) / perSecond;

    QString label = QString::asprintf("%s%.0f:%09.6f", microseconds < 0 ? "-" : "", minutes, rest);
    while (label.endsWith('0'))
        label.chop(1);
    if (label.endsWith('.'))
        label.chop(1);
    return label;
}
