#include "analysis/Loudness.h"

#include "analysis/Numeric.h"

#include <algorithm>
#include <array>

namespace {

constexpr int rowCount = 14;
constexpr int columnCount = 23;
constexpr int rowOfZeroDb = 2;
constexpr double inaudible = -30;

using Row = std::array<double, columnCount>;

constexpr Row loudnessFrequencies = {20,   30,   40,    50,    70,    100,   200,  300,
                                     400,  500,  700,   1000,  1600,  2000,  3000, 3700,
                                     5000, 7000, 10000, 12000, 13000, 14000, 16000};

/// One row for each sound level from -20 to 110 dB in steps of 10. Only those for -20, 50 and 110 dB are
/// measured; the others are linear interpolations between them, so the 1000 Hz column equals each row's
/// level.
constexpr std::array<Row, rowCount> loudnessContours = [] {
    constexpr int middleRow = 7;
    constexpr int lastRow = rowCount - 1;
    constexpr Row first = {-30, -30, -30, -30, -30, -30, -30, -30, -25, -22, -20, -20,
                           -20, -20, -20, -15, -17, -30, -30, -30, -30, -30, -30};
    constexpr Row middle = {-30, -10, 4,  14, 28, 38, 50, 52, 54, 55, 52, 50,
                            51,  53,  57, 59, 57, 48, 44, 47, 52, 48, -30};
    constexpr Row last = {75,  88,  95,  99,  103, 107, 110, 111, 111, 112, 111, 110,
                          112, 117, 124, 125, 120, 109, 105, 105, 105, 100, 30};

    std::array<Row, rowCount> rows{};
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < columnCount; ++c) {
            rows[r][c] = r <= middleRow
                             ? first[c] + (middle[c] - first[c]) * r / middleRow
                             : middle[c] + (last[c] - middle[c]) * (r - middleRow) / (lastRow - middleRow);
        }
    }
    return rows;
}();

/// A position in a table as the two entries around it and the way from the first to the second.
struct Between
{
    Between(double position, int count)
        : below(std::clamp(floorToInt(position), 0, count - 2))
        , fraction(bounded(position - below, 0.0, 1.0))
    {}

    int below;
    double fraction;
};

} // namespace

double loudnessLevel(double frequency, double level)
{
    const auto* above =
        std::upper_bound(loudnessFrequencies.begin() + 1, loudnessFrequencies.end() - 1, frequency);
    const auto* below = above - 1;
    const double column = (below - loudnessFrequencies.begin()) + (frequency - *below) / (*above - *below);
    return interpolateLoudnessTable(level / 10, column);
}

double interpolateLoudnessTable(double row, double column)
{
    if (row + rowOfZeroDb < 0)
        return inaudible;
    const Between r(row + rowOfZeroDb, rowCount);
    const Between c(column, columnCount);
    const auto along = [&c](const Row& values) {
        return std::lerp(values[c.below], values[c.below + 1], c.fraction);
    };
    return std::lerp(along(loudnessContours[r.below]), along(loudnessContours[r.below + 1]), r.fraction);
}
