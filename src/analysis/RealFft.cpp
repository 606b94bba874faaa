/*
 * Wraps a pair of FFTW plans, one for each direction, that are tied to the two buffers allocated
 * here. Callers fill one buffer, run a transform and read the other.
 */
#include "analysis/RealFft.h"

#include <fftw3.h>

#include <algorithm>
#include <mutex>

namespace {

/// FFTW runs plans on any number of threads, but makes and destroys them on one at a time.
std::mutex plannerMutex;

} // namespace

RealFft::RealFft(int size)
    : size_(size)
    , samples_(fftwf_alloc_real(size_))
    , bins_(reinterpret_cast<std::complex<float>*>(fftwf_alloc_complex(size_ / 2 + 1)))
{
    std::ranges::fill(samples(), 0.0F);
    std::ranges::fill(bins(), 0.0F);

    auto* const fftwBins = reinterpret_cast<fftwf_complex*>(bins_.get());
    const std::scoped_lock lock(plannerMutex);
    // Both plan pointers are still null, so reset() does not call the deleter, which would lock
    // the same mutex again. FFTW_ESTIMATE plans without overwriting the zeroed buffers.
    forwardPlan_.reset(fftwf_plan_dft_r2c_1d(size, samples_.get(), fftwBins, FFTW_ESTIMATE));
    inversePlan_.reset(fftwf_plan_dft_c2r_1d(size, fftwBins, samples_.get(), FFTW_ESTIMATE));
}

void RealFft::forward()
{
    fftwf_execute(forwardPlan_.get());
}

void RealFft::inverse()
{
    fftwf_execute(inversePlan_.get());
}

void RealFft::Release::operator()(void* buffer) const
{
    fftwf_free(buffer);
}

void RealFft::Release::operator()(fftwf_plan_s* plan) const
{
    const std::scoped_lock lock(plannerMutex);
    fftwf_destroy_plan(plan);
}
