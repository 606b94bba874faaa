#pragma once

#include <optional>

class Channel;
class QPainter;
class QSize;
struct ChunkAnalysis;

/// Upright stripes in two alternating shades, each as wide as one period of a curve. Sizes are in pixels.
struct PeriodStripes
{
    /// The left edge of stripe 0, and the width of each.
    int origin = 0;
    double width = 1;
    /// From 0, where the stripes vanish into the background, to 1.
    double clarity = 0;

    /// The left edge of a stripe. Those before the origin have negative indices.
    [[nodiscard]] int edge(int index) const;

    /// Covers the whole canvas.
    void draw(QPainter& painter, QSize canvas) const;
};

// The caller of these holds the channel's lock.

/// In samples; infinite for a chunk without a pitch.
[[nodiscard]] double periodOf(const Channel& channel, const ChunkAnalysis& record);

/// For a canvas that shows `sampleCount` samples or lags. Nothing for a period of very few samples, or one
/// that is too long for the correlation to find.
[[nodiscard]] std::optional<PeriodStripes> stripesOfPeriod(const Channel& channel,
                                                           const ChunkAnalysis& record, int sampleCount,
                                                           int canvasWidth, int origin = 0);

/// For a canvas that shows the frequencies up to half the rate: the edges fall on the harmonics. Nothing when
/// those lie only a few pixels apart.
[[nodiscard]] std::optional<PeriodStripes> stripesOfHarmonics(const Channel& channel,
                                                              const ChunkAnalysis& record, int canvasWidth);
