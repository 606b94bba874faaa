/*
 * Checks how a note's turning points and pitch tracks become a period, and how that period becomes
 * the outline of a shape or a set of curves. The fixture builds a note by hand, where cycles join
 * end to end and share a trough. Tests add cycles first and then ask for the state at a sample
 * number, which may lie far past the end of the track.
 */
#include "support/MemorySound.h"
#include "views/vibrato/CycleShape.h"
#include "views/vibrato/PeriodCurves.h"

#include <QLineF>

#include <gtest/gtest.h>

namespace {

constexpr QSize canvas(200, 100);

/// A note whose tracks and turning points are written by hand, one cycle at a time.
class VibratoPeriodTest : public testing::Test
{
protected:
    VibratoPeriodTest() { note.troughs->pushBack(0); }

    /// A raised cosine. A `power` below 1 makes it fuller, and `drift` lifts its end.
    void addCycle(int length, double height = 1, double power = 1, double drift = 0)
    {
        ChunkedArray<float>& track = channel.smoothedPitchTrack;
        // A cycle starts at the last trough, so the constructor has to supply the trough at 0, and
        // the very first cycle also needs a starting pitch in the track.
        const int start = note.troughs->back();
        if (track.empty())
            track.pushBack(69);
        const double base = track.element(start);
        for (int i = 1; i <= length; ++i) {
            // The level runs from 0 up to 1 at half length and back to 0. Blending from the drift
            // to the height therefore leaves the peak at `height` above the base, while the end
            // lands at `drift`, which the next cycle takes as its base.
            const double level = std::pow((1 - std::cos(twoPi * i / length)) / 2, power);
            track.pushBack(base + std::lerp(drift * i / length, height, level));
        }
        note.peaks->pushBack(start + length / 2);
        note.troughs->pushBack(start + length);
    }

    [[nodiscard]] CycleShape shapeAt(int sample) const { return cycleShape(periodBefore(note, sample)); }
    [[nodiscard]] PeriodCurves curvesAt(int sample, const PeriodOptions& options) const
    {
        return periodCurves(periodBefore(note, sample), options, canvas);
    }

