#pragma once

#include <QString>

#include <vector>

struct RulerTick
{
    int x = 0;
    bool major = false;
    /// Minutes and seconds. Empty for a minor tick, and where labels would run into each other.
    QString label;

    bool operator==(const RulerTick&) const = default;
};

/// The ticks that show on a ruler `width` pixels wide, for a note that lasts `seconds`, is drawn `noteWidth`
/// pixels wide and starts `windowOffset` pixels to the left of the ruler.
[[nodiscard]] std::vector<RulerTick> rulerTicks(double seconds, double noteWidth, int windowOffset,
                                                int width);
