#pragma once

#include "views/framework/DrawWidget.h"
#include "views/harmonic/HarmonicHistory.h"

#include <vector>

/// How levels in dB become distances from the centre.
struct PolarScale
{
    double pixelsPerDb;
    /// The level at the centre.
    double lowestValue;

    [[nodiscard]] double radius(double levelDb) const { return (levelDb - lowestValue) * pixelsPerDb; }
};

struct Spoke
{
    /// 1 for the fundamental.
    int number;
    /// From the threshold out to the harmonic's level, relative to the centre.
    QLine line;
};

/// A spoke for each harmonic above the threshold. Every octave of the fundamental points up, and the
/// frequencies within an octave go once round clockwise.
[[nodiscard]] std::vector<Spoke> layOutSpokes(const ChunkHarmonics& chunk, const PolarScale& scale,
                                              double threshold);

/// The harmonics of the current chunk on a polar plot. The setters keep their values within the range of the
/// wheels.
class HCircleWidget : public DrawWidget
{
    Q_OBJECT

public:
    static constexpr double minZoom = 0.001;
    static constexpr double maxZoom = 0.1;
    static constexpr double minLevel = -160;
    static constexpr double maxLevel = 10;

    explicit HCircleWidget(QWidget* parent = nullptr);

    /// The share of the canvas's height that one dB adds to a radius.
    [[nodiscard]] double zoom() const { return zoom_; }
    void setZoom(double zoom) { zoom_ = bounded(zoom, minZoom, maxZoom); }

    /// The level in dB that a harmonic must exceed to be drawn.
    [[nodiscard]] double threshold() const { return threshold_; }
    void setThreshold(double level) { threshold_ = bounded(level, minLevel, maxLevel); }

    /// The level in dB at the centre.
    [[nodiscard]] double lowestValue() const { return lowestValue_; }
    void setLowestValue(double level) { lowestValue_ = bounded(level, minLevel, maxLevel); }

    [[nodiscard]] QSize sizeHint() const override { return {300, 200}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] PolarScale scale() const { return {height() * zoom_, lowestValue_}; }

    // These draw round the painter's origin.
    void drawThreshold();
    void drawRings();
    void drawSpokes();
    void setPointSize(int size);

    double zoom_ = minZoom;
    double lowestValue_ = -110;
    double threshold_ = -100;
};
