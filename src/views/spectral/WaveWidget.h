#pragma once

#include "views/spectral/CurveCanvas.h"

/// The samples of the window that the active channel's current chunk was analysed from.
class WaveWidget : public CurveCanvas
{
    Q_OBJECT

public:
    using CurveCanvas::CurveCanvas;

    /// The vertical magnification; at 1 a full-scale signal fills the height.
    [[nodiscard]] double zoomY() const { return zoomY_; }
    void setZoomY(double zoomY);

signals:
    void zoomYChanged(double zoomY);

protected:
    [[nodiscard]] Plot plot(const Channel* channel, QPolygon& curvePoints) override;

private:
    double zoomY_ = 1;
};
