/*
 * Tests the numeric building blocks of the analysis one at a time, mostly by comparing a fast
 * routine with a direct evaluation of its definition. PairSums supplies the reference for the
 * correlation and period tracking tests by summing over sample pairs in double precision. The
 * other tests feed short literal arrays to peak picking, resampling, sine fitting, the loudness
 * table and the chunk scores, with results that can be worked out by hand.
 */
#include "analysis/ChunkAnalysis.h"
#include "analysis/LeastSquares.h"
#include "analysis/Loudness.h"
#include "analysis/MusicTables.h"
#include "analysis/MyTransforms.h"
#include "analysis/Peaks.h"
#include "analysis/PeriodTracking.h"
#include "analysis/Resampling.h"
#include "analysis/Vectorised.h"
#include "support/Signals.h"

#include <gmock/gmock.h>

#include <limits>

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

/// Sums over the pairs of a stretch of samples that lie `lag` apart.
struct PairSums
{
    PairSums(std::span<const float> x, int lag)
    {
        // Only pairs wholly inside the stretch count, so a longer lag sums fewer of them. With lag
        // 0 the product is the plain sum of squares.
        for (size_t t = 0; t + lag < x.size(); ++t) {
            product += static_cast<double>(x[t]) * x[t + lag];
            energy += square<double>(x[t]) + square<double>(x[t + lag]);
        }
    }

    // Lies between -1 and 1 and reaches 1 when the samples repeat exactly after the lag: 1, 2, 1,
    // 2 gives 2 * 5 / 10 = 1 at lag 2 but 2 * 6 / 15 = 0.8 at lag 1. The samples must not all be
    // zero, or this divides by zero.
    [[nodiscard]] double match() const { return 2 * product / energy; }

    double product = 0;
    double energy = 0;
};

} // namespace

TEST(Numeric, ConversionsToIntAreDefinedForEveryValue)
{
    // Halves go to the even neighbour, hence 2 and -4.
    EXPECT_EQ(roundToInt(2.5), 2);
    EXPECT_EQ(roundToInt(-3.5), -4);
    // A plain cast of such values to int is undefined in C++, so they are clamped, and NaN maps to
    // the lower limit.
    EXPECT_EQ(floorToInt(1e300), conversionLimit);
    EXPECT_EQ(truncToInt(std::numeric_limits<double>::quiet_NaN()), -conversionLimit);
    // Nearness is measured by ratio: the border is 1024 * √2 ≈ 1448.2, not the midpoint 1536.
    EXPECT_EQ(nearestPowerOfTwo(1448), 1024);
    EXPECT_EQ(nearestPowerOfTwo(1449), 2048);
}

TEST(Vectorised, FunctionsAgreeWithTheMathsLibrary)
{
    for (int step = -3000; step <= 3000; ++step) {
        // Covers e^-75 to e^75, which stays within the normal range of a float.
        const float x = std::exp(step / 40.0F);
        // The tolerance is relative, so at step 0, where x is 1, the logarithm must be exactly 0.
        ASSERT_NEAR(naturalLog(x), std::log(static_cast<double>(x)), 2e-7 * std::abs(std::log(x)));
        // The angle runs to about ±3.33, past ±π, so the jump between the two ends of the range is
        // crossed as well.
        const std::complex<float> point = std::polar(x, step / 900.0F);
        ASSERT_NEAR(angleOf(point.real(), point.imag()), std::arg<double>(point), 4e-7);
    }
    EXPECT_EQ(angleOf(0, 0), 0);
}

TEST(Transforms, TakeHalfTheWindowAsLagsAndAHannWindowThatNeverReachesZero)
{
    MyTransforms transforms;
    // An odd size rounds up: (2047 + 1) / 2 = 1024.
    for (const auto& [size, lags] : {std::pair(2048, 1024), {2047, 1024}, {4, 2}}) {
        transforms.setup(size, 0, 44100, false, 40);
        EXPECT_EQ(transforms.lagCount(), lags) << size;
    }
    transforms.setup(3, 0, 44100, false, 40);
    Samples block(3, 2);
    // Three points get the weights 0.5, 1, 0.5, which turn the 2s into 1, 2, 1.
    transforms.applyHannWindow(block);
    EXPECT_THAT(block, Pointwise(FloatNear(1e-6), {1, 2, 1}));
}

