/*
 * Draws a dial as a white sector with ticks, then its texts, then the needle on top. setFace
 * supplies the geometry and one label for each tick, and invalidates the stored face; until it has
 * been called, draw does nothing. The texts stay outside the stored face because they also depend
 * on the dial in front, which can change without a call of setFace. Tick positions are derived
 * from the number of labels throughout, so empty labels still take up a place.
 */
#include "views/framework/Dial.h"

#include "views/framework/GlCanvas.h"
#include "views/framework/VertexBatch.h"

#include <QFontMetrics>

namespace {

// Distances from the rim, as shares of the radius.
constexpr double minorTickInset = 0.03;
constexpr double majorTickInset = 0.05;
constexpr double labelInset = 0.08;
constexpr double unitInset = 0.3;

constexpr double innerArcScale = 0.5;
constexpr float faceLineWidth = 1.5;
constexpr int labelPointSize = 9;
/// From a label's place on the dial down to its baseline, in pixels.
constexpr int labelDrop = 8;
/// The least room between two neighbouring labels, in pixels.
constexpr int labelGap = 4;
constexpr QColor needleOutline(127, 0, 0);

/// A text, and the middle of its baseline.
struct DialLabel
{
    QString text;
    QPointF position;
};

QFont labelFont()
{
    QFont font;
    font.setPointSize(labelPointSize);
    return font;
}

/// The middle of the baseline of a tick's label.
QPointF labelPosition(const DialGeometry& geometry, int tick, int tickCount)
{
    return geometry.pointAt(tick, tickCount, labelInset) - QPointF(0, labelDrop);
}

} // namespace

Dial::Dial(QString unit)
    : unit_(std::move(unit))
{}

void Dial::setFace(const DialGeometry& geometry, const QStringList& labels)
{
    geometry_ = geometry;
    labels_ = labels;
    face_.invalidate();
}

// Measures with the font and positions that drawTexts uses, so the answer holds for what is drawn.
// It relies on the ticks running from left to right.
bool Dial::labelsStandApart(const DialGeometry& geometry, const QStringList& labels)
{
    const QFontMetrics metrics(labelFont());
    std::optional<double> previousRight;
    for (int tick = 0; tick < labels.size(); ++tick) {
        if (labels[tick].isEmpty())
            continue;
        // A label 20 pixels wide with its middle at 50 ends at 60, so an equally wide neighbour
        // needs its middle at 74 or beyond.
        const double halfWidth = metrics.horizontalAdvance(labels[tick]) / 2.0;
        const double middle = labelPosition(geometry, tick, labels.size()).x();
        if (previousRight && middle - halfWidth < *previousRight + labelGap)
            return false;
        previousRight = middle + halfWidth;
    }
    return true;
}

void Dial::draw(GlCanvas& canvas, const Dial* inFront)
{
    if (!geometry_)
        return;
    const DialGeometry& geometry = *geometry_;

    glEnable(GL_LINE_SMOOTH);
    canvas.setLineWidth(faceLineWidth);
    face_.draw([&] { drawFace(geometry); });
    drawTexts(canvas, geometry, inFront);
    // The needle's outline is thinner than the lines of the face.
    canvas.setLineWidth(1);
    if (reading_)
        drawNeedle(geometry, *reading_);
}

void Dial::drawFace(const DialGeometry& geometry) const
{
    QPolygonF outline = geometry.arc(1);
    // The centre comes first as the hub of the triangle fan. In the line loop the same point
    // yields the two straight sides of the sector.
    outline.prepend(geometry.centre());
    drawVertices(GL_TRIANGLE_FAN, Qt::white, outline);
    drawVertices(GL_LINE_LOOP, Qt::black, outline);
    drawVertices(GL_LINE_STRIP, Qt::black, geometry.arc(innerArcScale));

    VertexBatch ticks(GL_LINES);
    for (int tick = 0; tick < labels_.size(); ++tick) {
        // An empty label marks a minor tick, which is shorter.
        const double inset = labels_[tick].isEmpty() ? minorTickInset : majorTickInset;
        ticks.addLine(geometry.pointAt(tick, labels_.size()), geometry.pointAt(tick, labels_.size(), inset));
    }
    ticks.draw();
}

void Dial::drawTexts(GlCanvas& canvas, const DialGeometry& geometry, const Dial* inFront) const
{
    // With a radius of 100 the unit stands 70 pixels from the centre.
    std::vector<DialLabel> texts{
        {unit_, geometry.centre() + QPointF(0, (1 - unitInset) * geometry.radius())}};
    for (int tick = 0; tick < labels_.size(); ++tick)
        texts.push_back({labels_[tick], labelPosition(geometry, tick, labels_.size())});

    const QFont font = labelFont();
    const QFontMetrics metrics(font);
    for (const auto& [text, position] : texts) {
        // The test looks at the middle of the baseline alone, not at the extent of the text. A
        // dial in front that has no face yet hides nothing.
        const bool hidden = inFront && inFront->geometry_ && inFront->geometry_->encloses(position);
        if (!hidden && !text.isEmpty())
            canvas.drawText(position - QPointF(metrics.horizontalAdvance(text) / 2.0, 0), text, font);
    }
}

void Dial::drawNeedle(const DialGeometry& geometry, double reading) const
{
    // The reading is a share of the scale, turned into a tick position that may be fractional:
    // with 5 labels, 0.25 points at tick 1 and 0.5 at tick 2, counted from 0.
    const QPolygonF needle = geometry.needle(reading * (labels_.size() - 1), labels_.size());
    drawVertices(GL_TRIANGLES, Qt::red, needle);
    drawVertices(GL_LINE_LOOP, needleOutline, needle);
}
