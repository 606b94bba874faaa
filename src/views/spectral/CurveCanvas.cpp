/*
 * Paints a curve that a subclass has worked out. The subclass fills a Plot and the points while
 * the channel is locked; then the background, caption, centre line, curve and marks go down in
 * that order, so marks lie on top. The points are a member that is used again by every paint.
 */
#include "views/spectral/CurveCanvas.h"

#include "app/GData.h"
#include "views/framework/ActiveChannel.h"

namespace {

constexpr int dotRadius = 2;
constexpr double guideDarkness = 0.3;

} // namespace

void CurveCanvas::paintEvent(QPaintEvent* /*event*/)
{
    curvePoints_.clear();
    // The lock is held by a temporary and ends with this statement, so a Plot must carry values
    // and nothing that points into the channel.
    const Plot shown = plot(ActiveChannel().get(), curvePoints_);

    beginDrawing(false);
    drawBackground(shown.stripes);
    painter.setPen(Qt::black);
    painter.drawText(shown.captionBaseline, shown.caption);
    if (shown.centreLine)
        drawMark(*shown.centreLine);
    painter.setPen(QPen(shown.curveColour, 0));
    painter.drawPolyline(curvePoints_);
    for (const Mark& mark : shown.marks)
        drawMark(mark);
    endDrawing();
}

CurveCanvas::Mark CurveCanvas::blackLine(int row) const
{
    return {Qt::black, {0, row}, QPoint(width(), row)};
}

CurveCanvas::Mark CurveCanvas::guideLine(int row) const
{
    Mark line = blackLine(row);
    line.colour = blendColors(palette().color(QPalette::Window), Qt::black, guideDarkness);
    return line;
}

void CurveCanvas::showPeriod(Plot& plot, const Channel& channel, const ChunkAnalysis& record) const
{
    plot.stripes = stripesOfPeriod(channel, record, channel.nsdfData.size(), width());
    plot.caption = QString::asprintf("Period = %lf", periodOf(channel, record));
    plot.captionBaseline = bottomCaption();
}

void CurveCanvas::drawBackground(const std::optional<PeriodStripes>& stripes)
{
    // One branch or the other covers the old picture, so stripes that are missing or switched off
    // leave a plain background.
    if (stripes && gdata->view()->backgroundShading())
        stripes->draw(painter, size());
    else
        clearBackground();
}

void CurveCanvas::drawMark(const Mark& mark)
{
    painter.setPen(QPen(mark.colour, 0));
    // The brush fills the dots; a line takes only the pen.
    painter.setBrush(mark.colour);
    if (mark.to)
        painter.drawLine(mark.from, *mark.to);
    else
        painter.drawEllipse(mark.from, dotRadius, dotRadius);
}
