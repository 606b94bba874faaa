/*
 * Paints a pitch contour and the grid of semitone lines behind it on a paint device. Both entry
 * points build their CanvasMapping in the same way from the left time, the bottom pitch and the
 * zooms, so equal arguments make the curve and the lines agree on where a pitch lies. The contour
 * is traced into points and columns, which are then painted in that order. The grid is walked
 * upwards from the bottom of the view until a line would leave the top.
 */
#include "analysis/MusicTables.h"
#include "views/framework/DrawWidget.h"
#include "views/framework/NoteLabel.h"

#include <cstdio>

namespace {

/// The dashes of the reference lines move with the current time and repeat after this many pixels.
constexpr int dashPeriod = 32;

// The pixels for each semitone above which there is room for more reference lines.
constexpr double roomForSemitones = 10;
constexpr double roomForTritones = 5;

void drawPoints(QPainter& painter, const Contour& contour)
{
    painter.setBrush(Qt::NoBrush);
    QPoint previous;
    for (const ContourPoint& point : contour.points) {
        painter.setPen(QPen(point.colour, DrawWidget::lineWidth()));
        // A joined point continues the line from the one before it. Before the first point
        // `previous` is (0, 0), so that point should not be joined.
        if (point.joined)
            painter.drawLine(previous, point.position);
        else
            painter.drawPoint(point.position);
        if (contour.dotSize > 0)
            painter.drawRect(contour.dotAt(point.position));
        previous = point.position;
    }
}

void drawColumns(QPainter& painter, const Contour& contour, const CanvasMapping& mapping)
{
    for (const ContourColumn& column : contour.columns) {
        // At a line width of 3 the halves are 2 above and 1 below. A column with both pitches in
        // row 50 fills rows 49 to 52, as a QRect made from two corners includes both.
        const int top = mapping.rowOfPitch(column.high) + 1 - DrawWidget::lineTopHalfWidth();
        const int bottom = mapping.rowOfPitch(column.low) + 1 + DrawWidget::lineBottomHalfWidth();
        painter.fillRect(QRect(QPoint(column.x, top), QPoint(column.x, bottom)), column.colour);
    }
}

/// Every semitone, tritone or octave, whichever leaves the lines far enough apart.
int semitonesBetweenLines(double zoomY)
{
    // The zoom is in semitones for each pixel: 0.08 gives 12.5 pixels and a line for every
    // semitone, 0.125 gives 8 and one for every tritone, 0.25 gives 4 and one for every octave.
    const double pixelsPerSemitone = 1 / zoomY;
    if (pixelsPerSemitone > roomForSemitones)
        return 1;
    return pixelsPerSemitone > roomForTritones ? semitonesPerOctave / 2 : semitonesPerOctave;
}

QPen referencePen(int note, ContourViewType viewType)
{
    // Tested before the view type, so these lines are solid black both in print and on screen.
    if (pitchClass(note) == 0)
        return QPen(Qt::black, 1);
    if (viewType == ContourPrint)
        return QPen(isBlackKey(note) ? QColor(196, 196, 196) : QColor(128, 128, 128), 1);
    return isBlackKey(note) ? QPen(QColor(136, 161, 180), 1, Qt::DotLine)
                            : QPen(QColor(144, 156, 170), 1, Qt::DashDotDotLine);
}

} // namespace

void DrawWidget::drawPitchContour(QPaintDevice& device, Channel* channel, QPainter& painter, double leftTime,
                                  double /*currentTime*/, double zoomX, double viewBottom, double zoomY,
                                  ContourViewType viewType)
{
    const CanvasMapping mapping{leftTime, zoomX, viewBottom, zoomY, device.width(), device.height()};
    std::printf("viewBottomOffset=%d, %f, %f\n", mapping.bottomOffset(), viewBottom, zoomY);

    // The channel is dereferenced here, so it must not be null.
    const Contour contour = traceContour(*channel, mapping, viewType);
    drawPoints(painter, contour);
    drawColumns(painter, contour, mapping);
}

void DrawWidget::drawReferenceLines(QPaintDevice& device, QPainter& painter, double leftTime,
                                    double currentTime, double zoomX, double viewBottom, double zoomY,
                                    ContourViewType viewType)
{
    const CanvasMapping mapping{leftTime, zoomX, viewBottom, zoomY, device.width(), device.height()};
    const QFontMetrics metrics = painter.fontMetrics();
    const int nameWidth = noteLabelColumnWidth(metrics);
    // Time divided by zoom is a distance in pixels. At 2 s and 0.02 s for each pixel that is 100,
    // which leaves a phase of 4, and the dashes start 4 pixels further left.
    const int phase = roundToInt(currentTime / zoomX) % dashPeriod;
    const int step = semitonesBetweenLines(zoomY);
    // The first multiple of the step strictly above the bottom: with a step of 12, both 50.5 and
    // 48 give 60. Keeping to multiples holds the lines on the same notes while the view scrolls.
    const int firstNote = floorToInt(std::floor(viewBottom / step) * step) + step;

    // No zoom is worth more lines than there are rows.
    for (int line = 0; line < mapping.height; ++line) {
        const int note = firstNote + line * step;
        const double y = mapping.yOfPitch(note);
        // Written as a negation so that a NaN ends the loop too.
        if (!(y > 0))
            break;

        const int row = roundToInt(y);
        if (!isBlackKey(note)) {
            painter.setPen(Qt::black);
            painter.drawText(noteLabelBaseline(metrics, row), noteLabel(note));
        }
        painter.setPen(referencePen(note, viewType));
        // The clip keeps the shifted start of the line out of the name column. It is widened again
        // afterwards, or the next name would be cut away.
        painter.setClipRect(nameWidth, 0, mapping.width - nameWidth, mapping.height);
        painter.drawLine(nameWidth - phase, row, mapping.width - 1, row);
        painter.setClipRect(0, 0, mapping.width, mapping.height);
    }
}