    AnalysisSettings settings;
    // Members are set up in the order of declaration: the sound needs the settings, the channel
    // comes from the sound, and the note points to the channel.
    MemorySound sound{settings};
    Channel& channel = sound.channel(0);
    NoteRecord note{&channel};
};

double largestDistance(const QPolygonF& a, const QPolygonF& b)
{
    // Empty or unequal curves count as infinitely far apart, so a check for a small distance can't
    // pass on curves that were never drawn.
    double largest = a.empty() || a.size() != b.size() ? INFINITY : 0;
    for (int i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max(largest, QLineF(a[i], b[i]).length());
    return largest;
}

TEST_F(VibratoPeriodTest, TheLatestPeriodIsTheLastCompleteCycle)
{
    EXPECT_FALSE(periodBefore(note, 5000));
    addCycle(1000);
    EXPECT_FALSE(periodBefore(note, 999));
    EXPECT_EQ(periodBefore(note, 1000).peak, 500);

    addCycle(1000);
    addCycle(1000);
    // Troughs lie at 0, 1000, 2000 and 3000. The first cycle counts from its closing trough at
    // 1000, but a later one takes over only a sample after its own: 2000 still gives 0, and 2001
    // gives 1.
    for (const auto& [sample, index] :
         {std::pair(-5, -1), {999, -1}, {1000, 0}, {2000, 0}, {2001, 1}, {3000, 1}, {3001, 2}, {9000, 2}})
        EXPECT_EQ(periodBefore(note, sample).index, index) << sample;
}

TEST_F(VibratoPeriodTest, ASinusoidLiesOnTheReferenceInBothStylesAndOnBothTracks)
{
    for (int i = 0; i < 3; ++i)
        addCycle(7200);
    // The smoothed track lags the raw one by the difference of the two group delays. Copying from
    // `lead` onwards puts each value that much earlier in the raw track, so both tracks describe
    // the same cycles.
    const int lead = channel.smoothingFilter.groupDelay() - channel.averageFilter.groupDelay();
    for (int i = lead; i < channel.smoothedPitchTrack.size(); ++i)
        channel.pitchTrack.pushBack(channel.smoothedPitchTrack.element(i));

    for (const bool smoothed : {true, false}) {
        for (const bool sine : {false, true}) {
            const PeriodCurves curves = curvesAt(15'000, {.smoothedPeriods = smoothed,
                                                          .drawSineReference = true,
                                                          .sineStyle = sine,
                                                          .drawComparison = true});
            // This has to be an assertion, because the next lines index into the curve and an
            // empty one would be read out of bounds.
            ASSERT_LT(largestDistance(curves.latest, curves.reference), 0.1);
            EXPECT_LT(QLineF(curves.latest[0], QPointF(10, sine ? 50 : 5)).length(), 0.1);
            EXPECT_NEAR(curves.latest[sine ? 50 : 100].y(), 95, 0.1);
            EXPECT_TRUE(QRectF(0, 49.9, 200, 0.2).contains(curves.comparison.boundingRect()));
        }
    }

    EXPECT_TRUE(curvesAt(15'000, {.drawComparison = true}).comparison.empty());
    // These two reach beyond the ends of their tracks.
    EXPECT_NEAR(curvesAt(30'000, {.sineStyle = true}).latest.back().y(), 5, 0.1);
    // The sine style starts a quarter cycle late and so runs past the final trough, whose level, y
    // 5, is held to the end. The raw curve of the first cycle starts `lead` samples before its
    // track and still has 200 points.
    EXPECT_EQ(curvesAt(7200, {.smoothedPeriods = false}).latest.size(), 200);
}

TEST_F(VibratoPeriodTest, EarlierPeriodsKeepTheirProportionsUnlessScaled)
{
    addCycle(800, 0.5);
    for (int i = 0; i < 7; ++i)
        addCycle(1000);

    // At 2000 the latest cycle is 800 to 1800, and the one before it has 0.8 of its length and
    // half its height. Out of 180 by 90 usable pixels that makes 144 by 45, centred: 28 to 172.
    const PeriodCurves plain = curvesAt(2000, {.drawPrevPeriods = true});
    ASSERT_EQ(plain.earlier.size(), 1);
    const QRectF extent = plain.earlier[0].boundingRect();
    EXPECT_NEAR(extent.left(), 28, 0.1);
    EXPECT_NEAR(extent.right(), 172, 1);
    EXPECT_NEAR(extent.height(), 45, 0.1);

    const PeriodCurves scaled = curvesAt(2000, {.drawPrevPeriods = true, .periodScaling = true});
    EXPECT_LT(largestDistance(scaled.earlier.at(0), scaled.latest), 0.1);
    // Seven cycles precede the latest one here, but no more than five are drawn.
    EXPECT_EQ(curvesAt(9000, {.drawPrevPeriods = true}).earlier.size(), 5);
}

TEST_F(VibratoPeriodTest, TheFirstShapeFadesInAndLaterOnesGrowOutOfTheOneBefore)
{
    addCycle(3600, 1, 1, 0.3);
    // Alpha gains 200 per cycle length after the closing trough: 5400 is half a cycle on and gives
    // 100. It stops at 255.
    for (const auto& [sample, alpha] : {std::pair(3600, 0), {5400, 100}, {7200, 200}, {90'000'000, 255}})
        EXPECT_EQ(shapeAt(sample).alpha, alpha);
    EXPECT_LT(largestDistance(shapeAt(5400).outline, idealOutline()), 1e-3) << "despite the drift";

    addCycle(3600, 1, 0.5);
    // A quarter of the way through a cycle the plain level is 0.5, and a power of 0.5 lifts it to
    // about 0.707. The blend adds this difference in proportion to the time since 7200, so 9000
    // gives half of it.
    const double bulge = std::sqrt(0.5) - 0.5;
    for (const auto& [sample, blend] : {std::pair(7201, 0.0), {9000, 0.5}, {10'800, 1.0}, {20'000, 1.0}}) {
        EXPECT_NEAR(shapeAt(sample).outline.value(90).y(), 0.8 + blend * bulge, 1e-3);
        // The later shape keeps the alpha that the first had reached at 7200.
        EXPECT_EQ(shapeAt(sample).alpha, 200);
    }
}

TEST_F(VibratoPeriodTest, ACycleWithoutHeightDrawsNothing)
{
    addCycle(1000, 0);
    EXPECT_TRUE(shapeAt(1500).outline.empty());
    const PeriodCurves curves = curvesAt(1500, {.drawSineReference = true, .drawComparison = true});
    EXPECT_TRUE(curves.latest.empty() && curves.comparison.empty());
}

} // namespace
