#pragma once

#include "views/framework/Dial.h"
#include "views/framework/GlCanvas.h"

/// Two dials: the speed of the vibrato above, and its width below.
class VibratoSpeedWidget : public GlCanvas
{
    Q_OBJECT

public:
    /// The sine fit of one chunk. Outside a note it is all as here.
    struct Reading
    {
        /// In Hz.
        double speed = 0;
        /// From peak to peak, in cents.
        double width = 0;
        int noteIndex = -1;
    };

    explicit VibratoSpeedWidget(QWidget* parent = nullptr);

    /// Shows the active channel's vibrato, unless the needles would hardly move.
    void doUpdate();
    /// The width dial's scale grows within a note, and starts afresh with the next, on the smallest that
    /// holds it.
    void showReading(const Reading& reading);

    [[nodiscard]] const Dial& speedDial() const { return speedDial_; }
    [[nodiscard]] const Dial& widthDial() const { return widthDial_; }
    /// The top of the width dial's scale, in cents.
    [[nodiscard]] int widthScale() const { return widthScale_; }

    [[nodiscard]] QSize minimumSizeHint() const override { return smallestGaugeSize; }

protected:
    void resizeGL(int width, int height) override;
    void drawFrame() override;
    [[nodiscard]] QColor clearColour() const override { return gaugeBackground(); }

private:
    void adaptWidthScale(const Reading& reading);
    void layOutWidthDial();

    Dial speedDial_{"Hz"};
    Dial widthDial_{"Cents"};
    Reading shown_;
    int widthScale_;
};
