/*
 * Maps the View onto a canvas, draws the time grid and time line, and sorts mouse input for the
 * derived canvases. A press records its position and the current time, then settles the drag mode
 * that rules the moves until the release. Drags of the time line are handled here; other presses
 * and drags go to startDrag() and dragTo().
 */
#include "views/pitch/TimeCanvas.h"

#include "app/GData.h"
#include "views/framework/Colours.h"
#include "views/framework/Controls.h"
#include "views/framework/TimeGrid.h"
#include "views/framework/VertexBatch.h"

#include <QMouseEvent>

namespace {

constexpr int majorGridAlpha = 128;
constexpr int minorGridAlpha = 64;

// The View's offset is the time from its left edge to the current time: 2 seconds at 0.01 seconds
// per pixel puts the line in column 200.
int timeLineX()
{
    return roundToInt(gdata->view()->viewOffset() / gdata->view()->zoomX());
}

} // namespace

TimeCanvas::TimeCanvas(QWidget* parent)
    : GlCanvas(Projection::YDown, parent)
{
    // Without tracking, Qt reports moves only while a button is down, and the cursor could not
    // change on hovering.
    setMouseTracking(true);
}

CanvasMapping TimeCanvas::mapping() const
{
    const View& view = *gdata->view();
    return {view.viewLeft(), view.zoomX(), view.viewBottom(), view.zoomY(), width(), height()};
}

void TimeCanvas::drawTimeGrid() const
{
    VertexBatch lines(GL_LINES);
    for (const TimeTick& tick : timeTicks(gdata->view()->viewLeft(), gdata->view()->viewWidth(), width())) {
        lines.setColour(withAlpha(gridColour, tick.major ? majorGridAlpha : minorGridAlpha));
        lines.addLine(QPoint(tick.x, 0), QPoint(tick.x, height()));
    }
    setLineWidth(1);
    lines.draw();
}

void TimeCanvas::drawTimeLine() const
{
    VertexBatch line(GL_LINES, palette().color(QPalette::WindowText));
    line.addLine(QPoint(timeLineX(), 0), QPoint(timeLineX(), height()));
    setLineWidth(1);
    line.draw();
}

void TimeCanvas::drawSmoothLines(const VertexBatch& lines, float width) const
{
    setLineWidth(width);
    glEnable(GL_LINE_SMOOTH);
    lines.draw();
    // Switched off again so that the grid and the time line stay sharp.
    glDisable(GL_LINE_SMOOTH);
}

void TimeCanvas::dragTimeTo(QPoint position) const
{
    // Dragging right goes back in time: 50 pixels at 0.01 seconds each give half a second before
    // the time at the press.
    gdata->updateActiveChunkTime(downTime_ - dragDistance(position).x() * gdata->view()->zoomX());
}

void TimeCanvas::zoomTime(double step, int fixedX)
{
    View& view = *gdata->view();
    if (gdata->soundState() == RunActive)
        view.setZoomFactorX(view.logZoomX() + step);
    else
        view.setZoomFactorX(view.logZoomX() + step, fixedX);
}

QPoint TimeCanvas::zoomCentre(const QWheelEvent& event) const
{
    return wheelDelta(event) >= 0 ? event.position().toPoint() : QPoint(width() / 2, height() / 2);
}

void TimeCanvas::mousePressEvent(QMouseEvent* event)
{
    downPosition_ = event->pos();
    downTime_ = gdata->view()->currentTime();
    mouseX_ = event->x();
    // The time line is tested first, so it wins over a contour beneath it.
    dragMode_ = std::abs(event->x() - timeLineX()) <= catchDistance ? DragTimeBar : startDrag(*event);
}

void TimeCanvas::mouseMoveEvent(QMouseEvent* event)
{
    View& view = *gdata->view();
    switch (dragMode_) {
    case DragNone:
        showCursorAt(event->pos());
        return;
    case DragChannel:
        // Holding a channel moves nothing, so the View needs no update.
        return;
    case DragTimeBar:
        // Shifts the line by the mouse's step since the last event, so a line caught a few pixels
        // off does not jump to the pointer.
        view.setViewOffset(view.zoomX() * (timeLineX() + event->x() - mouseX_));
        mouseX_ = event->x();
        break;
    case DragBackground:
    case DragThreshold:
        dragTo(event->pos());
        break;
    }
    view.doSlowUpdate();
}

void TimeCanvas::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    dragMode_ = DragNone;
}

void TimeCanvas::showCursorAt(QPoint position)
{
    // The same test as on a press, so the cursor shows what a press would take hold of.
    const Qt::CursorShape shape =
        std::abs(position.x() - timeLineX()) <= catchDistance ? Qt::SplitHCursor : cursorAt(position);
    // Unsetting lets the parent's cursor show through, where setting an arrow would override it.
    if (shape == Qt::ArrowCursor)
        unsetCursor();
    else
        setCursor(shape);
}
