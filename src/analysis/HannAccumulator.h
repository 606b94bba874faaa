#pragma once

/// The Hann-weighted mean of a sliding window of N samples, at a constant cost for each sample.
///
/// The sample m steps from the newest end weighs 1 - cos(2 pi m / (N + 1)). The ones are a plain running sum.
/// The cosines are the real part of a complex sum that turns by 2 pi / (N + 1) at every step; a sample that
/// leaves has come full circle, so subtracting it from the real part removes it exactly.
class HannAccumulator
{
public:
    explicit HannAccumulator(int size);

    /// Slides the window by one sample: `entering` comes in and `leaving`, fed N steps ago, goes out.
    void advance(double entering, double leaving)
    {
        const double real = realSum_;
        realSum_ = (cosAngle_ * real + (cosAngle_ * entering - leaving)) - sinAngle_ * imagSum_;
        imagSum_ = (cosAngle_ * imagSum_ + sinAngle_ * entering) + sinAngle_ * real;
        total_ += entering - leaving;
    }

    [[nodiscard]] double mean() const { return (total_ - realSum_) * inverseWeightSum_; }

    void clear() { realSum_ = imagSum_ = total_ = 0; }

private:
    double cosAngle_;
    double sinAngle_;
    double inverseWeightSum_;
    double realSum_ = 0;
    double imagSum_ = 0;
    double total_ = 0;
};
