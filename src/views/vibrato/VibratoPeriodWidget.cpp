/*
 * Keeps the curves of the latest cycle, so that a chunk without a new cycle costs one search.
 * doUpdate() compares the cycle's start with the one last built, and rebuild() reads the curves
 * for the present size and options and asks for a repaint. Drawing works from the stored curves.
 */
#include "views/vibrato/VibratoPeriodWidget.h"

#include "views/framework/ActiveChannel.h"
#include "views/framework/Colours.h"
#include "views/framework/VertexBatch.h"
#include "views/vibrato/VibratoStyle.h"

namespace {

/// Of the cycle before the latest. Each older one has half as much.
constexpr int earlierAlpha = 128;

} // namespace

VibratoPeriodWidget::VibratoPeriodWidget(QWidget* parent)
    : GlCanvas(Projection::YUp, parent)
{}

void VibratoPeriodWidget::doUpdate()
{
    const ActiveChannel channel;
    // Without a cycle the start is -1, which is also the initial value, so a canvas that shows
    // none is left alone.
    if (latestVibratoPeriod(channel.get()).start != lastPeriodStart_)
        rebuild();
}

void VibratoPeriodWidget::rebuild()
{
    const ActiveChannel channel;
    const VibratoPeriod period = latestVibratoPeriod(channel.get());
    curves_ = periodCurves(period, options_, size());
    lastPeriodStart_ = period.start;
    update();
}

void VibratoPeriodWidget::setOption(bool& option, bool value)
{
    option = value;
    rebuild();
}

void VibratoPeriodWidget::drawFrame()
{
    glEnable(GL_LINE_SMOOTH);
    setLineWidth(guideLineWidth);
    VertexBatch centreLine(GL_LINES, faintBlack);
    centreLine.addLine(QPointF(0, height() / 2.0), QPointF(width(), height() / 2.0));
    centreLine.draw();

    setLineWidth(curveLineWidth);
    drawVertices(GL_LINE_STRIP, Qt::yellow, curves_.reference);
    drawVertices(GL_LINE_STRIP, Qt::green, curves_.comparison);
    // Oldest first, so that newer cycles lie on top. The alpha is 128 for age 0, then 64 and 32.
    for (std::size_t age = curves_.earlier.size(); age-- > 0;)
        drawVertices(GL_LINE_STRIP, withAlpha(pitchColour, earlierAlpha >> age), curves_.earlier[age]);
    drawVertices(GL_LINE_STRIP, pitchColour, curves_.latest);
}
