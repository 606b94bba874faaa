/*
 * Draws a time ruler that lines up with the pitch trace. Each paint works out the ticks afresh
 * from the current note, the current time and the zoom, so a change of zoom just stores the factor
 * and asks for a repaint. Without a note the background stays bare.
 */
#include "views/vibrato/VibratoTimeAxis.h"

#include "app/GData.h"
#include "views/framework/ActiveChannel.h"
#include "views/framework/Controls.h"
#include "views/vibrato/CurrentNote.h"

namespace {

constexpr int majorTickLength = 6;
constexpr int minorTickLength = 3;
constexpr int labelBaseline = 12;
constexpr int labelPointSize = 12;

} // namespace

// The zoom starts from the wheel's initial position, since the wheel reports only later changes.
VibratoTimeAxis::VibratoTimeAxis(QWidget* parent, int noteLabelOffset)
    : DrawWidget(parent)
    , noteLabelOffset_(noteLabelOffset + sunkenFrameWidth)
    , zoomFactorX_(pixelsPerChunk(initialWheelPosition))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void VibratoTimeAxis::setZoomFactorX(double x)
{
    zoomFactorX_ = pixelsPerChunk(x);
    update();
}

std::optional<std::vector<RulerTick>> VibratoTimeAxis::currentTicks() const
{
    const ActiveChannel channel;
    const NoteRecord* note = currentNote(channel.get());
    if (!note)
        return std::nullopt;

    const int currentChunk = channel->parent->chunkAtTime(gdata->view()->currentTime());
    const NoteWindow window(*note, currentChunk, zoomFactorX_, width(), noteLabelOffset_);
    // The note's length goes in twice, as time and as pixels: chunks 100 to 300 at 2 pixels each
    // make 400 pixels.
    return rulerTicks(note->noteLength(), (note->endChunk - note->startChunk) * zoomFactorX_,
                      roundToInt(window.windowOffset()), width());
}

void VibratoTimeAxis::paintEvent(QPaintEvent* /*event*/)
{
    beginDrawing(false);
    fillBackground(palette().color(QPalette::Window));
    if (const auto ticks = currentTicks())
        drawTicks(*ticks);
    endDrawing();
}

void VibratoTimeAxis::drawTicks(const std::vector<RulerTick>& ticks)
{
    painter.setFont(QFont("AnyStyle", labelPointSize));
    const QFontMetrics metrics = painter.fontMetrics();
    const int bottom = height() - 1;
    for (const auto& [x, major, label] : ticks) {
        // In a ruler 20 pixels high a major tick runs from y 14 to 19, and a minor one from 17 to
        // 19.
        painter.drawLine(x, height() - (major ? majorTickLength : minorTickLength), x, bottom);
        painter.drawText(x - metrics.horizontalAdvance(label) / 2, labelBaseline, label);
    }
    painter.drawLine(0, bottom, width(), bottom);
}
