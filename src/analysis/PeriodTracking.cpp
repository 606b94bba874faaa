#include "analysis/PeriodTracking.h"

#include "analysis/Numeric.h"
#include "analysis/Vectorised.h"

#include <algorithm>
#include <array>

namespace {

constexpr int lagCount = 2 * periodSearchRadius + 1;

/// The work is laid out as rows of consecutive samples, one for each lag, so that its loops vectorise.
constexpr int blockSize = 128;
using Row = std::array<float, blockSize>;

/// For a stretch of `length` samples that slides along a signal, and for nine neighbouring lags: the square
/// difference and the energy of the pairs of samples that lie that far apart within the stretch.
class SlidingComparison
{
public:
    SlidingComparison(const float* signal, int length, int firstLag);

    /// Finds the best lag at each of the next positions, at most blockSize of them.
    void advance(std::span<float> periods);

private:
    void findChanges(int count);
    void accumulateChanges(int count);
    void findMismatches(int count);
    void pickBestLags(std::span<float> periods) const;

    const float* start_;
    int length_;
    int firstLag_;

    /// The square difference of each lag and then the energy of the first lag, at the present position.
    std::array<float, lagCount + 1> sums_{};
    /// The same for each position of a block.
    std::array<Row, lagCount + 1> rows_{};
};

SlidingComparison::SlidingComparison(const float* signal, int length, int firstLag)
    : start_(signal)
    , length_(length)
    , firstLag_(firstLag)
{
    const auto sumOverPairs = [&](int lag, auto term) {
        return sumOf(length - lag, [=](int t) { return term(signal[t], signal[t + lag]); });
    };
    for (int i = 0; i < lagCount; ++i)
        sums_[i] = sumOverPairs(firstLag + i, [](float a, float b) { return square(a - b); });
    sums_.back() = sumOverPairs(firstLag, [](float a, float b) { return square(a) + square(b); });
}

void SlidingComparison::advance(std::span<float> periods)
{
    const int count = static_cast<int>(periods.size());
    findChanges(count);
    accumulateChanges(count);
    findMismatches(count);
    pickBestLags(periods);
    start_ += count;
}

/// With each step, one pair enters at the end of the stretch and one leaves at its start.
void SlidingComparison::findChanges(int count)
{
    const float* end = start_ + length_;
    for (int i = 0; i < lagCount; ++i) {
        const int lag = firstLag_ + i;
        for (int j = 0; j < count; ++j)
            rows_[i][j] = square(end[j - lag] - end[j]) - square(start_[j] - start_[j + lag]);
    }
    for (int j = 0; j < count; ++j)
        rows_.back()[j] =
            square(end[j - firstLag_]) + square(end[j]) - square(start_[j]) - square(start_[j + firstLag_]);
}

void SlidingComparison::accumulateChanges(int count)
{
    auto sums = sums_;
    for (int j = 0; j < count; ++j) {
        for (size_t i = 0; i < sums.size(); ++i)
            sums[i] += std::exchange(rows_[i][j], sums[i]);
    }
    sums_ = sums;
}

/// Divides each difference by its energy. A lag longer by one has one sample less on either side.
void SlidingComparison::findMismatches(int count)
{
    const float* end = start_ + length_;
    Row& energy = rows_.back();
    for (int i = 0; i < lagCount; ++i) {
        const int lag = firstLag_ + i;
        for (int j = 0; j < count; ++j) {
            rows_[i][j] = energy[j] > 0 ? rows_[i][j] / energy[j] : 1;
            energy[j] -= square(end[j - lag - 1]) + square(start_[j + lag]);
        }
    }
}

/// The first lag with the smallest mismatch, refined by a parabola unless it is an outermost one.
void SlidingComparison::pickBestLags(std::span<float> periods) const
{
    for (size_t j = 0; j < periods.size(); ++j) {
        float best = 0;
        float least = rows_[0][j];
        float before = least;
        float after = least;
        for (int i = 1; i < lagCount; ++i) {
            const bool outermost = i == lagCount - 1;
            const float here = rows_[i][j];
            const float previous = outermost ? here : rows_[i - 1][j];
            const float next = outermost ? here : rows_[i + 1][j];
            const bool better = here < least;
            best = better ? i : best;
            before = better ? previous : before;
            after = better ? next : after;
            least = std::min(least, here);
        }
        periods[j] = firstLag_ + best + parabolaVertex(before, least, after).offset;
    }
}

} // namespace

PELMORA_VECTORISED void trackPeriod(std::span<const float> signal, int period, int overlap,
                                    std::span<float> periods)
{
    SlidingComparison comparison(signal.data(), period + overlap, period - periodSearchRadius);
    for (size_t first = 0; first < periods.size(); first += blockSize)
        comparison.advance(periods.subspan(first, std::min<size_t>(blockSize, periods.size() - first)));
}
