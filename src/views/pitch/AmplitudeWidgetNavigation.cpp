/*
 * Handles the mouse on the amplitude strip. A press takes hold of a threshold line or of the
 * background, and dragTo then moves that threshold, or time and band together.
 */
#include "app/GData.h"
#include "views/framework/Controls.h"
#include "views/pitch/AmplitudeWidget.h"

#include <QMouseEvent>

namespace {

/// What one whole notch of the wheel adds to the logarithmic time zoom.
constexpr double zoomPerNotch = 0.3;

} // namespace

std::optional<int> AmplitudeWidget::thresholdAt(int y) const
{
    // The low threshold is tried first and wins when both lie within reach.
    for (const int index : {LowThreshold, HighThreshold}) {
        if (std::abs(y - thresholdRow(index)) <= catchDistance)
            return index;
    }
    return std::nullopt;
}

DragMode AmplitudeWidget::startDrag(const QMouseEvent& press)
{
    if (const std::optional<int> index = thresholdAt(press.y())) {
        thresholdIndex_ = *index;
        return DragThreshold;
    }
    downOffset_ = offset_;
    return DragBackground;
}

void AmplitudeWidget::dragTo(QPoint position)
{
    if (dragMode() == DragThreshold) {
        setThreshold(unitAtY(position.y()), thresholdIndex_);
        return;
    }
    dragTimeTo(position);
    // Counts from the offset at the press. At a height of 100 and a range of 0.8, 10 pixels shift
    // the band by 0.08.
    setOffset(downOffset_ - dragDistance(position).y() * range_ / height());
}

Qt::CursorShape AmplitudeWidget::cursorAt(QPoint position) const
{
    return thresholdAt(position.y()) ? Qt::SplitVCursor : Qt::ArrowCursor;
}

void AmplitudeWidget::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
        return;

    // Turns of less than a whole notch come out as 0.
    const int notches = wheelDelta(*event) / wheelNotch;
    zoomTime(notches * zoomPerNotch, zoomCentre(*event).x());
    gdata->view()->doSlowUpdate();
}
