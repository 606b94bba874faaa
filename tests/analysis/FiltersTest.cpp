/*
 * Checks the streaming filters and the centred Hann smoother against hand-worked numbers and a
 * slow reference sum. A streaming filter carries history from one process call to the next, so
 * much of the testing cuts one input into blocks of various lengths and expects the output of a
 * single pass. The remaining tests cover the response of the high-pass filter and the treatment of
 * edges.
 */
#include "analysis/AveragingFilter.h"
#include "analysis/HannSmoother.h"
#include "analysis/IIR_Filter.h"
#include "analysis/MusicTables.h"
#include "support/Signals.h"

#include <gmock/gmock.h>

#include <memory>

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

// The rvalue reference only binds and moves nothing, so a caller's filter stays usable afterwards
// but holds the history of this input.
Samples filtered(Filter&& filter, const Samples& input)
{
    Samples output(input.size());
    filter.process(input, output);
    return output;
}

/// The Hann-weighted mean of the `size` samples up to `newest`, summed the long way.
float hannMean(const Samples& samples, int newest, int size)
{
    double sum = 0;
    double weights = 0;
    for (int m = 1; m <= size; ++m) {
        // Dividing by size + 1 keeps both end weights above zero: size 3 gives 1, 2, 1.
        const double weight = 1 - std::cos(twoPi * m / (size + 1));
        const int index = newest + 1 - m;
        // Samples outside the input count as zero, yet their weights still enter the divisor, so
        // the mean fades towards the edges.
        sum += index >= 0 && index < std::ssize(samples) ? weight * samples[index] : 0;
        weights += weight;
    }
    return static_cast<float>(sum / weights);
}

} // namespace

TEST(Filters, GiveTheSameOutputHoweverTheInputIsCut)
{
    std::vector<std::unique_ptr<Filter>> filters;
    filters.push_back(std::make_unique<IIR_Filter>(IIR_Filter::highPass(44100)));
    filters.push_back(std::make_unique<IIR_Filter>(std::array{1.0, 0.5, 0.2, 0.1}, std::array{2.0, 0.5}));
    filters.push_back(std::make_unique<FixedAverageFilter>(50));
    filters.push_back(std::make_unique<GrowingAverageFilter>(50));
    filters.push_back(std::make_unique<FastSmoothedAveragingFilter>(50));

    const Samples input = noise(1, 0.01);
    for (const auto& filter : filters) {
        const Samples whole = filtered(std::move(*filter), input);
        // Without this the second pass would start from the tail of the first.
        filter->clearHistory();
        Samples pieces(input.size());
        size_t done = 0;
        // The counts add up to the 441 samples of 0.01 s, and include an empty block, a single
        // sample and exactly one window of 50.
        for (const size_t count : {1, 0, 20, 50, 170, 200}) {
            filter->process(std::span(input).subspan(done, count), std::span(pieces).subspan(done, count));
            done += count;
        }
        EXPECT_THAT(pieces, Pointwise(FloatNear(1e-6), whole));
    }
}

TEST(Filters, SideBySideGiveWhatEachGivesAlone)
{
    // The windows of 50 and 30 samples are longer than some blocks and shorter than others.
    FastSmoothedAveragingFilter smoothing(50);
    GrowingAverageFilter average(30);
    // Each run needs its own instance, because a filter that has processed samples no longer
    // starts from empty history.
    FastSmoothedAveragingFilter smoothingAlone(50);
    GrowingAverageFilter averageAlone(30);
    const Samples input = noise(1, 0.01);
    Samples smoothed(input.size());
    Samples averaged(input.size());
    size_t done = 0;
    for (const size_t count : {20, 0, 80, 341}) {
        const auto block = std::span(input).subspan(done, count);
        filterSideBySide(block, smoothing, std::span(smoothed).subspan(done, count), average,
                         std::span(averaged).subspan(done, count));
        done += count;
    }
    // Equality is exact here, without the tolerance allowed above: running side by side may not
    // change even the rounding.
    EXPECT_THAT(smoothed, Pointwise(testing::Eq(), filtered(std::move(smoothingAlone), input)));
    EXPECT_THAT(averaged, Pointwise(testing::Eq(), filtered(std::move(averageAlone), input)));
}

TEST(Filters, FollowTheirFormulas)
{
    // The growing average divides by the samples seen so far, up to 4: 4/1, 12/2, 12/3, 16/4, then
    // 16/4 once the first 4 has left.
    EXPECT_THAT(filtered(GrowingAverageFilter(4), {4, 8, 0, 4, 4}), ElementsAre(4, 6, 4, 4, 4));
    // The fixed average divides by 4 from the start: 4/4, then 12/4.
    EXPECT_THAT(filtered(FixedAverageFilter(4), {4, 8}), ElementsAre(1, 3));
    // The first feedback coefficient scales the result: 2/2 = 1, then (4 - 1)/2 = 1.5, then -1.5/2
    // = -0.75.
    EXPECT_THAT(filtered(IIR_Filter(std::array{2.0, 4.0}, std::array{2.0, 1.0}), {1, 0, 0}),
                ElementsAre(1, 1.5, -0.75));

    const Samples input = noise(1, 0.01);
    const Samples streamed = filtered(FastSmoothedAveragingFilter(31), input);
    Samples centred(input.size());
    HannSmoother(31).smooth(input, centred);
    for (int t = 0; t < std::ssize(input); ++t) {
        ASSERT_NEAR(streamed[t], hannMean(input, t, 31), 1e-6);
        // A centred window of 31 reaches 15 samples past t, so its newest sample is t + 15.
        ASSERT_NEAR(centred[t], hannMean(input, t + 15, 31), 1e-6);
    }
}

TEST(Filters, HighPassIsThreeDecibelsDownAt150HzAtEveryRate)
{
    for (const int rate : {8000, 11025, 22050, 44100, 48000, 96000}) {
        const Samples output = filtered(IIR_Filter::highPass(rate), tone(freqToPitch(150), 1, {rate, {1}}));
        // Only the last half second is measured, after the filter's starting transient has died
        // away. An amplitude of √0.5 ≈ 0.707 is 3 dB below 1.
        EXPECT_NEAR(peakMagnitude(std::span(output).last(rate / 2)), std::sqrt(0.5), 0.002) << rate;
    }
}

TEST(HannSmoother, ReplicatedEdgesKeepAConstantAndStridesSkipSamples)
{
    Samples out(40);
    HannSmoother(8).smoothEdgeReplicate(Samples(40, 3), out);
    EXPECT_THAT(out, Each(FloatNear(3, 1e-6)));

    Samples strided(5, -1);
    // Stride 2 reads 1, 2 and 6, fewer than the window of 8, and each result is their plain mean,
    // 9/3 = 3. The skipped output slots keep their -1.
    HannSmoother(8).smoothEdgeReplicate(Samples{1, 99, 2, 99, 6}, strided, 2);
    EXPECT_THAT(strided, ElementsAre(3, -1, 3, -1, 3));
}
