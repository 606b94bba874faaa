/*
 * Holds the stretch of time and pitch on show and turns changes to it into paced repaint signals.
 * Setters for time, pitch and zoom ignore not-a-number, clamp what they store and emit the derived
 * values. Each viewChanged reaches newUpdate, which hands it to a slow and a fast clock. The
 * visible range follows from pixel size and zoom, so zooming stores the new zoom first and then
 * recomputes the offset or the bottom to hold a chosen point still.
 */
#include "app/View.h"

#include "analysis/MusicTables.h"
#include "analysis/Numeric.h"
#include "app/GData.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double initialPixelsPerSecond = 40;
constexpr double initialLogZoomY = 3.2;

/// A resized canvas shows at most this many times the sounds' time range.
constexpr double widestRangeFactor = 2;

/// Auto-follow averages the pitch over this share of the view's width either side of the current time.
constexpr double followedShare = 0.125;

} // namespace

View::View(GData& data)
    : data_(data)
    , autoFollow_(data.settingValue(setting::autoFollow))
    , backgroundShading_(data.settingValue(setting::backgroundShading))
{
    // The log of 40 pixels a second gives zoomX_ = 1/40 = 0.025, so the initial 400 pixels span 10
    // seconds.
    storeLogZoomX(std::log(initialPixelsPerSecond));
    storeLogZoomY(initialLogZoomY);
    connect(&fastTimer_, &QTimer::timeout, this, &View::nextFastUpdate);
    connect(&slowTimer_, &QTimer::timeout, this, &View::nextSlowUpdate);
    connect(this, &View::viewChanged, this, &View::newUpdate);
}

double View::scrollPositionY() const
{
    return maxPitch - viewHeight() - viewBottom_;
}

void View::setAutoFollow(bool follow)
{
    autoFollow_ = follow;
    data_.setSettingValue(setting::autoFollow, follow);
}

void View::setBackgroundShading(bool shading)
{
    backgroundShading_ = shading;
    data_.setSettingValue(setting::backgroundShading, shading);
    emit onSlowUpdate(currentTime_);
}

double View::snappedTime(double x) const
{
    // Clamping comes first, so that an infinite time reaches the chunk lookup as a finite one. The
    // callers have already turned away not-a-number.
    const double time = bounded(x, -timeLimit, timeLimit);
    const SoundFile* sound = data_.activeSoundFile();
    return sound ? sound->timeOfChunk(sound->chunkAtTime(time)) : time;
}

void View::setCurrentTime(double x)
{
    if (x == currentTime_ || std::isnan(x))
        return;
    currentTime_ = snappedTime(x);
    emit currentTimeChanged(currentTime_);
    emit timeViewRangeChanged(viewLeft(), viewRight());
    emit viewChanged();
}

void View::setCurrentTimeRaw(double x)
{
    if (x != currentTime_ && !std::isnan(x))
        currentTime_ = snappedTime(x);
}

void View::changeViewX(double x)
{
    setCurrentTime(x);
    emit viewChanged();
}

void View::setViewOffset(double x)
{
    if (bounded(x, 0.0, viewWidth()) != viewOffset_ && !std::isnan(x))
        moveViewOffset(x);
}

void View::moveViewOffset(double x)
{
    viewOffset_ = bounded(x, 0.0, viewWidth());
    emit timeViewRangeChanged(viewLeft(), viewRight());
    emit viewChanged();
}

void View::centreView()
{
    setViewOffset(viewWidth() / 2);
}

bool View::storeViewBottom(double y)
{
    if (y == viewBottom_ || std::isnan(y))
        return false;
    viewBottom_ = bounded(y, -pitchLimit, pitchLimit);
    emit viewBottomChanged(scrollPositionY());
    return true;
}

void View::setViewBottom(double y)
{
    if (storeViewBottom(y))
        emit viewChanged();
}

void View::setViewBottomQuietly(double y)
{
    storeViewBottom(y);
}

void View::changeViewY(double y)
{
    // This is scrollPositionY() solved for the bottom, so the two formulas must change together.
    setViewBottom(maxPitch - viewHeight() - y);
    emit viewChanged();
}

void View::doAutoFollowing()
{
    const Channel* channel = data_.activeChannel();
    if (!autoFollow_ || !channel)
        return;

    float pitch = 0;
    {
        // The lock covers only the pitch lookup. It is released before setViewBottom, whose
        // signals can run slots at once.
        const ChannelLock lock(*channel);
        const auto chunkAt = [channel](double time) {
            return bounded(channel->parent->chunkAtTime(time), 0, std::max(channel->chunkCount() - 1, 0));
        };
        // A view 10 seconds wide averages from 1.25 seconds before the current time to 1.25 after
        // it. chunkAt keeps both ends within the channel's chunks.
        const double reach = viewWidth() * followedShare;
        pitch = channel->weightedAveragePitch(chunkAt(currentTime_ - reach), chunkAt(currentTime_ + reach));
    }
    if (pitch >= 0)
        setViewBottom(pitch - static_cast<float>(viewHeight()) / 2);
}

