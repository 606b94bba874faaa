#pragma once

#include "views/framework/DrawWidget.h"
#include "views/harmonic/HarmonicHistory.h"

#include <QPolygon>

/// The area under the level curve of harmonic `index` + 1, on a canvas that has 0 dB at its top edge and
/// -dBRange at its bottom edge. The history's second chunk lies on the left edge and its last but one on the
/// right edge, so that the polygon's sides stay out of sight.
[[nodiscard]] QPolygon levelPolygon(const HarmonicHistory& history, int index, float dBRange, QSize canvas);

/// The levels of the first sixteen harmonics over the chunks round the current one, each drawn over the one
/// before. The setters keep their values within the range of the wheels.
class HStackWidget : public DrawWidget
{
    Q_OBJECT

public:
    static constexpr double minDBRange = 5;
    static constexpr double maxDBRange = 160;

    explicit HStackWidget(QWidget* parent = nullptr);

    /// The number of chunks across the canvas.
    [[nodiscard]] int windowSize() const { return windowSize_; }
    void setWindowSize(double chunks);

    /// The number of dB from the top edge to the bottom one.
    [[nodiscard]] float dBRange() const { return dBRange_; }
    void setDBRange(double range);

    /// The level at the top edge is fixed: the setter has no effect, and dBOffsetChanged never comes.
    [[nodiscard]] static constexpr float dBOffset() { return 0; }
    void setDBOffset(double /*offset*/) {}

signals:
    void windowSizeChanged(double chunks);
    void dBOffsetChanged(double offset);
    void dBRangeChanged(double range);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawGrid();
    void drawLevels(const HarmonicHistory& history);
    void drawMarkers();

    int windowSize_ = 128;
    float dBRange_ = 100;
};
