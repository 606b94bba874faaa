/*
 * Computes sliding means over a stream that arrives in blocks. Each process() gives slide() a step
 * that takes the input entering the window and the one leaving it, and updates running sums from
 * the two. The history carries the latest inputs over to the next call, so a mean can reach back
 * across block boundaries. History and sums describe the same inputs and therefore have to be
 * cleared together.
 */
#include "analysis/AveragingFilter.h"

#include <algorithm>

AveragingFilter::AveragingFilter(int size)
    : history_(std::max(size, 1))
{}

void AveragingFilter::setWindow(int size)
{
    history_.resize(std::max(size, 1));
    // The call is virtual, so it resets the derived filter's running sums as well.
    clearHistory();
}

template <typename Step>
void AveragingFilter::slide(std::span<const float> input, std::span<float> output, Step step)
{
    const size_t window = size();
    // With a window of 4 and 6 inputs, the first 4 steps take their leaving values from the
    // history, the last 2 take input[0] and input[1].
    const size_t fromHistory = std::min(window, input.size());
    const float* history = history_.data();
    for (size_t t = 0; t < fromHistory; ++t)
        output[t] = static_cast<float>(step(input[t], history[t]));
    for (size_t t = fromHistory; t < input.size(); ++t)
        output[t] = static_cast<float>(step(input[t], input[t - window]));
    remember(input);
}

void AveragingFilter::remember(std::span<const float> input)
{
    const size_t fromHistory = std::min<size_t>(size(), input.size());
    // When the input is at least as long as the window, the shift does nothing and the copy
    // replaces the whole history.
    std::shift_left(history_.begin(), history_.end(), fromHistory);
    std::ranges::copy(input.last(fromHistory), history_.end() - fromHistory);
}

FixedAverageFilter::FixedAverageFilter(int size)
    : AveragingFilter(size)
{}

void FixedAverageFilter::process(std::span<const float> input, std::span<float> output)
{
    slide(input, output, [this](double entering, double leaving) {
        total_ += entering - leaving;
        // Dividing by the full size makes a steady input of 8 give 2, 4, 6, 8 after a clear with a
        // window of 4.
        return total_ / size();
    });
}

void FixedAverageFilter::clearHistory()
{
    AveragingFilter::clearHistory();
    total_ = 0;
}

GrowingAverageFilter::GrowingAverageFilter(int size)
    : AveragingFilter(size)
{}

void GrowingAverageFilter::process(std::span<const float> input, std::span<float> output)
{
    slide(input, output, [this](double entering, double leaving) { return step(entering, leaving); });
}

void GrowingAverageFilter::clearHistory()
{
    AveragingFilter::clearHistory();
    count_ = 0;
    total_ = 0;
}

FastSmoothedAveragingFilter::FastSmoothedAveragingFilter(int size)
    : AveragingFilter(size)
    , accumulator_(this->size())
{}

void FastSmoothedAveragingFilter::setWindow(int size)
{
    AveragingFilter::setWindow(size);
    // The member size() is at least 1, whereas the parameter that hides it may be smaller.
    accumulator_ = HannAccumulator(this->size());
}

void FastSmoothedAveragingFilter::process(std::span<const float> input, std::span<float> output)
{
    slide(input, output, [this](double entering, double leaving) { return step(entering, leaving); });
}

void FastSmoothedAveragingFilter::clearHistory()
{
    AveragingFilter::clearHistory();
    accumulator_.clear();
}

void filterSideBySide(std::span<const float> input, FastSmoothedAveragingFilter& smoothing,
                      std::span<float> smoothed, GrowingAverageFilter& average, std::span<float> averaged)
{
    for (size_t t = 0; t < input.size(); ++t) {
        smoothed[t] = static_cast<float>(smoothing.step(input[t], smoothing.leaving(input, t)));
        averaged[t] = static_cast<float>(average.step(input[t], average.leaving(input, t)));
    }
    // Only after the loop, because leaving() reads the old history throughout it.
    smoothing.remember(input);
    average.remember(input);
}
