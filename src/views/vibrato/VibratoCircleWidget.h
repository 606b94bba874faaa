#pragma once

#include "views/framework/DisplayList.h"
#include "views/framework/GlCanvas.h"
#include "views/vibrato/CycleShape.h"

/// The latest cycle of the vibrato as a filled shape, over the ellipse that a sinusoid would give.
class VibratoCircleWidget : public GlCanvas
{
    Q_OBJECT

public:
    explicit VibratoCircleWidget(QWidget* parent = nullptr);

    /// Repaints only when the shape has changed.
    void doUpdate();

    [[nodiscard]] QSize minimumSizeHint() const override { return smallestGaugeSize; }

protected:
    void resizeGL(int /*width*/, int /*height*/) override { doUpdate(); }
    void drawFrame() override;
    [[nodiscard]] QColor clearColour() const override { return gaugeBackground(); }

private:
    void drawShape() const;

    CycleShape shape_;
    DisplayList reference_;
};
