#pragma once

#include "views/framework/GlCanvas.h"
#include "views/vibrato/PeriodCurves.h"

/// The latest complete cycle of the vibrato, stretched over the canvas.
class VibratoPeriodWidget : public GlCanvas
{
    Q_OBJECT

public:
    explicit VibratoPeriodWidget(QWidget* parent = nullptr);

    /// Does nothing more than a search until the latest cycle starts somewhere else.
    void doUpdate();
    /// Reads the curves afresh.
    void rebuild();

    /// Each of these shows its effect at once.
    void setSmoothedPeriods(bool value) { setOption(options_.smoothedPeriods, value); }
    void setDrawSineReference(bool value) { setOption(options_.drawSineReference, value); }
    void setSineStyle(bool value) { setOption(options_.sineStyle, value); }
    void setDrawPrevPeriods(bool value) { setOption(options_.drawPrevPeriods, value); }
    void setPeriodScaling(bool value) { setOption(options_.periodScaling, value); }
    void setDrawComparison(bool value) { setOption(options_.drawComparison, value); }

    [[nodiscard]] const PeriodCurves& curves() const { return curves_; }
    [[nodiscard]] QSize minimumSizeHint() const override { return smallestGaugeSize; }

protected:
    void resizeGL(int /*width*/, int /*height*/) override { rebuild(); }
    void drawFrame() override;
    [[nodiscard]] QColor clearColour() const override { return gaugeBackground(); }

private:
    void setOption(bool& option, bool value);

    PeriodOptions options_;
    PeriodCurves curves_;
    int lastPeriodStart_ = -1;
};
