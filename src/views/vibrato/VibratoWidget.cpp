/*
 * Paints the pitch of the current note with the shading and marks of its vibrato. Each frame turns
 * the note into a NoteTrace, fitted to the layout, and the draw methods put its parts on the
 * canvas. The setters change the layout and ask for a repaint. The draw methods share OpenGL
 * state, so a mode that one leaves on reaches those after it.
 */
#include "views/vibrato/VibratoWidget.h"

#include "app/GData.h"
#include "views/framework/ActiveChannel.h"
#include "views/framework/BitmapFont.h"
#include "views/framework/Colours.h"
#include "views/framework/VertexBatch.h"
#include "views/vibrato/VibratoStyle.h"

namespace {

constexpr QColor turnLineColour(131, 144, 159);
constexpr QColor semitoneLineColour(144, 156, 170);
constexpr QColor centreLineColour(0, 0, 0, 127);
constexpr quint16 semitoneStipple = 0xFCCC;
constexpr float turningPointSize = 3;
/// From the left end of a margin, at the height of a semitone line, to the corner of its label.
constexpr int labelIndent = 3;
constexpr int labelDrop = 4;

// The channel goes out of scope here while the trace is still to be drawn, so a NoteTrace must not
// point into the note.
std::optional<NoteTrace> traceOfCurrentNote(const TraceLayout& layout)
{
    const ActiveChannel channel;
    if (const NoteRecord* note = currentNote(channel.get()))
        return traceNote(*note, gdata->view()->currentTime(), layout);
    return std::nullopt;
}

} // namespace

VibratoWidget::VibratoWidget(QWidget* parent, int noteLabelOffset)
    : GlCanvas(Projection::YUp, parent)
{
    layout_.noteLabelOffset = noteLabelOffset;
}

void VibratoWidget::setZoomFactorX(double x)
{
    layout_.zoomFactorX = pixelsPerChunk(x);
    update();
}

void VibratoWidget::setZoomFactorY(double y)
{
    layout_.zoomFactorY = y;
    update();
}

void VibratoWidget::setOffsetY(int value)
{
    layout_.offsetY = value;
    update();
}

void VibratoWidget::drawFrame()
{
    // Read at each frame, so a resize needs no handling of its own.
    layout_.size = size();
    const std::optional<NoteTrace> trace = traceOfCurrentNote(layout_);
    if (!trace)
        return;

    // From back to front: the shading would lie over curves and labels if it came later.
    drawHalfPeriods(*trace);
    drawSemitoneLines(*trace);
    drawCurves(*trace);
    drawCurrentTime(*trace);
    drawTurningPoints(*trace);
    drawLabels(*trace);
}

void VibratoWidget::drawBands(std::span<const Band> bands, const QColor& colour) const
{
    VertexBatch quads(GL_QUADS, colour);
    for (const auto [left, right] : bands)
        quads.addRect(QRectF(left, 0, right - left, height()));
    quads.draw();
}

void VibratoWidget::drawHalfPeriods(const NoteTrace& trace) const
{
    drawBands(trace.fallingBands, gdata->shading1Color());
    drawBands(trace.risingBands, gdata->shading2Color());

    VertexBatch lines(GL_LINES, turnLineColour);
    for (const QPointF turn : trace.peaks + trace.troughs)
        lines.addLine(QPointF(turn.x(), 0), QPointF(turn.x(), height()));
    lines.draw();
}

void VibratoWidget::drawSemitoneLines(const NoteTrace& trace) const
{
    // The lines stop short of both margins, which hold the labels.
    const int margin = layout_.noteLabelOffset;
    VertexBatch lines(GL_LINES, semitoneLineColour);
    for (const SemitoneLine& line : trace.semitoneLines)
        lines.addLine(QPointF(margin, line.y), QPointF(width() - margin, line.y));

    setLineStipple(semitoneStipple);
    glEnable(GL_LINE_STIPPLE);
    lines.draw();
    // Left on, the pattern would also break up the curves and the line at the current time.
    glDisable(GL_LINE_STIPPLE);
}

void VibratoWidget::drawCurves(const NoteTrace& trace) const
{
    drawVertices(GL_QUADS, faintBlack, trace.envelope);
    glEnable(GL_LINE_SMOOTH);
    drawVertices(GL_LINE_STRIP, centreLineColour, trace.centreLine);
    setLineWidth(curveLineWidth);
    drawVertices(GL_LINE_STRIP, pitchColour, trace.pitch);
    // The line at the current time comes next, and is to be thin and without smoothing.
    setLineWidth(1);
    glDisable(GL_LINE_SMOOTH);
}

void VibratoWidget::drawCurrentTime(const NoteTrace& trace) const
{
    // A span over the single band lets the window share the code of the half periods. It is
    // translucent, as the pitch lies beneath it.
    drawBands({&trace.analysisWindow, 1},
              withAlpha(palette().color(QPalette::WindowText), faintBlack.alpha()));

    VertexBatch line(GL_LINES);
    line.addLine(QPointF(trace.currentTimeX, 0), QPointF(trace.currentTimeX, height()));
    line.draw();
}

void VibratoWidget::drawTurningPoints(const NoteTrace& trace) const
{
    glEnable(GL_POINT_SMOOTH);
    setPointSize(turningPointSize);
    drawVertices(GL_POINTS, Qt::yellow, trace.peaks);
    drawVertices(GL_POINTS, Qt::green, trace.troughs);
}

void VibratoWidget::drawLabels(const NoteTrace& trace) const
{
    BitmapFont& font = bitmapFont();
    font.beginGlyphText(width(), height());
    for (const SemitoneLine& line : trace.semitoneLines) {
        // In a wide font a sharp's name outgrows the margin, and would lose its octave at the right edge.
        const int rightX =
            width() - std::max(layout_.noteLabelOffset - labelIndent, font.textWidth(line.label));
        // At a width of 300 and an offset of 28, a label up to 25 pixels wide starts at 275, and
        // one of 30 at 270, so that it ends at the edge.
        for (const int x : {labelIndent, rightX})
            font.drawGlyphText(x, line.y - labelDrop, line.label);
    }
    font.endGlyphText();
}
