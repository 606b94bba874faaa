/*
 * Turns mouse, wheel and key input over the pitch contours into changes of the shared View and of
 * the active channel. TimeCanvas takes the mouse events first and calls startDrag() for a press
 * away from the time line. What that returns decides whether later moves reach dragTo(), which
 * works from the bottom pitch stored at the press. The wheel scrolls or zooms the View directly,
 * while the key handlers change nothing but the cursor.
 */
#include "app/GData.h"
#include "views/framework/Controls.h"
#include "views/pitch/FreqWidgetGL.h"
#include "views/pitch/ZoomCursor.h"

#include <QMouseEvent>

namespace {

/// How many pixels above or below a contour a click still hits it.
constexpr int hitDistance = 6;

/// What one notch of the wheel adds to the logarithmic zooms, or scrolls as a share of the canvas's height.
constexpr double zoomPerNotch = 0.15;
constexpr double scrollPerNotch = 0.1125;

bool passesNear(const Channel& channel, double time, double pitch, double tolerance)
{
    // Held until the return, because the record belongs to the channel and is read through a
    // pointer.
    const ChannelLock lock(channel);
    const ChunkAnalysis* record = channel.chunkData(channel.parent->chunkAtTime(time));
    // A time without a record counts as a miss.
    return record && std::abs(record->pitch - pitch) <= tolerance;
}

} // namespace

Channel* FreqWidgetGL::channelAt(int x, int y) const
{
    // Searched from the back of the list, so where contours overlap the later channel wins.
    const std::vector<Channel*>& channels = gdata->channels();
    const auto hit = std::find_if(channels.rbegin(), channels.rend(), [&](const Channel* channel) {
        // zoomY turns the pixel distance into semitones: at 0.05 semitones per pixel, 6 pixels
        // allow 0.3 semitones either way.
        return channel->isVisible
               && passesNear(*channel, timeAtX(x), pitchAtY(y), hitDistance * mapping().zoomY);
    });
    return hit != channels.rend() ? *hit : nullptr;
}

DragMode FreqWidgetGL::startDrag(const QMouseEvent& press)
{
    // With either key held, a press neither selects a channel nor moves the View.
    if (press.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return DragNone;
    if (Channel* channel = channelAt(press.x(), press.y())) {
        gdata->setActiveChannel(channel);
        return DragChannel;
    }
    downNote_ = gdata->view()->viewBottom();
    return DragBackground;
}

void FreqWidgetGL::dragTo(QPoint position)
{
    View& view = *gdata->view();
    // Counted from the press rather than the last move, so rounding cannot build up. Rows grow
    // downwards, so 20 pixels down at 0.05 semitones per pixel raise the bottom by 1 semitone and
    // the picture follows the mouse.
    view.setViewBottom(downNote_ + dragDistance(position).y() * view.zoomY());
    dragTimeTo(position);
}

Qt::CursorShape FreqWidgetGL::cursorAt(QPoint position) const
{
    return channelAt(position.x(), position.y()) ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

void FreqWidgetGL::wheelEvent(QWheelEvent* event)
{
    View& view = *gdata->view();
    // Divided as a double, so that a fraction of a notch still counts.
    const double notches = static_cast<double>(wheelDelta(*event)) / wheelNotch;
    const bool modified = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);

    // Shift or Ctrl reverses the user's setting: the wheel zooms if exactly one of the two is
    // true.
    if (modified != gdata->mouseWheelZooms()) {
        // Time zooms only as far as pitch can, so the contour keeps its proportions.
        const QPoint centre = zoomCentre(*event);
        const double before = view.logZoomY();
        // The fixed row is counted from the bottom edge, the way pitch grows.
        view.setZoomFactorY(before + notches * zoomPerNotch, height() - centre.y());
        zoomTime(view.logZoomY() - before, centre.x());
    } else {
        // With 40 semitones in view, one notch scrolls by 4.5.
        view.setViewBottom(view.viewBottom() + notches * scrollPerNotch * view.viewHeight());
    }
    view.doSlowUpdate();
    event->accept();
}

void FreqWidgetGL::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Control:
        showZoomCursor(*event, Qt::ControlModifier);
        break;
    case Qt::Key_Alt:
        showZoomCursor(*event, Qt::AltModifier);
        break;
    case Qt::Key_Shift:
        // Adding Shift here makes the result independent of whether the event's flags already
        // include it.
        showZoomCursor(*event, event->modifiers() | Qt::ShiftModifier);
        break;
    default:
        // An ignored key goes on to the parent widget.
        event->ignore();
    }
}

void FreqWidgetGL::keyReleaseEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Control:
    case Qt::Key_Alt:
        unsetCursor();
        break;
    case Qt::Key_Shift:
        // If Ctrl or Alt is still down, the cursor goes back from zooming out to zooming in.
        showZoomCursor(*event, event->modifiers() & ~Qt::ShiftModifier);
        break;
    default:
        event->ignore();
    }
}

void FreqWidgetGL::leaveEvent(QEvent* /*event*/)
{
    unsetCursor();
}

void FreqWidgetGL::showZoomCursor(QKeyEvent& event, Qt::KeyboardModifiers held)
{
    // Shift alone means no zoom, so the key is left to the parent.
    if (!(held & (Qt::ControlModifier | Qt::AltModifier))) {
        event.ignore();
        return;
    }
    // Ctrl wins when both Ctrl and Alt are held.
    setCursor(zoomCursor(held & Qt::ControlModifier ? Qt::Horizontal : Qt::Vertical,
                         held & Qt::ShiftModifier ? ZoomDirection::Out : ZoomDirection::In,
                         devicePixelRatioF()));
}
