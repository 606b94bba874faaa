#pragma once

#include "views/framework/GlCanvas.h"
#include "views/vibrato/NoteTrace.h"

/// The pitch of the current note over its time, with the envelope and the turning points of its vibrato.
class VibratoWidget : public GlCanvas
{
    Q_OBJECT

public:
    /// `noteLabelOffset` pixels stay free at each side for the names of the notes.
    VibratoWidget(QWidget* parent, int noteLabelOffset);

    /// Takes a position of the zoom wheel; see pixelsPerChunk().
    void setZoomFactorX(double x);
    /// In pixels for each cent.
    void setZoomFactorY(double y);
    /// In pixels, upwards.
    void setOffsetY(int value);

    [[nodiscard]] QSize sizeHint() const override { return {300, 100}; }

protected:
    void drawFrame() override;

private:
    void drawBands(std::span<const Band> bands, const QColor& colour) const;
    void drawHalfPeriods(const NoteTrace& trace) const;
    void drawSemitoneLines(const NoteTrace& trace) const;
    void drawCurves(const NoteTrace& trace) const;
    void drawCurrentTime(const NoteTrace& trace) const;
    void drawTurningPoints(const NoteTrace& trace) const;
    void drawLabels(const NoteTrace& trace) const;

    TraceLayout layout_;
};
