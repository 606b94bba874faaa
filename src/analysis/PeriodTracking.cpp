#include "analysis/PeriodTracking.h"

#include "analysis/Numeric.h"
#include "analysis/Vectorised.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int lagCount = 2 * periodSearchRadius + 1;

/// The work is laid out as rows of consecutive samples, one for each lag, so that its loops vectorise.
constexpr int blockSize = 128;
using Row = std::array<float, blockSize>;

/// Eight running sums side by side.
constexpr int lanes = 8;
using Lanes = float __attribute__((vector_size(lanes * sizeof(float))));
using Tile = std::array<Lanes, lanes>;

// Vectors pass only between the functions of this file, all inlined, so their calling convention matters not.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

Lanes load(const float* from)
{
    Lanes values;
    std::memcpy(&values, from, sizeof(values));
    return values;
}

void store(Lanes values, float* to)
{
    std::memcpy(to, &values, sizeof(values));
}

/// Swaps the rows and the columns: element k of t[i] goes to element i of t[k].
void transpose(Tile& t)
{
    Tile u;
    // Pairs of rows interleave their elements, then pairs of those their pairs, then the halves swap places.
    for (int i = 0; i < lanes; i += 2) {
        u[i] = __builtin_shufflevector(t[i], t[i + 1], 0, 8, 1, 9, 4, 12, 5, 13);
        u[i + 1] = __builtin_shufflevector(t[i], t[i + 1], 2, 10, 3, 11, 6, 14, 7, 15);
    }
    for (int i = 0; i < lanes; i += 4) {
        for (int k = 0; k < 2; ++k) {
            t[i + 2 * k] = __builtin_shufflevector(u[i + k], u[i + k + 2], 0, 1, 8, 9, 4, 5, 12, 13);
            t[i + 2 * k + 1] = __builtin_shufflevector(u[i + k], u[i + k + 2], 2, 3, 10, 11, 6, 7, 14, 15);
        }
    }
    for (int i = 0; i < lanes / 2; ++i) {
        u[i] = __builtin_shufflevector(t[i], t[i + lanes / 2], 0, 1, 2, 3, 8, 9, 10, 11);
        u[i + lanes / 2] = __builtin_shufflevector(t[i], t[i + lanes / 2], 4, 5, 6, 7, 12, 13, 14, 15);
    }
    t = u;
}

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

/// Each running sum takes its changes one by one, in order. For the first eight, a block of eight positions
/// is turned round so that the sums take one lane each of a vector that steps through the positions.
void SlidingComparison::accumulateChanges(int count)
{
    Lanes firstSums = load(sums_.data());
    int j = 0;
    for (; j + lanes <= count; j += lanes) {
        Tile tile;
        for (int i = 0; i < lanes; ++i)
            tile[i] = load(&rows_[i][j]);
        transpose(tile);
        for (Lanes& changes : tile)
            firstSums += std::exchange(changes, firstSums);
        transpose(tile);
        for (int i = 0; i < lanes; ++i)
            store(tile[i], &rows_[i][j]);
    }
    store(firstSums, sums_.data());

    // The rest: the first sums at the last few positions, and the others everywhere.
    auto sums = sums_;
    for (int k = j; k < count; ++k) {
        for (size_t i = 0; i < lanes; ++i)
            sums[i] += std::exchange(rows_[i][k], sums[i]);
    }
    for (int k = 0; k < count; ++k) {
        for (size_t i = lanes; i < sums.size(); ++i)
            sums[i] += std::exchange(rows_[i][k], sums[i]);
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
