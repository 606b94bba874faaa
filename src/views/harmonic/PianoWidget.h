#pragma once

#include "views/framework/DrawWidget.h"

/// Where the key of a pitch class, 0 ... 11, lies when one octave fills the canvas. A white key's rectangle
/// runs on under its black neighbours.
[[nodiscard]] QRect pianoKeyRect(int pitchClass, QSize canvas);

/// One octave of piano keys from C to B, of which one may be lit red.
class PianoWidget : public DrawWidget
{
    Q_OBJECT

public:
    static constexpr int noKey = -1;

    using DrawWidget::DrawWidget;

    /// The lit pitch class, or noKey.
    [[nodiscard]] int currentKey() const { return currentKey_; }
    /// How red that key is, 0 ... 1.
    [[nodiscard]] float amountPressed() const { return amountPressed_; }
    /// Anything but a pitch class lights no key. It does not repaint.
    void setCurrentNote(int pitchClass, float amountPressed);

    [[nodiscard]] QSize sizeHint() const override { return {165, 100}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawWhiteKeys();
    void drawBlackKeys();
    void fillKey(int key, const QColor& restingColour);

    int currentKey_ = noKey;
    float amountPressed_ = 0;
};
