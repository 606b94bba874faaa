/*
 * Checks the ticks that rulerTicks returns for a strip 200 pixels wide by flattening them to text
 * and comparing that with a written-out expectation for each zoom and offset.
 */
#include "views/vibrato/RulerTicks.h"

#include <gtest/gtest.h>

namespace {

/// Each tick's column, followed by its label or, for a major tick without one, a star.
std::string describe(const std::vector<RulerTick>& ticks)
{
    QString text;
    for (const auto& [x, major, label] : ticks)
        text += QString::number(x) + (label.isEmpty() ? QString(major ? "*" : "") : "=" + label) + " ";
    return text.toStdString();
}

TEST(RulerTicksTest, TicksAndLabelsSuitTheZoom)
{
    struct Case
    {
        double seconds;
        double pixelsPerSecond;
        int windowOffset;
        const char* ticks;
    };
    // A column is seconds times pixels per second, less the offset: 65 s at 40 is 2600, less 2550
    // gives "50=1:05". The sound's end gets no tick, so 2 s at 50 stops at column 50, not 100.
    for (const auto& [seconds, pixelsPerSecond, windowOffset, ticks] : {
             Case{1.5, 40, -30, "30=0:00 70 "},
             {1.5, 150, -30, "30=0:00 105 180=0:01 "},
             {2, 50, 0, "0=0:00 50 "},
             {1, 2000, 100, "0=0:00.05 20 40 60 80 100=0:00.1 120 140 160 180 "},
             {1, 25'000, 0, "0=0:00 25 50 75 100 125=0:00.005 150 175 "},
             {70, 40, 2550, "10 50=1:05 90 130 170 "},
             {1800, 100, 170'000, "0=28:20 50 100=28:21 150 "},
             {35, 2, 0, "0=0:00 10 20* 30 40* 50 60=0:30 "},
             {12, 1e-6, -30, "30=0:00 30 30* "},
             {0, 100, 0, ""},
         }) {
        EXPECT_EQ(describe(rulerTicks(seconds, seconds * pixelsPerSecond, windowOffset, 200)), ticks)
            << seconds << " s at " << pixelsPerSecond;
    }
}

} // namespace
