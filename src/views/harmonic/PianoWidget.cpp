/*
 * Paints one octave of keys by scaling a fixed grid to the canvas, then blending red into the
 * current key. The stored key and amount are read at the next paint.
 */
#include "views/harmonic/PianoWidget.h"

#include "analysis/MusicTables.h"

#include <array>

namespace {

// The octave is drawn on a grid that is stretched over the canvas.
constexpr double gridWidth = 1650;
constexpr double gridHeight = 1480;
constexpr int whiteKeyWidth = 234;
constexpr int blackKeyWidth = 110;
constexpr int blackKeyLength = 1000;
constexpr std::array<int, semitonesPerOctave> keyLefts = {0,   150, 235,  430,  470,  705,
                                                          855, 940, 1125, 1175, 1390, 1410};

} // namespace

// On a canvas 330 wide the scale is 0.2, so key 4 starts at 94 and is 47 + 1 wide. It ends in
// column 141, where key 5 begins, and rounding leaves no gap between them.
QRect pianoKeyRect(int pitchClass, QSize canvas)
{
    const double scaleX = canvas.width() / gridWidth;
    const double scaleY = canvas.height() / gridHeight;
    const int left = roundToInt(keyLefts.at(pitchClass) * scaleX);
    if (isBlackKey(pitchClass))
        return {left, 0, roundToInt(blackKeyWidth * scaleX), roundToInt(blackKeyLength * scaleY)};
    return {left, 0, roundToInt(whiteKeyWidth * scaleX) + 1, canvas.height()};
}

void PianoWidget::setCurrentNote(int pitchClass, float amountPressed)
{
    currentKey_ = pitchClass >= 0 && pitchClass < semitonesPerOctave ? pitchClass : noKey;
    amountPressed_ = amountPressed;
}

void PianoWidget::paintEvent(QPaintEvent* /*event*/)
{
    beginDrawing(false);
    // White rectangles run on under the black keys, so the black keys have to be painted second.
    drawWhiteKeys();
    drawBlackKeys();
    endDrawing();
}

void PianoWidget::drawWhiteKeys()
{
    fillBackground(Qt::white);
    if (currentKey_ != noKey && !isBlackKey(currentKey_))
        fillKey(currentKey_, Qt::white);

    // Drawn after the lit key, whose fill would cover the line. Key 0 starts at the canvas edge
    // and needs none.
    for (int key = 1; key < semitonesPerOctave; ++key) {
        if (!isBlackKey(key))
            painter.fillRect(pianoKeyRect(key, size()).left(), 0, 1, height(), Qt::black);
    }
}

void PianoWidget::drawBlackKeys()
{
    for (int key = 0; key < semitonesPerOctave; ++key) {
        if (isBlackKey(key))
            fillKey(key, Qt::black);
    }
}

void PianoWidget::fillKey(int key, const QColor& restingColour)
{
    painter.fillRect(pianoKeyRect(key, size()),
                     blendColors(restingColour, Qt::red, key == currentKey_ ? amountPressed_ : 0));
}
