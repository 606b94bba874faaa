/*
 * Runs a recursive filter over blocks of samples and keeps the past inputs and outputs in double
 * precision between calls. configure() normalises the coefficients and sizes the histories to
 * match, and process() goes by those sizes to choose between a loop for second order and a general
 * one. Both loops leave the histories oldest first, so the next block can continue from either.
 */
#include "analysis/IIR_Filter.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>

namespace {

struct HighPassRow
{
    int lowestRate;
    /// The numerator is gain * (1, -2, 1).
    double gain;
    double a1;
    double a2;
};

// Each limit lies just above the midpoint of two neighbouring rates: 48000 and 44100 meet at
// 46050, so 46051 is the first to take the 48000 row. The order must stay descending, because the
// search stops at the first match.
constexpr std::array<HighPassRow, 6> highPassRows = {{
    {72001, 0.9930820351754102, -1.9861162115408897, 0.9862119291607511}, // 96000 Hz
    {46051, 0.9862119246270823, -1.972233729195266, 0.972613969313063},   // 48000 Hz
    {33076, 0.9850017578724194, -1.96977855582618, 0.9702284756634976},   // 44100 Hz
    {16538, 0.9702283766983297, -1.9395702073516703, 0.9413432994416484}, // 22050 Hz
    {9513, 0.9413417959923573, -1.8792398422342265, 0.8861273417352029},  // 11025 Hz
    {0, 0.9200661584291681, -1.833732658924648, 0.8465319747920239},      // 8000 Hz
}};

/// After a sound has ended, the output decays towards numbers so small that arithmetic on them is many times
/// slower, and would hover there for as long as the silence lasts.
constexpr double negligibleOutput = 1e-30;

void pushNewest(GrowArray<double>& history, double value)
{
    if (history.empty())
        return;
    std::shift_left(history.begin(), history.end(), 1);
    history.back() = value;
}

} // namespace

IIR_Filter IIR_Filter::highPass(int rate)
{
    // Negative rates are raised to 0, where the last row starts, so the search finds a row for any
    // rate.
    const HighPassRow& row = *std::ranges::find_if(highPassRows, [rate](const HighPassRow& candidate) {
        return std::max(rate, 0) >= candidate.lowestRate;
    });
    return IIR_Filter(std::array{row.gain, -2 * row.gain, row.gain}, std::array{1.0, row.a1, row.a2});
}

void IIR_Filter::configure(std::span<const double> b, std::span<const double> a)
{
    b_.assign(b);
    a_.assign(a.subspan(1));
    for (double& coefficient : b_)
        coefficient /= a.front();
    for (double& coefficient : a_)
        coefficient /= a.front();
    // b[0] belongs to the current input, so one past input fewer is needed; a_ has already lost
    // its a0.
    history_.x.resize(b_.size() - 1);
    history_.y.resize(a_.size());
    // resize() keeps old contents, which would carry the former filter's signal into the new one.
    IIR_Filter::clearHistory();
}

void IIR_Filter::process(std::span<const float> input, std::span<float> output)
{
    if (history_.x.size() == 2 && history_.y.size() == 2)
        processSecondOrder(input, output);
    else
        processAnyOrder(input, output);

    // All of them must be tiny, since a single small output may be just a zero crossing.
    if (std::ranges::all_of(history_.y, [](double y) { return std::abs(y) < negligibleOutput; }))
        history_.y.fill(0);
}

void IIR_Filter::processSecondOrder(std::span<const float> input, std::span<float> output)
{
    const auto [b0, b1, b2, a1, a2] = std::array{b_[0], b_[1], b_[2], a_[0], a_[1]};
    auto [x2, x1, y2, y1] = std::array{history_.x[0], history_.x[1], history_.y[0], history_.y[1]};
    for (size_t t = 0; t < input.size(); ++t) {
        // The input is read before output[t] is written, which is what lets the two be the same
        // array.
        const double x = input[t];
        // The newest output comes last, so that one multiplication and one subtraction wait for it.
        const double y = (b0 * x + b1 * x1 + b2 * x2 - a2 * y2) - a1 * y1;
        output[t] = static_cast<float>(y);
        x2 = std::exchange(x1, x);
        y2 = std::exchange(y1, y);
    }
    history_.x.assign(std::array{x2, x1});
    history_.y.assign(std::array{y2, y1});
}

void IIR_Filter::processAnyOrder(std::span<const float> input, std::span<float> output)
{
    for (size_t t = 0; t < input.size(); ++t) {
        const double x = input[t];
        // The history is read backwards, so that b_[1] meets the newest past input and the last
        // coefficient the oldest.
        const double fed =
            std::inner_product(b_.begin() + 1, b_.end(), std::reverse_iterator(history_.x.end()), b_[0] * x);
        const double fedBack =
            std::inner_product(a_.begin(), a_.end(), std::reverse_iterator(history_.y.end()), 0.0);
        output[t] = static_cast<float>(fed - fedBack);
        pushNewest(history_.x, x);
        // The recursion goes on from the double, so the rounding of the float output does not
        // enter it.
        pushNewest(history_.y, fed - fedBack);
    }
}

void IIR_Filter::clearHistory()
{
    history_.x.fill(0);
    history_.y.fill(0);
}

void IIR_Filter::print() const
{
    for (int k = 0; k < b_.size(); ++k)
        std::printf("b[%d] = %g\n", k + 1, b_[k]);
    for (int k = 0; k < a_.size(); ++k)
        std::printf("a[1.0 %d] = %g\n", k, a_[k]);
}