TEST(Correlation, EqualsTheSumsThatDefineIt)
{
    for (const int size : {64, 101}) {
        // One second at a rate of `size` yields exactly `size` samples, one even and one odd
        // count.
        const Samples window = noise(1, 1, size);
        MyTransforms transforms;
        transforms.setup(size, 0, 44100, false, 40);
        Samples normalised(transforms.lagCount());
        Samples plain(normalised.size());
        Samples difference(normalised.size());
        const float energy = transforms.normalizedSquareDifference(window, normalised, AnalysisType::Cpm);
        transforms.normalizedSquareDifference(window, plain, AnalysisType::Autocorrelation);
        transforms.squareDifference(window, difference);

        EXPECT_NEAR(energy, PairSums(window, 0).product, 1e-4);
        for (int j = 0; j < (size + 1) / 2; ++j) {
            // Element j holds lag j + 1; lag 0 is not stored.
            const PairSums sums(window, j + 1);
            ASSERT_NEAR(normalised[j], sums.match(), 1e-5);
            // Autocorrelation divides by the energy of the whole window, unlike the line above,
            // which divides by the energy of the pairs at that lag.
            ASSERT_NEAR(plain[j], sums.product / energy, 1e-5);
            // Expanding the sum of (a - b)² gives the sum of a² + b² minus twice the sum of ab.
            ASSERT_NEAR(difference[j], sums.energy - 2 * sums.product, 1e-4);
        }
    }
}

TEST(Correlation, TellsASteadyPeriodFromAChangingOne)
{
    MyTransforms transforms;
    transforms.setup(2048, 0, 44100, false, 40);
    // At 44100 Hz a tone of 441 Hz has a period of exactly 100 samples, the value passed below.
    const double pitch = freqToPitch(441);
    const Samples steady = tone(pitch, 2048 / 44100.0);
    // The glide passes through the same pitch near the middle of the window (0.023 s), so the two
    // sounds differ in drift and not in average pitch.
    const Samples sliding = glide([=](double time) { return pitch + 20 * (time - 0.023); }, 2048 / 44100.0);

    EXPECT_NEAR(MyTransforms::minPeriodicCorrelation(steady, 100), 1, 1e-4);
    EXPECT_LT(MyTransforms::minPeriodicCorrelation(sliding, 100), 0.98);
    EXPECT_GT(transforms.estimatePeriodDrift(sliding, 100), 10 * transforms.estimatePeriodDrift(steady, 100));
}

TEST(PeriodTracking, EqualsASearchMadeAfreshAtEverySample)
{
    const Samples signal = glide([](double time) { return 68.5 + 25 * time; }, 0.05);
    constexpr int period = 100;
    constexpr int overlap = 510;
    Samples periods(1021);
    trackPeriod(signal, period, overlap, periods);

    for (int j = 0; j < std::ssize(periods); ++j) {
        const auto match = [&](int lag) {
            // The stretch has a fixed length of 610 samples, so lag 100 compares 510 pairs and
            // other lags slightly more or fewer.
            return PairSums(std::span(signal).subspan(j, period + overlap), lag).match();
        };
        int best = period - 4;
        // Tries lags 96 to 104; the strict comparison keeps the shorter lag on a tie.
        for (int lag = best + 1; lag <= period + 4; ++lag)
            best = match(lag) > match(best) ? lag : best;
        // A best lag at either end of the range has a neighbour that was not searched, so it is
        // left without parabolic refinement.
        const float offset = std::abs(best - period) < 4
                                 ? parabolaVertex(match(best - 1), match(best), match(best + 1)).offset
                                 : 0;
        ASSERT_NEAR(periods[j], best + offset, 2e-3) << j;
    }
}

TEST(Peaks, OneMaximumForEachPositiveLobe)
{
    struct Case
    {
        Samples curve;
        std::vector<int> lobes;
        int best;
    };
    // In the first curve the fall from lag 0 is no lobe, and neither is the 0.9 that the curve
    // ends on. Indices 3 to 6 peak at 6, the zero at 7 ends that lobe, and the plateau at 8 and 9
    // reports 8.
    const std::vector<Case> cases = {
        {{1, 0.5, -1, 0.2, 0.5, 0.3, 0.6, 0, 0.6, 0.6, -1, 0.9},
         {6, 8},
         6},                                                        // Plateaus and ties keep the first.
        {{1, 0.8, 0.9, 0.7, 0.6, 0.8, 0.7, 0.6, 0.5, 0.4}, {5}, 5}, // Never negative.
        {{0, 0, 0, 0}, {}, 0},
        {{1}, {}, 0},
    };
    for (const auto& [curve, lobes, best] : cases) {
        std::vector<int> found;
        EXPECT_EQ(findLobeMaxima(curve, found), best);
        EXPECT_EQ(found, lobes);
    }
    // The bar that a lobe must clear lies between 0.57 and 0.58 here, a little under the 0.6
    // passed in.
    EXPECT_EQ(firstLobeMaximumAbove(Samples{1, -1, 0.57, -1, 0.9, -1}, 0.6), 4);
    EXPECT_EQ(firstLobeMaximumAbove(Samples{1, -1, 0.58, -1, 0.9, -1}, 0.6), 2);
}

