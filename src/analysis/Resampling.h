#pragma once

#include <array>
#include <span>

/// Reading an array between its samples. Sources are not empty; no position reads outside them.

/// The uniform cubic B-spline, which passes near the samples; 0 well outside the array.
[[nodiscard]] float interpolateBSpline(std::span<const float> values, float x);

/// The coefficients of a t³ + b t² + c t + d, in that order.
using CubicSegment = std::array<float, 4>;

/// The piece of the Catmull-Rom spline that runs from p1 at t = 0 to p2 at t = 1.
[[nodiscard]] CubicSegment catmullRomSegment(float p0, float p1, float p2, float p3);

/// The Catmull-Rom spline, which passes through the samples; the end samples outside the array.
[[nodiscard]] float interpolateCubic(std::span<const float> values, double x);

enum class Interpolation { Linear, BSpline, CatmullRom };

/// out[k] = source at the position start + k * length / out.size().
void resampleArray(std::span<const float> source, std::span<float> out, float start, float length,
                   Interpolation mode = Interpolation::Linear);

/// out[k] = in[floor(k * in.size() / out.size())]
void stretchArray(std::span<const float> in, std::span<float> out);

/// Fits `in` to the size of `out`: stretched, or squeezed by keeping from each stretch of samples the one of
/// largest magnitude, so that no peak is lost.
void fitArray(std::span<const float> in, std::span<float> out);
