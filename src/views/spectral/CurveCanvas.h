#pragma once

#include "views/framework/DrawWidget.h"
#include "views/spectral/PeriodStripes.h"

#include <optional>
#include <vector>

/// The base of the canvases that show one array of the active channel's current chunk as a curve.
/// A subclass works out what to show while the channel is locked, and it is painted once the lock is gone.
class CurveCanvas : public DrawWidget
{
    Q_OBJECT

public:
    using DrawWidget::DrawWidget;

    [[nodiscard]] QSize sizeHint() const override { return {500, 128}; }

protected:
    /// A straight line, or without `to` a dot.
    struct Mark
    {
        QColor colour;
        QPoint from;
        std::optional<QPoint> to = std::nullopt;
    };

    /// Everything but the curve's points, in the order in which it is painted.
    struct Plot
    {
        /// Shown only while the background is shaded.
        std::optional<PeriodStripes> stripes;
        QString caption;
        QPoint captionBaseline;
        std::optional<Mark> centreLine;
        QColor curveColour;
        std::vector<Mark> marks;
    };

    /// `channel` is locked, or null when no sound is open. `curvePoints` comes empty.
    [[nodiscard]] virtual Plot plot(const Channel* channel, QPolygon& curvePoints) = 0;

    void paintEvent(QPaintEvent* event) override;

    /// Where a caption starts in the top and in the bottom left corner.
    [[nodiscard]] static QPoint topCaption() { return {5, 15}; }
    [[nodiscard]] QPoint bottomCaption() const { return {5, height() - 8}; }

    /// A line across the canvas, in black or in a quiet grey.
    [[nodiscard]] Mark blackLine(int row) const;
    [[nodiscard]] Mark guideLine(int row) const;

    /// The stripes and the caption of a canvas whose horizontal axis is the correlation's lags.
    void showPeriod(Plot& plot, const Channel& channel, const ChunkAnalysis& record) const;

private:
    void drawBackground(const std::optional<PeriodStripes>& stripes);
    void drawMark(const Mark& mark);

    QPolygon curvePoints_;
};
