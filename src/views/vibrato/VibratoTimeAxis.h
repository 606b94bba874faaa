#pragma once

#include "views/framework/DrawWidget.h"
#include "views/vibrato/RulerTicks.h"

#include <optional>

/// The ruler above the pitch trace. It counts the time from the start of the current note.
class VibratoTimeAxis : public DrawWidget
{
    Q_OBJECT

public:
    /// `noteLabelOffset` is the trace's. The ruler also spans the frame round the trace, and allows for it.
    VibratoTimeAxis(QWidget* parent, int noteLabelOffset);

    /// Takes a position of the zoom wheel; see pixelsPerChunk().
    void setZoomFactorX(double x);

    /// Nothing without a current note.
    [[nodiscard]] std::optional<std::vector<RulerTick>> currentTicks() const;

    [[nodiscard]] QSize sizeHint() const override { return {100, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawTicks(const std::vector<RulerTick>& ticks);

    int noteLabelOffset_;
    double zoomFactorX_;
};
