#pragma once

#include "views/framework/ViewWidget.h"

class AmplitudeWidget;
class FreqWidgetGL;
class MyScrollBar;
class QLayout;
class QwtWheel;
class TimeAxis;

/// The Pitch Contour window: a time ruler, the contour canvas and the amplitude strip, with their controls.
class FreqView : public ViewWidget
{
    Q_OBJECT

public:
    explicit FreqView(int viewID, QWidget* parent = nullptr);

    /// One step in time and pitch, or in time alone while the pointer is over the amplitude strip.
    void zoomIn();
    void zoomOut();

    /// Fits the strip's scroll bar to the share of the scale that the strip shows.
    void setAmplitudeZoom(double range);

    [[nodiscard]] QSize sizeHint() const override { return {600, 560}; }

private:
    [[nodiscard]] QWidget* buildPitchPane();
    [[nodiscard]] QWidget* buildAmplitudePane();
    [[nodiscard]] QLayout* buildBottomRow();
    void connectPitchControls();
    void connectAmplitudeControls();

    void showPitchWindow();
    void updateCanvases();

    FreqWidgetGL* freqWidgetGL_;
    AmplitudeWidget* amplitudeWidget_;
    TimeAxis* timeAxis_ = nullptr;
    MyScrollBar* freqScrollBar_ = nullptr;
    MyScrollBar* amplitudeScrollBar_ = nullptr;
    QwtWheel* freqWheelX_ = nullptr;
    QwtWheel* freqWheelY_ = nullptr;
    QwtWheel* amplitudeWheelY_ = nullptr;
};
