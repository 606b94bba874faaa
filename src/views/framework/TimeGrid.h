#pragma once

#include <QString>

#include <vector>

struct TimeTick
{
    double time;
    int x;
    bool major;
};

/// Ticks at round times for `duration` seconds shown across `pixels`, with a major one every 30 to 150
/// pixels. The first is major and lies at or before the left edge. There are none for an empty or endless
/// window.
[[nodiscard]] std::vector<TimeTick> timeTicks(double leftTime, double duration, int pixels);

/// Minutes and seconds, such as "1:30", "0:02.5" or "-0:30".
[[nodiscard]] QString timeLabel(double seconds);
