#pragma once

#include "views/framework/ViewWidget.h"

class HTrackWidget;
class QSlider;
class QwtWheel;
struct WheelSettings;

/// The 3-D harmonic track, with a slider for its threshold, wheels for its camera and a button to reset them.
class HTrackView : public ViewWidget
{
    Q_OBJECT

public:
    explicit HTrackView(int viewID, QWidget* parent = nullptr);

    /// In percent.
    void setPeakThreshold(int value);

    [[nodiscard]] QSize sizeHint() const override { return {500, 400}; }

private:
    /// A setter of the canvas, or the signal that announces its value.
    using CameraMember = void (HTrackWidget::*)(double);

    [[nodiscard]] QLayout* makeRightColumn();
    [[nodiscard]] QLayout* makeBottomRow();
    [[nodiscard]] QwtWheel* makeCameraWheel(WheelSettings settings, CameraMember setter,
                                            CameraMember changed);

    HTrackWidget* hTrackWidget_;
    QSlider* thresholdSlider_;
};
