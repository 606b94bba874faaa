#pragma once

#include "views/spectral/CurveCanvas.h"

/// The spectrum of the active channel's current chunk, from 0 Hz to half the sample rate.
class FFTWidget : public CurveCanvas
{
    Q_OBJECT

public:
    using CurveCanvas::CurveCanvas;

protected:
    [[nodiscard]] Plot plot(const Channel* channel, QPolygon& curvePoints) override;
};