TEST(Resampling, InterpolatesAndStaysInsideItsSource)
{
    const auto resampled = [](const Samples& source, float start, float length, Interpolation mode) {
        Samples out(4);
        resampleArray(source, out, start, length, mode);
        return out;
    };
    // Output i reads position start + i * length / 4, here 0, 0.5, 1 and 1.5; past the end the
    // last sample is held.
    EXPECT_THAT(resampled({0, 10}, 0, 2, Interpolation::Linear), ElementsAre(0, 5, 10, 10));
    EXPECT_THAT(resampled({2, 10}, -1.5, 4, Interpolation::Linear), ElementsAre(2, -2, 6, 10));
    EXPECT_THAT(resampled({2, 10}, 0, -1e30, Interpolation::Linear), ElementsAre(2, 2, 2, 2));
    // The spline weighs neighbours 1/6, 4/6, 1/6, so it does not pass through the samples: the 6
    // reads as 4, and the next point as 1.
    EXPECT_THAT(resampled({0, 6, 0}, 1, 4, Interpolation::BSpline), ElementsAre(4, 1, 0, 0));
    // Position 2.5 needs a sample beyond the end and repeats the 9 for it, which gives 6.6875
    // where the square would be 6.25.
    EXPECT_THAT(resampled({0, 1, 4, 9}, 1, 2, Interpolation::CatmullRom), ElementsAre(1, 2.25, 4, 6.6875));
}

TEST(Resampling, FittingKeepsThePeaks)
{
    Samples two(2);
    fitArray(Samples{1, -3, 2, -4, 4}, two);
    // Shrinking keeps the value of largest magnitude with its sign; -4 wins over the equally large
    // 4 because it comes first.
    EXPECT_THAT(two, ElementsAre(-3, -4));
    Samples four(4);
    fitArray(Samples{1, 2, 3}, four);
    // Stretching repeats samples instead of interpolating: positions 0, 0.75, 1.5 and 2.25 round
    // down to 0, 0, 1 and 2.
    EXPECT_THAT(four, ElementsAre(1, 1, 2, 3));
}

TEST(FitSine, RecoversASinusoidAndRefusesAConstant)
{
    for (const double offset : {60.0, 0.0}) {
        Samples x(18);
        for (int i = 0; i < std::ssize(x); ++i)
            x[i] = offset + 0.5 * std::sin(twoPi * i / 6 + 1);
        // The last argument says whether an offset is to be fitted, so the pass with offset 0
        // tests the fit without one.
        const auto fit = fitSine(x, 2, offset != 0);
        ASSERT_TRUE(fit);
        EXPECT_NEAR(fit->omega, twoPi / 6, 1e-4);
        EXPECT_NEAR(fit->amplitude, 0.5, 1e-4);
        EXPECT_NEAR(fit->phase, 1, 1e-3);
        EXPECT_NEAR(fit->offset, offset, 1e-4);
        EXPECT_LT(fit->error, 1e-8);
    }
    EXPECT_FALSE(fitSine(Samples(18, 60), 2, true));
    // Three values cannot determine frequency, amplitude, phase and offset together.
    EXPECT_FALSE(fitSine(Samples{60, 61, 60}, 2, true));
}

TEST(Loudness, InterpolatesItsTableAndHoldsItsEdges)
{
    // At 1000 Hz the loudness level in phons equals the sound level in decibels by definition.
    for (const double level : {-20.0, 5.0, 60.0, 110.0})
        EXPECT_NEAR(loudnessLevel(1000, level), level, 1e-9);
    EXPECT_NEAR(loudnessLevel(85, 50), 33, 1e-9);
    EXPECT_EQ(loudnessLevel(5, 200), 75);
    EXPECT_EQ(loudnessLevel(20000, 110), 30);
    EXPECT_EQ(interpolateLoudnessTable(-2.5, 11), -30);
}

TEST(ChunkAnalysis, NoteScoreIsTheProductOfLevelAndClarity)
{
    AnalysisSettings settings;
    ChunkAnalysis record;
    record.levels[AmpRms] = -42.5;
    record.levels[AmpCorrelation] = 0.7;
    record.computeNoteScores(settings);
    // The expected score rests on the default thresholds of AnalysisSettings.
    EXPECT_FLOAT_EQ(record.levels[AmpNoteScore], 0.25);
    EXPECT_EQ(record.levels[AmpNoteChangeScore], 0);

    // With equal thresholds the span between them is zero, and the score must come out as 0 and
    // not as NaN.
    settings.setModeThreshold(AmpRms, LowThreshold, -42.5);
    settings.setModeThreshold(AmpRms, HighThreshold, -42.5);
    record.computeNoteScores(settings);
    EXPECT_EQ(record.levels[AmpNoteScore], 0);
}

TEST(ChunkAnalysis, ExtremesAreTheEarliestOfEquals)
{
    ChunkedArray<ChunkAnalysis> records(0, 2);
    for (const float pitch : {60, 55, 70, 55, 70}) {
        records.pushBack({});
        records.back().pitch = pitch;
    }
    const auto [min, max] = minMaxPitch(records, 0, 5);
    // The results are indices into the records, not pitches: 55 first occurs at 1 and 70 at 2.
    EXPECT_EQ(min, 1);
    EXPECT_EQ(max, 2);
}
