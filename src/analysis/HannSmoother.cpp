/*
 * Smooths an array by sliding one weighted window across it. Both public methods lead to
 * smoothBetween(), which takes the values to assume beyond the two ends and starts a fresh
 * HannAccumulator, so no call depends on an earlier one.
 */
#include "analysis/HannSmoother.h"

#include "analysis/HannAccumulator.h"

#include <algorithm>

namespace {

// Rounds up, since element 0 counts too: 10 values at stride 4 give 3, those at 0, 4 and 8.
int stridedCount(std::span<const float> values, int stride)
{
    return (static_cast<int>(values.size()) + stride - 1) / stride;
}

} // namespace

HannSmoother::HannSmoother(int size)
    : size_(std::max(size, 1))
{}

void HannSmoother::smooth(std::span<const float> source, std::span<float> out, int stride) const
{
    smoothBetween(0, source, 0, out, stride);
}

void HannSmoother::smoothEdgeReplicate(std::span<const float> source, std::span<float> out, int stride) const
{
    const int count = stridedCount(source, stride);
    // size_ is at least 1, so an empty source fails this test and front() is not called on it.
    if (count >= size_) {
        smoothBetween(source.front(), source, source[(count - 1) * stride], out, stride);
        return;
    }
    double sum = 0;
    for (int k = 0; k < count; ++k)
        sum += source[k * stride];
    for (int k = 0; k < count; ++k)
        out[k * stride] = static_cast<float>(sum / count);
}

void HannSmoother::smoothBetween(float before, std::span<const float> source, float after,
                                 std::span<float> out, int stride) const
{
    const int count = stridedCount(source, stride);
    const auto sample = [&](int k) { return k < 0 ? before : k < count ? source[k * stride] : after; };

    // The window of output j covers the samples j - half ... j + rest - 1.
    const int half = size_ / 2;
    const int rest = size_ - half;
    HannAccumulator window(size_);
    // Fills the window for output 0, with nothing to leave yet; a size of 5 takes in samples -2
    // ... 2.
    for (int k = -half; k < rest; ++k)
        window.advance(sample(k), 0);
    for (int j = 0; j < count; ++j) {
        out[j * stride] = static_cast<float>(window.mean());
        window.advance(sample(j + rest), sample(j - half));
    }
}
