#pragma once

#include "analysis/Filter.h"

/// The recursive filter a0 y[t] = b0 x[t] + b1 x[t-1] + ... - a1 y[t-1] - ... It may work in place.
class IIR_Filter final : public Filter
{
public:
    IIR_Filter(std::span<const double> b, std::span<const double> a) { configure(b, a); }

    /// The second-order Butterworth high-pass at 150 Hz for the usual sample rate nearest to `rate`.
    [[nodiscard]] static IIR_Filter highPass(int rate);

    void configure(std::span<const double> b, std::span<const double> a);
    void process(std::span<const float> input, std::span<float> output) override;
    void clearHistory() override;

    void getHistory(FilterHistory& history) const { history = history_; }
    void setHistory(const FilterHistory& history) { history_ = history; }

    /// Lists the coefficients on standard output.
    void print() const;

private:
    void processSecondOrder(std::span<const float> input, std::span<float> output);
    void processAnyOrder(std::span<const float> input, std::span<float> output);

    /// Both divided by a0, which is then left out of a_.
    GrowArray<double> a_;
    GrowArray<double> b_;
    FilterHistory history_;
};
