/*
 * Draws all visible channels at a scale that fits the whole time range and pitch range into the
 * widget, and lets the mouse move the View's window. Painting and mouse handling share mapping(),
 * which is worked out anew on each call and so follows changes of size and of the open sounds. A
 * press stores the offsets from the mouse to the View, and each move adds them back. The View's
 * fast update signal triggers the repaint.
 */
#include "views/pitch/SummaryDrawWidget.h"

#include "analysis/MusicTables.h"
#include "app/GData.h"
#include "views/framework/Controls.h"

#include <QMouseEvent>

namespace {

// A wheel delta of 120 becomes 12 pixels.
constexpr int wheelDeltaPerPixel = 10;

} // namespace

SummaryDrawWidget::SummaryDrawWidget(QWidget* parent)
    : DrawWidget(parent)
{
    connect(gdata->view(), &View::onFastUpdate, this, qOverload<>(&QWidget::update));
}

CanvasMapping SummaryDrawWidget::mapping() const
{
    const double duration = gdata->rightTime() - gdata->leftTime();
    return {gdata->leftTime(), duration / width(), 0, maxPitch / height(), width(), height()};
}

void SummaryDrawWidget::paintEvent(QPaintEvent* /*event*/)
{
    beginDrawing(true);
    // Without any duration a pixel would stand for no time, and the drawing below divides by that.
    if (gdata->rightTime() > gdata->leftTime()) {
        drawContours();
        drawViewRectangle();
        drawTimeLine();
    }
    endDrawing();
}

void SummaryDrawWidget::drawContours()
{
    const CanvasMapping map = mapping();
    for (Channel* channel : gdata->channels()) {
        if (channel->isVisible) {
            drawPitchContour(*this, channel, painter, map.leftTime, gdata->view()->currentTime(), map.zoomX,
                             map.viewBottom, map.zoomY, ContourSummary);
        }
    }
}

void SummaryDrawWidget::drawViewRectangle()
{
    const View& view = *gdata->view();
    const CanvasMapping map = mapping();
    painter.setPen(palette().color(QPalette::Highlight));
    // The top is counted up from the last row: 100 pixels up in a height of 256 gives row 155.
    // QPainter's outline covers one pixel more than the size it is given, hence the 1 taken off
    // each side.
    painter.drawRect(
        truncToInt(map.xOfTime(view.viewLeft())), height() - 1 - truncToInt(view.viewTop() / map.zoomY),
        truncToInt(view.viewWidth() / map.zoomX) - 1, truncToInt(view.viewHeight() / map.zoomY) - 1);
}

void SummaryDrawWidget::drawTimeLine()
{
    const int x = truncToInt(mapping().xOfTime(gdata->view()->currentTime()));
    painter.fillRect(x, 0, 1, height(), palette().color(QPalette::WindowText));
}

void SummaryDrawWidget::mousePressEvent(QMouseEvent* event)
{
    View& view = *gdata->view();
    const double time = mapping().timeAtX(event->x());
    const double pitch = pitchAtRow(event->y());

    // A press inside the rectangle only takes hold of it; one outside first brings the View there.
    const bool inside = time > view.viewLeft() && time < view.viewRight() && pitch > view.viewBottom()
                        && pitch < view.viewTop();
    if (!inside) {
        view.setCurrentTime(time);
        // Centres the View on the pitch, rounded to a whole semitone: pitch 60.3 with 24 semitones
        // in view gives bottom 48.
        view.setViewBottom(std::floor(pitch - view.viewHeight() / 2 + 0.5));
    }
    mouseDown_ = true;
    // Taken after any jump, so that the first move continues from where the View now is.
    dragTimeOffset_ = view.currentTime() - time;
    dragPitchOffset_ = view.viewBottom() - pitch;
}

void SummaryDrawWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!mouseDown_)
        return;

    View& view = *gdata->view();
    // While sound is running, a drag changes the pitch only.
    if (gdata->soundState() == RunStopped)
        view.setCurrentTime(mapping().timeAtX(event->x()) + dragTimeOffset_);
    // Keeps the window between pitch 0 and maxPitch, with the upper limit applied last.
    const double bottom = std::max(0.0, pitchAtRow(event->y()) + dragPitchOffset_);
    view.setViewBottom(std::min(bottom, maxPitch - view.viewHeight()));
}

void SummaryDrawWidget::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    mouseDown_ = false;
}

void SummaryDrawWidget::wheelEvent(QWheelEvent* event)
{
    View& view = *gdata->view();
    // The pixels are this widget's own: 12 of them at 0.3 semitones each scroll by 3.6, rounded to
    // 4.
    const int pixels = wheelDelta(*event) / wheelDeltaPerPixel;
    // Either way by whole seconds or semitones.
    if (event->modifiers() == Qt::AltModifier && event->buttons() == Qt::NoButton)
        view.setCurrentTime(view.currentTime() + std::rint(pixels * mapping().zoomX));
    else
        view.setViewBottom(view.viewBottom() + std::rint(pixels * mapping().zoomY));
    event->accept();
}
