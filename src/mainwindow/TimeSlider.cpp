#include "mainwindow/TimeSlider.h"

#include "analysis/Numeric.h"
#include "app/GData.h"

namespace {

constexpr double stepSeconds = 0.0001;
constexpr int stepsPerPage = 1000;
constexpr QSize thumbSize(60, 20);
constexpr int troughBorder = 4;
constexpr int smallestWidth = 200;

} // namespace

TimeSlider::TimeSlider(QWidget* parent)
    : QwtSlider(Qt::Horizontal, parent)
{
    setScalePosition(NoScale);
    setTrough(true);
    setGroove(true);
    setHandleSize(thumbSize);
    setBorderWidth(troughBorder);
    setContentsMargins(2, 2, 2, 2);
    setMinimumWidth(smallestWidth);
    setPageSteps(stepsPerPage);
    setWhatsThis("Drag the time slider to move back and forward through the sound file");
    // The arrow keys stay with the window, which steps by whole chunks.
    setFocusPolicy(Qt::NoFocus);

    View* view = gdata->view();
    setTimeRange(gdata->leftTime(), gdata->rightTime());
    setValue(view->currentTime());

    connect(this, &TimeSlider::sliderMoved, gdata, &GData::updateActiveChunkTime);
    connect(this, &TimeSlider::sliderMoved, view, &View::doSlowUpdate);
    connect(view, &View::onSlowUpdate, this, &TimeSlider::setValue);
    connect(gdata, &GData::timeRangeChanged, this, &TimeSlider::setTimeRange);
}

void TimeSlider::setTimeRange(double left, double right)
{
    setScale(left, right);
    setTotalSteps(std::max(roundToInt((right - left) / stepSeconds), 1));
}
