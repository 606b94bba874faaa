#include "views/vibrato/VibratoSpeedWidget.h"

#include "analysis/MusicTables.h"
#include "app/GData.h"
#include "views/framework/ActiveChannel.h"
#include "views/vibrato/CurrentNote.h"

namespace {

constexpr int topSpeed = 12;
constexpr std::array widthScales = {50, 100, 200, 300};
constexpr int widthSteps = 10;
/// A smaller change, in Hz and in cents, is not worth a repaint.
constexpr double smallestChange = 0.05;

// The widths in pixels from which there is room for more labels.
constexpr int everyOtherSpeedWidth = 175;
constexpr int everySpeedWidth = 300;
constexpr int everyWidthWidth = 250;

/// For ticks from 0 to `top`, of which every n-th is labelled.
QStringList scaleLabels(int top, int steps, int n)
{
    QStringList labels;
    for (int tick = 0; tick <= steps; ++tick)
        labels << (tick % n == 0 ? QString::number(tick * top / steps) : QString());
    return labels;
}

QStringList speedLabels(int width)
{
    if (width >= everyOtherSpeedWidth)
        return scaleLabels(topSpeed, topSpeed, width >= everySpeedWidth ? 1 : 2);

    QStringList labels = scaleLabels(topSpeed, topSpeed, 4);
    // The blanks push the last label away from the dial's edge.
    labels.back() += "   ";
    return labels;
}

/// The smallest scale that holds a width, or else the largest.
int scaleFitting(double width)
{
    return *std::lower_bound(widthScales.begin(), widthScales.end() - 1, width);
}

std::optional<double> shareOfScale(double value, int top)
{
    return value > 0 && value <= top ? std::optional(value / top) : std::nullopt;
}

/// A fit is stored in the middle of the chunks that it spans, so the newest of a recording have none yet.
int fittedChunk(const Channel& channel)
{
    if (gdata->soundMode() == ModePlayback)
        return channel.parent->currentChunk();
    return channel.parent->chunkAtTime(gdata->view()->currentTime()) - channel.vibratoFitChunks / 2;
}

VibratoSpeedWidget::Reading activeReading()
{
    const ActiveChannel channel;
    if (!channel)
        return {};
    const int chunk = fittedChunk(*channel);
    if (!shownNoteAt(*channel, chunk))
        return {};
    const ChunkAnalysis& record = channel->chunkRecords.element(chunk);
    return {record.vibratoSpeed, 2 * centsPerSemitone * record.vibratoWidth, record.noteIndex};
}

} // namespace

VibratoSpeedWidget::VibratoSpeedWidget(QWidget* parent)
    : GlCanvas(Projection::YUp, parent)
    , widthScale_(widthScales.front())
{}

void VibratoSpeedWidget::doUpdate()
{
    const Reading reading = activeReading();
    const bool moved = std::abs(reading.speed - shown_.speed) >= smallestChange
                       || std::abs(reading.width - shown_.width) >= smallestChange;
    // A very steady vibrato may never move, and must still get a scale that its needle fits on.
    if (moved || scaleFitting(reading.width) > widthScale_)
        showReading(reading);
}

void VibratoSpeedWidget::showReading(const Reading& reading)
{
    if (reading.speed == 0 && reading.width == 0) {
        shown_ = {};
    } else {
        adaptWidthScale(reading);
        shown_ = reading;
    }
    speedDial_.setReading(shareOfScale(reading.speed, topSpeed));
    widthDial_.setReading(shareOfScale(reading.width, widthScale_));
    update();
}

void VibratoSpeedWidget::adaptWidthScale(const Reading& reading)
{
    // A new note starts on the smallest scale that holds it: while paused no later reading would grow it.
    const bool sameNote = reading.noteIndex == shown_.noteIndex;
    const int scale =
        sameNote ? std::max(widthScale_, scaleFitting(reading.width)) : scaleFitting(reading.width);
    if (std::exchange(widthScale_, scale) != scale)
        layOutWidthDial();
}

void VibratoSpeedWidget::layOutWidthDial()
{
    if (size().isEmpty())
        return;
    // Wide scales have longer labels, which need more room than the width alone promises.
    const DialGeometry geometry(size(), height() / 2.0);
    QStringList labels = scaleLabels(widthScale_, widthSteps, 1);
    if (width() < everyWidthWidth || !Dial::labelsStandApart(geometry, labels))
        labels = scaleLabels(widthScale_, widthSteps, 2);
    widthDial_.setFace(geometry, labels);
}

void VibratoSpeedWidget::resizeGL(int /*width*/, int /*height*/)
{
    speedDial_.setFace(DialGeometry(size(), height()), speedLabels(width()));
    layOutWidthDial();
    showReading(activeReading());
}

void VibratoSpeedWidget::drawFrame()
{
    speedDial_.draw(*this, &widthDial_);
    widthDial_.draw(*this);
}
