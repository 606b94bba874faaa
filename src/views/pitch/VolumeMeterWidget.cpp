/*
 * Paints two segmented bars of peak level with a decibel scale between them, again at each
 * onFastUpdate. The layout is worked out in paintEvent from the font and the widget's size, and
 * peakLevelDb supplies one level for each bar. Only the font is kept between paints, so a new size
 * or another sound needs no extra bookkeeping.
 */
#include "views/pitch/VolumeMeterWidget.h"

#include "app/GData.h"
#include "app/View.h"

#include <array>

namespace {

constexpr int rangeDb = 60;
constexpr int segmentWidth = 5;
constexpr int segmentSpacing = 10;
constexpr int margin = 2;
constexpr int labelPointSize = 9;

// The shares of the width from which a lit segment warns of a high level.
constexpr double orangeFrom = 0.5;
constexpr double redFrom = 0.85;

/// The number of labelled intervals, for every `pixelsPerEntry` of the meter's width.
constexpr std::array labelNumbers = {1, 1, 2, 3, 3, 3, 6};
constexpr int pixelsPerEntry = 20;

/// The level for the upper (0) or the lower (1) bar; silence where there is no record.
double peakLevelDb(int bar)
{
    const Channel* active = gdata->activeChannel();
    if (!active)
        return floorDb;

    // With two or more channels the bars show channels 0 and 1, whichever of them is active.
    const Channel& channel = active->parent->channelCount() > 1 ? active->parent->channel(bar) : *active;
    const ChannelLock lock(channel);
    const ChunkAnalysis* record = channel.currentChunkData();
    return record ? record->levels[AmpMax] : floorDb;
}

QColor litColour(double shareOfWidth)
{
    // In a widget 256 pixels wide, lit segments turn orange from x = 128 and red from x = 218.
    if (shareOfWidth < orangeFrom)
        return Qt::blue;
    return shareOfWidth < redFrom ? QColor(255, 120, 60) : QColor(Qt::red);
}

} // namespace

VolumeMeterWidget::VolumeMeterWidget(QWidget* parent)
    : DrawWidget(parent)
{
    setFontSize(labelPointSize);
    connect(gdata->view(), &View::onFastUpdate, this, qOverload<>(&QWidget::update));
}

void VolumeMeterWidget::setFontSize(int size)
{
    font_ = QFont("AnyStyle", size);
}

void VolumeMeterWidget::paintEvent(QPaintEvent* /*event*/)
{
    beginDrawing(false);
    fillBackground(palette().color(QPalette::Window));
    painter.setFont(font_);

    const QFontMetrics metrics = painter.fontMetrics();
    // The first label is drawn from x = 0, so a bar that starts at half its width begins under the
    // label's middle.
    const int left = metrics.horizontalAdvance("-60") / 2;
    const int meterWidth = width() - left - metrics.horizontalAdvance("0dB") / 2;
    // At a height of 30 with a 9 point font this is 9: the upper bar fills rows 2 to 7, the labels
    // stand on row 20 and the lower bar fills rows 22 to 27.
    const int half = (height() - font_.pointSize() - margin) / 2;
    // This width makes the bar's right() equal to meterWidth, which drawBar relies on to agree
    // with the scale.
    const QSize barSize(meterWidth - left + 1, std::max(0, half - 1 - margin));

    drawScale(meterWidth, height() - 1 - half);
    drawBar({QPoint(left, margin), barSize}, peakLevelDb(0));
    drawBar({QPoint(left, height() + 1 - half), barSize}, peakLevelDb(1));
    endDrawing();
}

void VolumeMeterWidget::drawScale(int meterWidth, int baseline)
{
    // A meter width of 100 picks entry 5, three intervals, and so the labels -60, -40 and -20
    // before 0dB. Each entry has to divide rangeDb, or the integer division would print rounded
    // levels.
    const int intervals = labelNumbers[bounded<int>(meterWidth / pixelsPerEntry, 0, labelNumbers.size() - 1)];
    const int step = roundToInt(static_cast<double>(meterWidth) / intervals);

    painter.setPen(Qt::black);
    for (int i = 0; i < intervals; ++i)
        painter.drawText(i * step, baseline, QString::number(i * rangeDb / intervals - rangeDb));
    // Moved left where it would otherwise run over the edge.
    const int lastX =
        std::min(intervals * step - margin, width() - painter.fontMetrics().horizontalAdvance("0dB"));
    painter.drawText(lastX, baseline, "0dB");
}

void VolumeMeterWidget::drawBar(const QRect& bar, double levelDb)
{
    constexpr QColor unlit(198, 198, 198);
    // Measured from x = 0 as the labels are, not from the bar's left. With right() at 240, a level
    // of -15 lights the segments that start before 180, and one of -60 or less lights none.
    const int lit = roundToInt(bar.right() * (1 + levelDb / rangeDb));
    for (int x = bar.left(); x <= bar.right(); x += segmentSpacing) {
        painter.fillRect(x, bar.top(), segmentWidth, bar.height(),
                         x < lit ? litColour(static_cast<double>(x) / width()) : unlit);
    }
}