void View::storeLogZoomX(double x)
{
    logZoomX_ = bounded(x, minLogZoomX, maxLogZoomX);
    zoomX_ = 1 / std::exp(logZoomX_);
    emit logZoomXChanged(logZoomX_);
}

void View::storeLogZoomY(double y)
{
    logZoomY_ = bounded(y, minLogZoomY, maxLogZoomY);
    zoomY_ = 1 / std::exp(logZoomY_);
    emit logZoomYChanged(logZoomY_);
}

void View::setZoomFactorX(double x)
{
    if (x == logZoomX_ || std::isnan(x))
        return;
    // The offset keeps its share of the width, not its seconds: 5 of 10 seconds becomes 2.5 of 5
    // after zooming in twofold.
    const double place = viewOffset_ / viewWidth();
    storeLogZoomX(x);
    emit viewWidthChanged(viewWidth());
    // An offset of 0 stays 0, but the visible range has changed all the same.
    moveViewOffset(place * viewWidth());
}

void View::setZoomFactorX(double x, int fixedX)
{
    if (x == logZoomX_ || std::isnan(x))
        return;
    // Reads the members at each call, so the second call sees the new zoom and offset. With time
    // 100, offset 5 and column 0, halving a 10-second view moves the left edge from 95 to 97.5,
    // and taking 2.5 off the current time brings it back.
    const auto timeAtColumn = [this, fixedX] { return viewLeft() + fixedX * zoomX_; };
    const double fixedTime = timeAtColumn();
    setZoomFactorX(x);
    data_.updateActiveChunkTime(currentTime_ - (timeAtColumn() - fixedTime));
}

void View::setZoomFactorY(double y)
{
    zoomYAround(y, heightPixels_ / 2.0);
}

void View::setZoomFactorY(double y, int fixedY)
{
    zoomYAround(y, fixedY);
}

void View::zoomYAround(double y, double fixedY)
{
    if (y == logZoomY_ || std::isnan(y))
        return;
    // At 0.05 semitones a pixel, a bottom of 60 and a fixedY of 100 hold pitch 65. Zooming to 0.02
    // then puts the bottom at 65 - 2 = 63.
    const double fixedPitch = viewBottom_ + fixedY * zoomY_;
    storeLogZoomY(y);
    emit scrollableYChanged(bounded(maxPitch - viewHeight(), 0.0, maxPitch));
    emit viewHeightChanged(viewHeight());
    setViewBottom(fixedPitch - fixedY * zoomY_);
    // The scroll position depends on the height too, so it moves even when the bottom stays.
    emit viewBottomChanged(scrollPositionY());
}

void View::setWidthPixels(int width)
{
    width = std::max(width, 1);
    if (width == widthPixels_)
        return;
    widthPixels_ = width;
    // Sounds that span 30 seconds allow 60. A canvas of 1200 pixels at 10 pixels a second would
    // show 120, so the zoom becomes log(1200 / 60), which is 20 pixels a second.
    const double widest = widestRangeFactor * (data_.rightTime() - data_.leftTime());
    if (widest > 0 && viewWidth() > widest)
        storeLogZoomX(std::log(width / widest));
    emit viewWidthChanged(viewWidth());
}

void View::setHeightPixels(int height)
{
    height = std::max(height, 1);
    if (height == heightPixels_)
        return;
    heightPixels_ = height;
    if (viewHeight() > maxPitch)
        storeLogZoomY(std::log(height / maxPitch));
    emit scrollableYChanged(maxPitch - viewHeight());
    emit viewHeightChanged(viewHeight());
}

void View::doUpdate()
{
    doSlowUpdate();
    doFastUpdate();
}

void View::doSlowUpdate()
{
    // Cleared before the signal goes out, so that a request made by a slot during it still waits
    // for the next tick.
    slowPending_ = false;
    if (!slowTimer_.isActive())
        slowTimer_.start(data_.slowUpdateSpeed());
    emit onSlowUpdate(currentTime_);
}

void View::doFastUpdate()
{
    fastPending_ = false;
    if (!fastTimer_.isActive())
        fastTimer_.start(data_.fastUpdateSpeed());
    emit onFastUpdate(currentTime_);
}

void View::newUpdate()
{
    // The timers repeat and nothing here stops them, so after the first start requests wait for a
    // tick, and several between two ticks give one update.
    if (slowTimer_.isActive())
        slowPending_ = true;
    else
        doSlowUpdate();

    if (fastTimer_.isActive())
        fastPending_ = true;
    else
        doFastUpdate();
}

void View::nextSlowUpdate()
{
    if (!slowPending_)
        return;
    // Restarting reads the interval again, so a changed speed takes hold with the next waiting
    // update.
    slowTimer_.start(data_.slowUpdateSpeed());
    doSlowUpdate();
}

void View::nextFastUpdate()
{
    if (!fastPending_)
        return;
    fastTimer_.start(data_.fastUpdateSpeed());
    doFastUpdate();
}
