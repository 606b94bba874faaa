#pragma once

#include "analysis/Filter.h"
#include "analysis/HannAccumulator.h"

#include <algorithm>

class FastSmoothedAveragingFilter;
class GrowingAverageFilter;

/// A mean over the last `size` inputs. Input and output must not overlap.
class AveragingFilter : public Filter
{
public:
    /// Also clears the history. A size below 1 counts as 1.
    virtual void setWindow(int size);
    void clearHistory() override { history_.fill(0); }
    [[nodiscard]] int groupDelay() const override { return size() / 2; }
    [[nodiscard]] int size() const { return history_.size(); }

protected:
    explicit AveragingFilter(int size);

    /// output[t] = step(entering, leaving) for each input, after which the inputs join the history.
    template <typename Step>
    void slide(std::span<const float> input, std::span<float> output, Step step);
    /// The input that leaves the window as input[t] enters it.
    [[nodiscard]] float leaving(std::span<const float> input, size_t t) const
    {
        return t < static_cast<size_t>(size()) ? history_[static_cast<int>(t)] : input[t - size()];
    }
    /// The inputs join the history.
    void remember(std::span<const float> input);

private:
    /// The last `size` inputs, oldest first.
    GrowArray<float> history_;
};

/// The plain mean; after a clear its output rises from zero.
class FixedAverageFilter final : public AveragingFilter
{
public:
    explicit FixedAverageFilter(int size);

    void process(std::span<const float> input, std::span<float> output) override;
    void clearHistory() override;

private:
    double total_ = 0;
};

/// The plain mean; after a clear it averages only the inputs seen so far.
class GrowingAverageFilter final : public AveragingFilter
{
public:
    explicit GrowingAverageFilter(int size);

    void process(std::span<const float> input, std::span<float> output) override;
    void clearHistory() override;

private:
    friend void filterSideBySide(std::span<const float>, FastSmoothedAveragingFilter&, std::span<float>,
                                 GrowingAverageFilter&, std::span<float>);
    double step(double entering, double leaving)
    {
        count_ = std::min(count_ + 1, size());
        total_ += entering - leaving;
        return total_ / count_;
    }

    int count_ = 0;
    double total_ = 0;
};

/// The Hann-weighted mean; after a clear its output rises from zero.
class FastSmoothedAveragingFilter final : public AveragingFilter
{
public:
    explicit FastSmoothedAveragingFilter(int size);

    void setWindow(int size) override;
    void process(std::span<const float> input, std::span<float> output) override;
    void clearHistory() override;

private:
    friend void filterSideBySide(std::span<const float>, FastSmoothedAveragingFilter&, std::span<float>,
                                 GrowingAverageFilter&, std::span<float>);
    double step(double entering, double leaving)
    {
        accumulator_.advance(entering, leaving);
        return accumulator_.mean();
    }

    HannAccumulator accumulator_;
};

/// Runs both filters over the same input, with the results of their process(). Each waits only for its own
/// running sums, so in one pass the two take hardly longer than the slower one alone.
void filterSideBySide(std::span<const float> input, FastSmoothedAveragingFilter& smoothing,
                      std::span<float> smoothed, GrowingAverageFilter& average, std::span<float> averaged);
