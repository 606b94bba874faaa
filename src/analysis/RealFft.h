#pragma once

#include <complex>
#include <memory>
#include <span>

struct fftwf_plan_s;

/// A planned Fourier transform of real samples, with its two buffers.
/// Neither direction normalises: forward and back multiplies the samples by the size.
class RealFft
{
public:
    explicit RealFft(int size);

    [[nodiscard]] std::span<float> samples() const { return {samples_.get(), size_}; }
    /// From 0 Hz up to half the rate, inclusive.
    [[nodiscard]] std::span<std::complex<float>> bins() const { return {bins_.get(), size_ / 2 + 1}; }

    /// Samples to bins.
    void forward();
    /// Bins to samples; the bins are spoilt.
    void inverse();

private:
    struct Release
    {
        void operator()(void* buffer) const;
        void operator()(fftwf_plan_s* plan) const;
    };

    size_t size_;
    std::unique_ptr<float, Release> samples_;
    std::unique_ptr<std::complex<float>, Release> bins_;
    std::unique_ptr<fftwf_plan_s, Release> forwardPlan_;
    std::unique_ptr<fftwf_plan_s, Release> inversePlan_;
};
