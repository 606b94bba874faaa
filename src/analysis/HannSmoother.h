#pragma once

#include <span>

/// Smooths a whole array with a centred Hann window, at a constant cost for each sample.
/// With a stride, only every stride-th element is read and written. Source and output must not overlap.
class HannSmoother
{
public:
    /// A size below 1 counts as 1.
    explicit HannSmoother(int size);

    /// Samples beyond the ends count as 0.
    void smooth(std::span<const float> source, std::span<float> out, int stride = 1) const;

    /// The end samples stand in for those beyond them. An array shorter than the window becomes its mean.
    void smoothEdgeReplicate(std::span<const float> source, std::span<float> out, int stride = 1) const;

private:
    void smoothBetween(float before, std::span<const float> source, float after, std::span<float> out,
                       int stride) const;

    int size_;
};
