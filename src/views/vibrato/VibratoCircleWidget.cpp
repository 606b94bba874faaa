/*
 * Shows the latest vibrato cycle as a red shape over a circle that stands for a perfect sinusoid.
 * doUpdate computes the shape from the active channel and asks for a repaint when it has changed;
 * drawFrame works from the stored shape alone.
 */
#include "views/vibrato/VibratoCircleWidget.h"

#include "views/framework/ActiveChannel.h"
#include "views/framework/Colours.h"
#include "views/framework/VertexBatch.h"
#include "views/vibrato/VibratoStyle.h"

namespace {

void drawReference()
{
    drawVertices(GL_LINES, faintBlack, QVector<QPointF>{{-1, 0}, {1, 0}, {0, -1}, {0, 1}});
    drawVertices(GL_LINE_LOOP, Qt::black, idealOutline());
}

} // namespace

VibratoCircleWidget::VibratoCircleWidget(QWidget* parent)
    : GlCanvas(Projection::YUp, parent)
{}

void VibratoCircleWidget::doUpdate()
{
    const ActiveChannel channel;
    CycleShape shape = cycleShape(latestVibratoPeriod(channel.get()));
    if (shape != shape_) {
        shape_ = std::move(shape);
        update();
    }
}

void VibratoCircleWidget::drawFrame()
{
    // The canvas reaches from -1 to 1 each way.
    glScaled(width() / 2.0, height() / 2.0, 1);
    // This shift acts in the scaled units, so it must follow the scaling: (-1, -1) lands at the
    // canvas's origin.
    glTranslated(1, 1, 0);

    glEnable(GL_LINE_SMOOTH);
    setLineWidth(guideLineWidth);
    reference_.draw(drawReference);
    drawShape();
}

void VibratoCircleWidget::drawShape() const
{
    if (shape_.outline.empty())
        return;
    QPolygonF fan;
    // The fan's hub is the origin, and repeating the first point closes the gap after the last.
    fan << QPointF() << shape_.outline << shape_.outline.front();
    drawVertices(GL_TRIANGLE_FAN, withAlpha(Qt::red, shape_.alpha), fan);
}
