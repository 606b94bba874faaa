/*
 * Feeds one small array to each curve function and compares the points exactly.
 */
#include "views/spectral/Curves.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(Curves, EachSpreadsItsArrayOverTheCanvas)
{
    const std::vector<float> values = {0, 0.25F, 0.5F, -1, 1, 0};
    GrowArray<float> fitBuffer;
    QPolygon points;

    // A sample takes two columns, so width 7 holds three. Zero lies on row 50, and points may
    // leave the canvas, as 0.5 does at zoom 2.
    traceWave(values, {7, 101}, 1, points);
    EXPECT_THAT(points, ElementsAre(QPoint(0, 50), QPoint(2, 25), QPoint(4, 0)));
    traceWave(values, {7, 101}, 2, points);
    EXPECT_THAT(points, ElementsAre(QPoint(0, 50), QPoint(2, 0), QPoint(4, -50)));
    // Six values share three points, and each pair gives its value farthest from zero: 0.25, -1
    // and 1.
    traceCorrelation(values, {7, 101}, fitBuffer, points);
    EXPECT_THAT(points, ElementsAre(QPoint(0, 38), QPoint(2, 100), QPoint(4, 0)));
    traceSpectrum(values, {3, 128}, points);
    EXPECT_THAT(points, ElementsAre(QPoint(0, 127), QPoint(1, 63), QPoint(2, -1)));
    traceCepstrum(values, {3, 127}, points);
    EXPECT_THAT(points, ElementsAre(QPoint(0, 63), QPoint(1, 31), QPoint(2, -1)));

    // `points` still holds the last curve, so these calls must also clear it.
    traceCorrelation(values, {1, 101}, fitBuffer, points);
    EXPECT_TRUE(points.empty());
    traceSpectrum(values, {-4, 101}, points);
    EXPECT_EQ(points.size(), 0);
    traceCorrelation(values, {-4, 101}, fitBuffer, points);
    EXPECT_EQ(points.size(), 0);
    traceCorrelation({}, {500, 101}, fitBuffer, points);
    EXPECT_TRUE(points.empty());
}

} // namespace
