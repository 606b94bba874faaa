#pragma once

#include <span>

/// How many lags either side of the expected period trackPeriod() tries.
inline constexpr int periodSearchRadius = 4;

/// Measures the period at every sample of a signal whose period is close to `period` samples.
///
/// periods[j] is the lag at which the stretch of period + overlap samples from sample j best matches itself,
/// by the normalised square difference, refined between lags by a parabola.
/// `period` is at least periodSearchRadius, `overlap` is more, and the signal holds
/// period + overlap + periods.size() samples.
void trackPeriod(std::span<const float> signal, int period, int overlap, std::span<float> periods);
