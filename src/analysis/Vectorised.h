#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>

/// What the analysis's long loops need in order to vectorise: sums that do not wait for each term, and
/// functions of plain arithmetic in the place of calls into the maths library.

/// Marks a function whose loops pay for wide vectors. It is compiled twice, with everything that it calls,
/// and the program picks the version that the processor can run. Both give the same numbers. The choice is
/// made before ThreadSanitizer is ready for it, so that build does without.
#if defined(__x86_64__) && defined(__gnu_linux__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define PELMORA_VECTORISED [[gnu::target_clones("avx2", "default"), gnu::flatten]]
#else
#define PELMORA_VECTORISED
#endif

/// term(0) + ... + term(count - 1), added up in several interleaved sums.
template <typename Term>
[[nodiscard]] auto sumOf(int count, Term term)
{
    constexpr int lanes = 16;
    std::array<decltype(term(0)), lanes> sums{};
    int first = 0;
    for (; first + lanes <= count; first += lanes) {
        for (int lane = 0; lane < lanes; ++lane)
            sums[lane] += term(first + lane);
    }
    for (; first < count; ++first)
        sums[0] += term(first);
    return std::reduce(sums.begin(), sums.end());
}

/// ln x to single precision, for positive finite x; below 1e-38 it stays near -88.
[[nodiscard]] inline float naturalLog(float x)
{
    // x = m 2^e, with m between sqrt(1/2) and sqrt(2).
    constexpr int mantissaBits = 23;
    const auto bits = std::bit_cast<std::int32_t>(x);
    const int e = (bits - std::bit_cast<std::int32_t>(std::numbers::sqrt2_v<float> / 2)) >> mantissaBits;
    const auto m = std::bit_cast<float>(bits - (e << mantissaBits));

    // ln m = 2 (s + s³/3 + s⁵/5 + ...), and |s| < 0.172 makes the fifth term negligible.
    const float s = (m - 1) / (m + 1);
    const float s2 = s * s;
    return e * std::numbers::ln2_v<float> + s * (2 + s2 * (2.0F / 3 + s2 * (2.0F / 5 + s2 * (2.0F / 7))));
}

/// The angle of the point (x, y) to single precision, in -pi ... pi; 0 at the origin.
[[nodiscard]] inline float angleOf(float x, float y)
{
    constexpr float pi = std::numbers::pi_v<float>;

    // Mirroring brings the tangent into 0 ... 1, and turning back by pi / 16 or 3 pi / 16 within ±0.2.
    const float longer = std::max(std::abs(x), std::abs(y));
    const float tangent = longer > 0 ? std::min(std::abs(x), std::abs(y)) / longer : 0;
    const bool upper = tangent > std::numbers::sqrt2_v<float> - 1;
    const float turn = upper ? 3 * pi / 16 : pi / 16;
    const float turnTangent = upper ? 0.66817864F : 0.19891237F;
    const float t = (tangent - turnTangent) / (1 + tangent * turnTangent);

    // atan t = t - t³/3 + t⁵/5 - ...
    const float t2 = t * t;
    const float series = t * (1 - t2 * (1.0F / 3 - t2 * (1.0F / 5 - t2 * (1.0F / 7 - t2 / 9))));
    const float inOctant = tangent > 0 ? turn + series : 0;
    const float inQuadrant = std::abs(y) > std::abs(x) ? pi / 2 - inOctant : inOctant;
    return std::copysign(x < 0 ? pi - inQuadrant : inQuadrant, y);
}
