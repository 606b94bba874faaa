#pragma once

#include "analysis/GrowArray.h"
#include "views/spectral/CurveCanvas.h"

/// The correlation curve from which the period of the active channel's current chunk was chosen, with the
/// candidates marked on it; or the mean curve of the chunk's note.
class CorrelationWidget : public CurveCanvas
{
    Q_OBJECT

public:
    enum AggregateMode : int { ChunkCurve, NoteAggregate, NoteAggregateScaled };

    using CurveCanvas::CurveCanvas;

    /// Outside a note every mode shows the chunk's curve.
    void setAggregateMode(int mode);

protected:
    [[nodiscard]] Plot plot(const Channel* channel, QPolygon& curvePoints) override;

private:
    [[nodiscard]] std::span<const float> shownCurve(const Channel& channel) const;
    [[nodiscard]] std::vector<Mark> estimateMarks(const Channel& channel, const ChunkAnalysis& record) const;

    GrowArray<float> fitBuffer_;
    int aggregateMode_ = ChunkCurve;
};
