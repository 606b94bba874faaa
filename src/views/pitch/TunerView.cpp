/*
 * Shows the active channel's pitch on a dial, with a row of lamps that spell the note. Each
 * onChunkUpdate from gdata runs doUpdate, which hands the dial the pitch that activePitch works
 * out for the slider's value. When the note changes, the dial answers with ledSet, and setLed
 * passes that on to the lamp of the same index. The lamps in leds_ must therefore stay in the
 * order in which the dial counts them.
 */
#include "views/pitch/TunerView.h"

#include "app/GData.h"
#include "views/framework/ActiveChannel.h"
#include "views/framework/LEDIndicator.h"
#include "views/pitch/VibratoTunerWidget.h"

#include <QGridLayout>
#include <qwt_slider.h>

#include <algorithm>

namespace {

constexpr double longestSmoothingSeconds = 2;
constexpr int margin = 2;
constexpr int dialStretch = 4;
/// One for each lamp, and an empty one that sets the sharp sign apart.
constexpr int columnCount = 9;

enum Row { DialRow, SliderRow, LampRow };

QwtSlider* makeSmoothingSlider()
{
    auto* slider = new QwtSlider(Qt::Horizontal);
    slider->setScalePosition(QwtSlider::LeadingScale);
    slider->setTrough(true);
    slider->setGroove(false);
    slider->setScale(0, longestSmoothingSeconds);
    slider->setPageSteps(1);
    slider->setValue(0);
    // As the view's only control it would get the focus, and swallow the keys that move in time.
    slider->setFocusPolicy(Qt::NoFocus);
    slider->setToolTip("Increase slider to smooth the pitch over a longer time period");
    return slider;
}

/// The pitch of the current chunk, or the mean over the seconds up to the current time; 0 for none.
double activePitch(double smoothingSeconds)
{
    const ActiveChannel channel;
    if (!channel)
        return 0;

    const AnalysedSound& sound = *channel->parent;
    if (smoothingSeconds == 0) {
        // The index is held to the channel's last chunk, and a missing record reads as 0, which
        // the dial shows as no note.
        const ChunkAnalysis* record =
            channel->chunkData(std::min(sound.currentChunk(), channel->chunkCount() - 1));
        return record ? record->pitch : 0;
    }

    const double now = gdata->view()->currentTime();
    // One past the current chunk, so that this chunk counts in the mean, but never more than the
    // channel has.
    const int end = std::min(sound.chunkAtTime(now) + 1, channel->chunkCount());
    return std::max(channel->weightedAveragePitch(sound.chunkAtTime(now - smoothingSeconds), end), 0.0F);
}

} // namespace

TunerView::TunerView(int viewID, QWidget* parent)
    : ViewWidget(viewID, parent)
    , tunerWidget_(new VibratoTunerWidget)
    , slider_(makeSmoothingSlider())
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    // Lets the view shrink below the size that its children would otherwise impose.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(tunerWidget_, DialRow, 0, 1, columnCount);
    layout->addWidget(slider_, SliderRow, 0, 1, columnCount);
    layout->setRowStretch(DialRow, dialStretch);
    layout->setRowStretch(SliderRow, 1);

    for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "#"}) {
        const int lamp = static_cast<int>(leds_.size());
        leds_.push_back(new LEDIndicator(name, Qt::red, Qt::darkRed));
        // Lamps 0 to 6 take the columns of their own index. The sharp sign, lamp 7, goes to column
        // 8 and leaves column 7 blank.
        layout->addWidget(leds_.back(), LampRow, lamp == VibratoTunerWidget::sharpLamp ? lamp + 1 : lamp);
    }

    connect(gdata, &GData::onChunkUpdate, this, &TunerView::doUpdate);
    connect(tunerWidget_, &VibratoTunerWidget::ledSet, this, &TunerView::setLed);
}

void TunerView::doUpdate()
{
    tunerWidget_->doUpdate(activePitch(slider_->value()));
}

void TunerView::setLed(int index, bool value)
{
    leds_.at(index)->setActive(value);
}
