#pragma once

#include <span>
#include <vector>

/// Finding peaks and centres in correlation curves, cepstra and spectra.

/// Appends the index of the highest point of each positive lobe to `out`, leaving out the lobe at lag zero
/// (which is taken to end after a third of the curve at the latest) and the last sample.
/// Returns the index of the highest of them, the earliest of equals, or 0 when there is none.
int findLobeMaxima(std::span<const float> curve, std::vector<int>& out);

/// The first lobe maximum that reaches a share of the highest; 0 when there is none. The share is `threshold`
/// when the highest is 1, and rises towards 1 as that falls.
[[nodiscard]] int firstLobeMaximumAbove(std::span<const float> curve, float threshold);

/// The first index whose value reaches a fraction of the largest; the size when none does.
[[nodiscard]] int firstIndexAboveFraction(std::span<const float> values, float fraction);

/// The same among what follows the leading positive values.
[[nodiscard]] int firstIndexAboveFractionAfterFirstLobe(std::span<const float> values, float fraction);

/// The sum of i * values[i].
[[nodiscard]] float indexWeightedSum(std::span<const float> values);

/// The centre of gravity of the magnitudes, from 0 to 1 at half the rate; 0 for silence.
/// The spectrum is half-complex: bin i has its real part at i and its imaginary part at size - i.
[[nodiscard]] float spectralCentroid(std::span<const float> halfComplex);
