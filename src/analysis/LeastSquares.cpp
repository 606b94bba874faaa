/*
 * Fits one to three series to data by solving the normal equations, and builds a sine fit on top
 * of that. The two- and three-series fits share solve(), which is handed the matching matrix
 * inversion. fitSine() first gets the frequency from a linear fit of the signal to itself, which
 * makes the rest of the problem linear: a cosine, a sine and perhaps a constant. A failure at any
 * stage is passed on as an empty optional.
 */
#include "analysis/LeastSquares.h"

#include "analysis/Numeric.h"

#include <cstdio>
#include <numeric>
#include <vector>

namespace {

// An absolute limit that does not scale with the data: ten samples of 0.0003 have an energy of
// 9e-7 and count as singular.
constexpr double smallestDeterminant = 1e-6;

// Two empty series give the count itself, the product of the constant 1 with itself. Series longer
// than `count` are read only that far.
double sumOfProducts(Basis u, Basis v, size_t count)
{
    double sum = 0;
    for (size_t t = 0; t < count; ++t)
        sum += (u.empty() ? 1.0 : u[t]) * (v.empty() ? 1.0 : v[t]);
    return sum;
}

/// Solves the normal equations.
template <size_t N, typename Invert>
std::optional<std::array<double, N>> solve(const std::array<Basis, N>& bases, std::span<const float> y,
                                           Invert invert)
{
    std::array<std::array<double, N>, N> products{};
    std::array<double, N> projections{};
    for (size_t row = 0; row < N; ++row) {
        projections[row] = sumOfProducts(bases[row], y, y.size());
        // The matrix is symmetric, so half of it is computed and mirrored.
        for (size_t column = 0; column <= row; ++column)
            products[row][column] = products[column][row] =
                sumOfProducts(bases[row], bases[column], y.size());
    }

    const auto inverse = invert(products);
    if (!inverse)
        return std::nullopt;
    std::array<double, N> coefficients{};
    for (size_t row = 0; row < N; ++row)
        coefficients[row] =
            std::inner_product(projections.begin(), projections.end(), (*inverse)[row].begin(), 0.0);
    return coefficients;
}

/// In a sinusoid, x[t] + x[t + 2 gap] = 2 cos(omega gap) x[t + gap] + a constant that is 0 without an offset.
std::optional<double> predictOmega(std::span<const float> x, int gap, bool withOffset)
{
    // At least one triple x[t], x[t + gap], x[t + 2 gap] is needed; this also keeps the unsigned
    // size below from wrapping.
    if (std::ssize(x) <= 2 * gap)
        return std::nullopt;
    std::vector<float> outer(x.size() - 2 * gap);
    for (size_t t = 0; t < outer.size(); ++t)
        outer[t] = x[t] + x[t + 2 * gap];

    // The slope estimates 2 cos(omega gap). With an offset the line's constant term absorbs it and
    // is then dropped.
    std::optional<double> slope;
    if (!withOffset)
        slope = leastSquares1(x.subspan(gap), outer);
    else if (const auto line = leastSquares2({}, x.subspan(gap), outer))
        slope = (*line)[1];

    // No angle has a cosine beyond 1. The arc cosine lies in 0 ... pi, so the result is at most pi
    // / gap and faster oscillations come out as slower ones. A slope of 1 with a gap of 2 gives
    // (pi / 3) / 2, a period of 12 samples.
    if (!slope || std::abs(*slope) > 2)
        return std::nullopt;
    return std::acos(*slope / 2) / gap;
}

} // namespace

std::optional<Matrix2> invert2x2(const Matrix2& m)
{
    const double determinant = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    if (std::abs(determinant) < smallestDeterminant)
        return std::nullopt;
    return Matrix2{
        {{m[1][1] / determinant, -m[0][1] / determinant}, {-m[1][0] / determinant, m[0][0] / determinant}}};
}

std::optional<Matrix3> invert3x3(const Matrix3& m)
{
    // Taking the other rows and columns in cyclic order gives each cofactor its sign.
    const auto cofactor = [&m](int row, int column) {
        // For row 0 and column 1 this picks rows 1, 2 and columns 2, 0; the swapped columns supply
        // the minus sign.
        const auto at = [&](int down, int right) { return m[(row + down) % 3][(column + right) % 3]; };
        return at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1);
    };
    const double determinant = m[0][0] * cofactor(0, 0) + m[0][1] * cofactor(0, 1) + m[0][2] * cofactor(0, 2);
    if (std::abs(determinant) < smallestDeterminant)
        return std::nullopt;

    Matrix3 inverse{};
    for (int row = 0; row < 3; ++row) {
        // The indices are exchanged because the inverse is the transposed cofactor matrix over the
        // determinant.
        for (int column = 0; column < 3; ++column)
            inverse[column][row] = cofactor(row, column) / determinant;
    }
    return inverse;
}

void printMatrix2(const Matrix2& m)
{
    for (const auto& row : m)
        std::printf("[%8.5lf %8.5lf]\n", row[0], row[1]);
}

void printMatrix3(const Matrix3& m)
{
    for (const auto& row : m)
        std::printf("[%8.5lf %8.5lf %8.5lf]\n", row[0], row[1], row[2]);
}

std::optional<double> leastSquares1(Basis u, std::span<const float> y)
{
    // A sum of squares cannot be negative, so it is compared without taking its absolute value.
    const double energy = sumOfProducts(u, u, y.size());
    if (energy < smallestDeterminant)
        return std::nullopt;
    return sumOfProducts(u, y, y.size()) / energy;
}

std::optional<std::array<double, 2>> leastSquares2(Basis u, Basis v, std::span<const float> y)
{
    return solve(std::array{u, v}, y, invert2x2);
}

std::optional<std::array<double, 3>> leastSquares3(Basis u, Basis v, Basis w, std::span<const float> y)
{
    return solve(std::array{u, v, w}, y, invert3x3);
}

std::optional<SineFit> fitSine(std::span<const float> x, int gap, bool withOffset)
{
    const std::optional<double> omega = predictOmega(x, gap, withOffset);
    if (!omega)
        return std::nullopt;

    std::vector<float> cosines(x.size());
    std::vector<float> sines(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        cosines[i] = static_cast<float>(std::cos(i * *omega));
        sines[i] = static_cast<float>(std::sin(i * *omega));
    }

    // Without an offset a 0 takes its place, so that both cases unpack alike below.
    std::optional<std::array<double, 3>> coefficients;
    if (withOffset)
        coefficients = leastSquares3({}, cosines, sines, x);
    else if (const auto pair = leastSquares2(cosines, sines, x))
        coefficients = {0, (*pair)[0], (*pair)[1]};
    if (!coefficients)
        return std::nullopt;

    // a cos + b sin equals amplitude * sin(i omega + phase) when a = amplitude * sin(phase) and b
    // = amplitude * cos(phase). For a = 0 and b = 1, atan2 gives pi / 2 and the phase is 0.
    const auto [offset, a, b] = *coefficients;
    double residuals = 0;
    for (size_t i = 0; i < x.size(); ++i)
        residuals += square(offset + a * cosines[i] + b * sines[i] - x[i]);
    return SineFit{.amplitude = std::hypot(a, b),
                   .phase = std::numbers::pi / 2 - std::atan2(b, a),
                   .omega = *omega,
                   .offset = offset,
                   .error = residuals / x.size()};
}
