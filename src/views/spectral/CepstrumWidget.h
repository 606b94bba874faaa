#pragma once

#include "views/spectral/CurveCanvas.h"

/// The modified cepstrum of the active channel's current chunk, with a dot on the peak that was found in it.
class CepstrumWidget : public CurveCanvas
{
    Q_OBJECT

public:
    using CurveCanvas::CurveCanvas;

protected:
    [[nodiscard]] Plot plot(const Channel* channel, QPolygon& curvePoints) override;
};
