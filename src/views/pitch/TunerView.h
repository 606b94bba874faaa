#pragma once

#include "views/framework/ViewWidget.h"

#include <vector>

class LEDIndicator;
class QwtSlider;
class VibratoTunerWidget;

/// The chromatic tuner: a cents dial, a slider that smooths the pitch, and lamps that name the note.
class TunerView : public ViewWidget
{
    Q_OBJECT

public:
    explicit TunerView(int viewID, QWidget* parent = nullptr);

    /// Shows the active channel's pitch.
    void doUpdate();
    void setLed(int index, bool value);

    [[nodiscard]] QSize sizeHint() const override { return {200, 200}; }

private:
    VibratoTunerWidget* tunerWidget_;
    QwtSlider* slider_;
    std::vector<LEDIndicator*> leds_;
};
