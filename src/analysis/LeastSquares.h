#pragma once

#include <array>
#include <optional>
#include <span>

/// Small linear least-squares fits. Each gives nothing when its system is singular, or nearly so.

using Matrix2 = std::array<std::array<double, 2>, 2>;
using Matrix3 = std::array<std::array<double, 3>, 3>;

[[nodiscard]] std::optional<Matrix2> invert2x2(const Matrix2& m);
[[nodiscard]] std::optional<Matrix3> invert3x3(const Matrix3& m);

/// Write the rows to standard output.
void printMatrix2(const Matrix2& m);
void printMatrix3(const Matrix3& m);

/// A series to fit with, as long as the data. An empty one stands for the constant 1.
using Basis = std::span<const float>;

/// The coefficients, one for each basis, whose combination comes closest to y.
[[nodiscard]] std::optional<double> leastSquares1(Basis u, std::span<const float> y);
[[nodiscard]] std::optional<std::array<double, 2>> leastSquares2(Basis u, Basis v, std::span<const float> y);
[[nodiscard]] std::optional<std::array<double, 3>> leastSquares3(Basis u, Basis v, Basis w,
                                                                 std::span<const float> y);

/// x[i] is about offset + amplitude * sin(i * omega + phase).
struct SineFit
{
    double amplitude = 0;
    double phase = 0;
    double omega = 0;
    double offset = 0;
    /// The mean squared residual.
    double error = 0;
};

/// Finds the frequency by linear prediction from samples `gap` apart, and then the rest by least squares.
[[nodiscard]] std::optional<SineFit> fitSine(std::span<const float> x, int gap, bool withOffset);
