/*
 * Paints the pitch canvas in layers: shading, reference lines and time grid, then the contours of
 * the visible channels, and last the analysis window and the time line. While sound runs, the View
 * may first be moved to keep the pitch in the middle. Resizing passes the new pixel size to the
 * View, from which the mappings between pitch, time and pixels follow.
 */
#include "views/pitch/FreqWidgetGL.h"

#include "app/GData.h"
#include "views/framework/Colours.h"
#include "views/framework/Contour.h"
#include "views/framework/NoteLabel.h"
#include "views/framework/VertexBatch.h"
#include "views/pitch/AutoFollow.h"
#include "views/pitch/PitchLines.h"
#include "views/pitch/PitchShading.h"

#include <QResizeEvent>

#include <bit>

namespace {

struct LineStyle
{
    PitchLine::Kind kind;
    QColor colour;
    quint16 dashes;
};

constexpr int analysisWindowAlpha = 50;

} // namespace

FreqWidgetGL::FreqWidgetGL(QWidget* parent)
    : TimeCanvas(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    // A provisional height; resizeEvent reports the real one.
    gdata->view()->setHeightPixels(height());
}

void FreqWidgetGL::resizeEvent(QResizeEvent* event)
{
    // The View comes first, because the base class paints at once.
    if (event->size() != event->oldSize()) {
        View& view = *gdata->view();
        // Taken before the width changes, so that the time line keeps its relative place. An
        // offset of 2 in a width of 8 is a share of 0.25, and a new width of 12 makes the offset
        // 3.
        const double timeLineShare = view.viewOffset() / view.viewWidth();
        view.setHeightPixels(height());
        view.setWidthPixels(width());
        view.setViewOffset(timeLineShare * view.viewWidth());
    }
    TimeCanvas::resizeEvent(event);
}

// Used for contours and shading alike, so that the two coincide, while the reference lines keep
// the plain mapping. With a pitch offset of 2, a pitch of 60 is drawn at the line for 58.
CanvasMapping FreqWidgetGL::contourMapping() const
{
    CanvasMapping shifted = mapping();
    shifted.viewBottom += gdata->pitchOffset();
    return shifted;
}

void FreqWidgetGL::drawFrame()
{
    const View& view = *gdata->view();
    Channel* active = gdata->activeChannel();

    // Has to come before the layers, which take their mapping from the View as they are drawn.
    if (active && view.autoFollow() && gdata->soundState() == RunActive)
        followChannelVertically(*active);
    if (active && view.backgroundShading())
        drawPitchShading(*active);
    drawReferenceLines();
    drawTimeGrid();
    for (Channel* channel : gdata->channels()) {
        if (channel->isVisible)
            drawPitchContour(*channel);
    }
    if (active)
        drawAnalysisWindow(*active);
    drawTimeLine();
}

void FreqWidgetGL::followChannelVertically(Channel& channel) const
{
    View& view = *gdata->view();
    // For a pitch of 60 and a view height of 24 the bottom becomes 48, so 48 ... 72 is shown.
    // Without a pitch the view stays where it is.
    if (const std::optional<float> pitch = pitchToFollow(channel, mapping(), view.currentTime()))
        view.setViewBottomQuietly(*pitch - view.viewHeight() / 2);
}

void FreqWidgetGL::drawPitchShading(Channel& channel) const
{
    PitchShading(channel, contourMapping()).draw();
}

void FreqWidgetGL::drawReferenceLines()
{
    // Each bit of a pattern is one step along the line: 0xFFFF is solid, 0xFFFC has 14 steps on
    // and 2 off, 0xFCFC has 6 on and 2 off, twice.
    const std::array styles = {LineStyle{PitchLine::Kind::Root, QColor(0, 0, 0, 128), 0xFFFF},
                               LineStyle{PitchLine::Kind::ScaleNote, withAlpha(gridColour, 196), 0xFFFC},
                               LineStyle{PitchLine::Kind::Accidental, withAlpha(gridColour, 128), 0xFCFC}};
    const std::vector<PitchLine> lines =
        pitchLines(mapping(), gdata->currentMusicKey(), gdata->musicKeyType(), gdata->temperedType());
    const QFontMetrics metrics = fontMetrics();
    const int left = noteLabelColumnWidth(metrics);
    // The dashes scroll along with the contour.
    const int dashPhase = roundToInt(gdata->view()->currentTime() / gdata->view()->zoomX());

    glEnable(GL_LINE_STIPPLE);
    for (const LineStyle& style : styles) {
        VertexBatch batch(GL_LINES, style.colour);
        for (const PitchLine& line : lines) {
            if (line.kind == style.kind)
                batch.addLine(QPoint(left, line.y), QPoint(width(), line.y));
        }
        // One bit for each pixel that time advances. The rotation wraps after 16 bits, so a phase
        // of 17 looks like a phase of 1.
        setLineStipple(std::rotr(style.dashes, dashPhase));
        batch.draw();
    }
    glDisable(GL_LINE_STIPPLE);

    for (const PitchLine& line : lines) {
        // Labels up to one text height outside the canvas are still drawn, so that they slide in
        // and out at the edges instead of popping up.
        if (line.y > -metrics.height() && line.y < height() + metrics.height())
            drawText(noteLabelBaseline(metrics, line.y), noteLabel(roundToInt(line.pitch)), font());
    }
}

void FreqWidgetGL::drawPitchContour(Channel& channel) const
{
    const CanvasMapping map = contourMapping();
    const Contour contour = traceContour(channel, map, ContourNormal);

    VertexBatch segments(GL_LINES);
    VertexBatch dots(GL_QUADS);
    QPoint previous;
    for (const ContourPoint& point : contour.points) {
        segments.setColour(point.colour);
        dots.setColour(point.colour);
        // The first point must not be marked as joined, because there is no previous position yet.
        if (point.joined)
            segments.addLine(previous, point.position);
        if (contour.dotSize > 0)
            dots.addRect(contour.dotAt(point.position));
        previous = point.position;
    }

    VertexBatch columns(GL_LINES);
    // The row of pitch 0, usually far below the canvas. If it is 1400 and a pixel covers 0.05
    // semitones, a pitch of 60 lies 1200 rows higher, in row 200.
    const double yOfZero = map.height + map.bottomOffset();
    for (const ContourColumn& column : contour.columns) {
        columns.setColour(column.colour);
        columns.add(column.x, yOfZero - column.high / map.zoomY - curveWidth / 2);
        columns.add(column.x, yOfZero - column.low / map.zoomY + curveWidth / 2);
    }

    drawSmoothLines(segments, curveWidth);
    drawSmoothLines(columns, 1);
    dots.draw();
}

void FreqWidgetGL::drawAnalysisWindow(const Channel& channel) const
{
    const CanvasMapping map = mapping();
    const double now = gdata->view()->currentTime();
    // The window is centred on the current time: at time 2, a duration of 0.1 covers 1.95 ...
    // 2.05.
    const double halfWindow = channel.parent->windowDuration() / 2;

    VertexBatch band(GL_QUADS, withAlpha(palette().color(QPalette::WindowText), analysisWindowAlpha));
    band.addRect({QPointF(roundToInt(map.xOfTime(now - halfWindow)), 0),
                  QPointF(roundToInt(map.xOfTime(now + halfWindow)), height())});
    band.draw();
}
