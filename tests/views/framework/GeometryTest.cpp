/*
 * Calls blendColors, timeTicks and timeLabel directly and compares what they return, with no
 * widget involved. The grid is tested twice: exact labels and spacing for chosen windows, then a
 * bound on the number of ticks for extreme ones.
 */
#include "views/framework/Colours.h"
#include "views/framework/TimeGrid.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double endless = std::numeric_limits<double>::infinity();

TEST(Colours, BlendingClampsTheRatioAndTruncatesTheChange)
{
    const QColor translucent(10, 20, 30, 40);
    // A ratio below 0 or NaN counts as 0 and gives the first colour, made opaque: its alpha of 40
    // is dropped.
    EXPECT_EQ(blendColors(translucent, Qt::red, -0.5), QColor(10, 20, 30));
    EXPECT_EQ(blendColors(translucent, Qt::red, notANumber), QColor(10, 20, 30));
    EXPECT_EQ(blendColors(Qt::red, translucent, 1.7), QColor(10, 20, 30));
    // The change of 127.5 is cut towards zero before it is added, so black rises to 127 but white
    // falls to 255 - 127 = 128.
    EXPECT_EQ(blendColors(Qt::black, Qt::white, 0.5), QColor(127, 127, 127));
    EXPECT_EQ(blendColors(Qt::white, Qt::black, 0.5), QColor(128, 128, 128));
}

TEST(TimeGrid, MajorTicksFallOnRoundTimes)
{
    struct Case
    {
        double left;
        double duration;
        int pixelsBetweenTicks;
        std::string labels;
    };
    // Labels start at the major tick at or before the left edge, so a window from -65 s begins
    // with -1:20.
    for (const Case& c :
         {Case{0, 10, 40, "0:00 0:02 0:04 0:06 0:08 0:10"},
          Case{-65, 100, 40, "-1:20 -1:00 -0:40 -0:20 0:00 0:20"},
          Case{119.2, 1.6, 25, "1:59 1:59.5 2:00 2:00.5"}, Case{3599, 4, 50, "59:59 60:00 60:01 60:02 60:03"},
          Case{0, 0.00011, 36, "0:00 0:00.00002 0:00.00004 0:00.00006 0:00.00008 0:00.0001"},
          Case{12, 0.00011, 36, "0:12 0:12.00002 0:12.00004 0:12.00006 0:12.00008 0:12.0001"}}) {
        const std::vector<TimeTick> ticks = timeTicks(c.left, c.duration, 400);
        QStringList labels;
        for (const TimeTick& tick : ticks) {
            EXPECT_NEAR(tick.x, (tick.time - c.left) * 400 / c.duration, 0.5);
            if (tick.major)
                labels.append(timeLabel(tick.time));
        }
        EXPECT_EQ(labels.join(' ').toStdString(), c.labels);
        EXPECT_EQ(ticks[1].x - ticks[0].x, c.pixelsBetweenTicks) << c.labels;
    }
}

TEST(TimeGrid, NoWindowGivesMoreTicksThanFit)
{
    // At -1e18 neighbouring doubles lie 128 apart, so a loop that added a tiny step would never
    // advance.
    for (const double left : {0.0, -1e18, 1e300, endless, notANumber}) {
        for (const double duration : {0.0, -1.0, 1e-320, 1e-12, 1.0, 1e308, endless, notANumber}) {
            for (const int pixels : {-4, 0, 1, 600})
                EXPECT_LT(timeTicks(left, duration, pixels).size(), 60) << left << " " << duration;
        }
    }
}

} // namespace
