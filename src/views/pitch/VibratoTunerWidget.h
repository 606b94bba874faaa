#pragma once

#include "views/framework/Dial.h"
#include "views/framework/GlCanvas.h"

/// The tuner's dial: how many cents a pitch lies from the nearest even-tempered note, with A at 440 Hz.
class VibratoTunerWidget : public GlCanvas
{
    Q_OBJECT

public:
    /// Lamps 0 to 6 stand for the letters A to G, and this last one for the sharp sign.
    static constexpr int sharpLamp = 7;

    explicit VibratoTunerWidget(QWidget* parent = nullptr);

    /// A pitch that rounds to note 0 stands for none: no needle and no lamp.
    void doUpdate(double pitch);

    [[nodiscard]] const Dial& dial() const { return dial_; }
    [[nodiscard]] QSize minimumSizeHint() const override { return smallestGaugeSize; }

signals:
    /// Emitted for every lamp when the note changes.
    void ledSet(int index, bool value);

protected:
    void resizeGL(int width, int height) override;
    void drawFrame() override;
    [[nodiscard]] QColor clearColour() const override { return gaugeBackground(); }

private:
    void lightLamps();

    Dial dial_{"Cents"};
    /// What is on show.
    int note_ = 0;
    double cents_ = 0;
};
