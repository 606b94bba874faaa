/*
 * Draws the current chunk's harmonics as spokes whose angle is the place within an octave and
 * whose length is the level. A repaint moves the origin to the middle of the canvas, then draws
 * the threshold circle, the dB rings and the spokes, so that the spokes lie on top. PolarScale
 * turns levels into radii for all three, and layOutSpokes does the geometry without a painter.
 */
#include "views/harmonic/HCircleWidget.h"

#include "app/GData.h"

#include <limits>

namespace {

constexpr int ringStepDb = 10;
constexpr int ringPointSize = 6;
constexpr int spokePointSize = 8;
constexpr int boldPenWidth = 2;
constexpr int tipRadius = 3;
/// From a tip or from the threshold circle to its text.
constexpr QPoint labelOffset(5, 0);

QPoint polarPoint(double angle, double radius)
{
    // Screen rows grow downwards, hence the minus: angle 0 gives (0, -radius), straight up, and a
    // quarter turn gives (radius, 0), to the right.
    return {roundToInt(std::sin(angle) * radius), roundToInt(-std::cos(angle) * radius)};
}

} // namespace

std::vector<Spoke> layOutSpokes(const ChunkHarmonics& chunk, const PolarScale& scale, double threshold)
{
    // A spoke must not begin below the level at the centre, where the radius would be negative and
    // point the other way.
    const double innerLevel = std::max(threshold, scale.lowestValue);
    double octaveStart = chunk.fundamentalFreq;
    int number = 0;

    std::vector<Spoke> spokes;
    for (const Harmonic& harmonic : chunk.harmonics) {
        ++number;
        // Runs for quiet harmonics too, since later ones depend on the octave reached. With a
        // fundamental of 100 Hz, a third harmonic at 300 Hz moves the start to 200 and gets half a
        // turn, pointing down. One at exactly twice the start gets a full turn, which points up
        // just as zero does.
        if (harmonic.frequency > 2 * octaveStart)
            octaveStart *= 2;
        if (harmonic.levelDb > innerLevel) {
            const double angle = (harmonic.frequency / octaveStart - 1) * twoPi;
            spokes.push_back({number,
                              {polarPoint(angle, scale.radius(innerLevel)),
                               polarPoint(angle, scale.radius(harmonic.levelDb))}});
        }
    }
    return spokes;
}

HCircleWidget::HCircleWidget(QWidget* parent)
    : DrawWidget(parent)
{
    connect(gdata->view(), &View::onFastUpdate, this, qOverload<>(&QWidget::update));
}

void HCircleWidget::paintEvent(QPaintEvent* /*event*/)
{
    beginDrawing();
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing helpers take the origin as the centre, so this must come before them.
    painter.translate(QPoint(width() / 2, height() / 2));
    setPointSize(ringPointSize);
    drawThreshold();
    drawRings();
    setPointSize(spokePointSize);
    drawSpokes();
    endDrawing();
}

void HCircleWidget::drawThreshold()
{
    // At or below the lowest level the circle would have no radius, or a negative one.
    if (threshold_ <= lowestValue_)
        return;

    constexpr double strength = 0.3;
    const int radius = roundToInt(scale().radius(threshold_));
    painter.setPen(QPen(blendColors(gdata->backgroundColor(), Qt::darkGray, strength), boldPenWidth));
    painter.drawEllipse(QPoint(), radius, radius);
    painter.drawText(QPoint(-radius, 0) + labelOffset, "Threshold");
}

void HCircleWidget::drawRings()
{
    painter.setPen(Qt::darkGray);
    // Rings go from the outside inwards, and the largest int lets the first label through.
    int lastLabelX = std::numeric_limits<int>::max();
    // With the lowest level at -110, the rings run from 0 to -100. At 0 or above there are none.
    for (int level = 0; level > lowestValue_; level -= ringStepDb) {
        const int radius = roundToInt(scale().radius(level));
        painter.drawEllipse(QPoint(), radius, radius);

        // Where the rings are too close for a label each, those that would overlap or run into the next are
        // left out.
        const QString label = QString::number(level, 'f', 1);
        const QFontMetrics metrics = painter.fontMetrics();
        // The label, with a space after it, must end before the last one drawn. If that stood at
        // 100 and the text and space take 23 pixels, the ring needs a radius of 77 or less.
        if (radius + metrics.horizontalAdvance(label) + metrics.horizontalAdvance(' ') <= lastLabelX) {
            painter.drawText(radius, 0, label);
            lastLabelX = radius;
        }
    }
}

void HCircleWidget::drawSpokes()
{
    const HarmonicHistory current = copyHarmonicHistory(0, 1);
    // front() below needs at least one chunk.
    if (current.empty())
        return;

    painter.setPen(QPen(Qt::black, boldPenWidth));
    for (const Spoke& spoke : layOutSpokes(current.front(), scale(), threshold_)) {
        painter.drawLine(spoke.line);
        painter.drawEllipse(spoke.line.p2(), tipRadius, tipRadius);
        painter.drawText(spoke.line.p2() + labelOffset, QString::number(spoke.number));
    }
}

void HCircleWidget::setPointSize(int size)
{
    QFont font = painter.font();
    font.setPointSize(size);
    painter.setFont(font);
}
