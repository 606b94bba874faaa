#pragma once

#include "analysis/GrowArray.h"

#include <span>

/// The past inputs and outputs of a recursive filter, oldest first.
struct FilterHistory
{
    GrowArray<double> x;
    GrowArray<double> y;
};

/// A streaming filter: a signal gives the same output however it is cut into blocks.
class Filter
{
public:
    virtual ~Filter() = default;

    /// Writes one output for each input.
    virtual void process(std::span<const float> input, std::span<float> output) = 0;
    /// As if only zeros had come before.
    virtual void clearHistory() = 0;
    /// In samples.
    [[nodiscard]] virtual int groupDelay() const { return 0; }
};
