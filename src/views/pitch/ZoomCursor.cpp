/*
 * Draws the cursor's picture at run time for the given screen. The painter's origin is moved to
 * the middle of the picture, and the helpers use coordinates round that point. They paint over one
 * another, so the glass has to come before the arrow and the sign.
 */
#include "views/pitch/ZoomCursor.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int cursorSide = 32;

// The shapes lie round the hot spot, which is the middle of the lens.

void drawGlass(QPainter& painter)
{
    constexpr double radius = 9.5;
    QPainterPath glass;
    glass.addEllipse(QPointF(), radius, radius);
    const QLineF handle(7.5, 7.5, 13, 13);

    // A white rim keeps the cursor visible over any contour.
    for (const auto& [colour, rim] : {std::pair{Qt::white, 2.0}, std::pair{Qt::black, 0.0}}) {
        // The white pass is 2 units wider than the black one painted over it, which leaves 1 unit
        // of white on either side of each line.
        painter.strokePath(glass, QPen(colour, 1.5 + rim));
        painter.setPen(QPen(colour, 3 + rim, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(handle);
    }
    painter.fillPath(glass, QColor(255, 255, 255, 110));
}

void drawDoubleArrow(QPainter& painter, Qt::Orientation axis)
{
    QPainterPath arrow;
    arrow.addPolygon(
        QPolygonF({{-8, 0}, {-3, -4}, {-3, -1}, {3, -1}, {3, -4}, {8, 0}, {3, 4}, {3, 1}, {-3, 1}, {-3, 4}}));
    painter.fillPath(QTransform().rotate(axis == Qt::Vertical ? 90 : 0).map(arrow), Qt::black);
}

void drawMinus(QPainter& painter)
{
    constexpr QRect sign(6, -14, 9, 3);
    painter.fillRect(sign.adjusted(-1, -1, 1, 1), Qt::white);
    painter.fillRect(sign, Qt::red);
}

} // namespace

QCursor zoomCursor(Qt::Orientation axis, ZoomDirection direction, double pixelRatio)
{
    // A pixel ratio of 2 gives 64 by 64 real pixels, while the drawing code goes on counting in 32
    // by 32 units.
    QPixmap picture(QSize(cursorSide, cursorSide) * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(cursorSide / 2.0, cursorSide / 2.0);
    drawGlass(painter);
    drawDoubleArrow(painter, axis);
    if (direction == ZoomDirection::Out)
        drawMinus(painter);
    painter.end();
    // Without an explicit hot spot QCursor takes the middle of the pixmap, which is where the lens
    // is centred.
    return QCursor(picture);
}
