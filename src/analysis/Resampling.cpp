/*
 * Reads arrays at fractional positions and fits them to other sizes. resampleArray() turns a start
 * and a length into evenly spaced positions, which go block by block through resampleLinearly() or
 * one at a time through a spline function. The splines fetch neighbours through sampleNear(),
 * which repeats the end samples. stretchArray() and fitArray() work with whole indices only.
 */
#include "analysis/Resampling.h"

#include "analysis/Numeric.h"
#include "analysis/Vectorised.h"

#include <algorithm>
#include <cstring>

namespace {

/// The sample at an index, or the nearest one that exists.
float sampleNear(std::span<const float> values, int index)
{
    return values[std::clamp(index, 0, static_cast<int>(values.size()) - 1)];
}

/// Works in three passes, because only the fetching of the neighbours cannot be vectorised.
/// Positions between -1 and 0 extend the line through the first two samples.
PELMORA_VECTORISED void resampleLinearly(std::span<const float> source, std::span<float> out, float start,
                                         float step)
{
    const int last = static_cast<int>(source.size()) - 1;
    // A single sample has no neighbour to form a pair with, and last - 1 below would be negative.
    if (last == 0) {
        std::ranges::fill(out, source.front());
        return;
    }

    constexpr int blockSize = 256;
    std::array<int, blockSize> indices;
    std::array<float, blockSize> fractions;
    std::array<std::array<float, 2>, blockSize> neighbours;
    for (int first = 0; first < std::ssize(out); first += blockSize) {
        const int count = std::min<int>(blockSize, out.size() - first);
        for (int k = 0; k < count; ++k) {
            const float wanted = start + (first + k) * step;
            // Not-a-number fails the comparison and so reads position 0.
            const float position = wanted > -1 ? std::min<float>(wanted, last) : 0;
            // Stopping at last - 1 keeps the second neighbour inside the source. With five
            // samples, position 4 gives index 3 and fraction 1, which is exactly the last sample.
            indices[k] = static_cast<int>(std::min<float>(position, last - 1));
            fractions[k] = position - indices[k];
        }
        for (int k = 0; k < count; ++k)
            std::memcpy(&neighbours[k], &source[indices[k]], sizeof(neighbours[k]));
        for (int k = 0; k < count; ++k)
            out[first + k] = neighbours[k][0] + fractions[k] * (neighbours[k][1] - neighbours[k][0]);
    }
}

} // namespace

float interpolateBSpline(std::span<const float> values, float x)
{
    const int i = ceilToInt(x);
    // Not-a-number also ends here, since ceilToInt() makes it a large negative number. An index
    // equal to the size is allowed, because sampleNear() then supplies the last sample.
    if (i < 0 || i > std::ssize(values))
        return 0;
    const float g = i - x;
    const float g2 = g * g;
    const float g3 = g2 * g;
    // The four weights add up to 6. At a whole x, g is 0 and they are 0, 1, 4 and 1, so the
    // samples 0, 6, 0 give 4 at the middle one.
    return (g3 * sampleNear(values, i - 2) + (3 * (g + g2 - g3) + 1) * sampleNear(values, i - 1)
            + (4 - 6 * g2 + 3 * g3) * sampleNear(values, i)
            + (1 - 3 * (g - g2) - g3) * sampleNear(values, i + 1))
           / 6;
}

CubicSegment catmullRomSegment(float p0, float p1, float p2, float p3)
{
    // The slope at each end is half the difference between the points on either side of it, so
    // adjoining pieces meet without a kink.
    return {(3 * (p1 - p2) - p0 + p3) / 2, p0 - 2.5F * p1 + 2 * p2 - p3 / 2, (p2 - p0) / 2, p1};
}

float interpolateCubic(std::span<const float> values, double x)
{
    const int i = truncToInt(x);
    if (i < 0 || i >= std::ssize(values))
        return sampleNear(values, i);
    const auto [a, b, c, d] = catmullRomSegment(sampleNear(values, i - 1), values[i],
                                                sampleNear(values, i + 1), sampleNear(values, i + 2));
    const auto t = static_cast<float>(x - i);
    return ((a * t + b) * t + c) * t + d;
}

void resampleArray(std::span<const float> source, std::span<float> out, float start, float length,
                   Interpolation mode)
{
    const int count = static_cast<int>(out.size());
    // The end itself is not read: start 2 and length 6 with three outputs give the positions 2, 4
    // and 6.
    const float step = length / count;
    if (mode == Interpolation::Linear) {
        resampleLinearly(source, out, start, step);
        return;
    }
    for (int k = 0; k < count; ++k) {
        const float position = start + k * step;
        out[k] = mode == Interpolation::BSpline ? interpolateBSpline(source, position)
                                                : interpolateCubic(source, position);
    }
}

void stretchArray(std::span<const float> in, std::span<float> out)
{
    for (size_t k = 0; k < out.size(); ++k)
        out[k] = in[k * in.size() / out.size()];
}

void fitArray(std::span<const float> in, std::span<float> out)
{
    if (out.size() >= in.size()) {
        stretchArray(in, out);
        return;
    }
    // `out` is the shorter one here, so no bucket is empty and max_element() always has something
    // to point at. Five samples into two give the buckets 0 to 1 and 2 to 4.
    const auto bucketStart = [&](size_t k) { return in.begin() + k * in.size() / out.size(); };
    // Only the comparison uses magnitudes; the sample keeps its sign, so -0.9 wins over 0.5 and is
    // stored as -0.9.
    for (size_t k = 0; k < out.size(); ++k)
        out[k] = *std::ranges::max_element(bucketStart(k), bucketStart(k + 1), {},
                                           [](float x) { return std::abs(x); });
}
