/*
 * Keeps the open sounds and a flat list of their channels in step, and tells the views by signals
 * when the active channel, the time range or the scale changes. The setters store a value before
 * they emit, so a slot that reads it back gets the new one. Moving in time seeks the active sound,
 * then sets the View, then emits the chunk update, which the audio thread also triggers through
 * the callback it gets at construction. The window's pointers are optional: without them events
 * and error messages are dropped.
 */
#include "app/GData.h"

#include "analysis/MusicTables.h"
#include "analysis/Numeric.h"
#include "app/UserPrompts.h"

#include <QCoreApplication>

#include <algorithm>

GData* gdata = nullptr;

namespace {

constexpr std::array channelColors = {Qt::darkRed,     Qt::darkGreen,  Qt::darkBlue, Qt::darkCyan,
                                      Qt::darkMagenta, Qt::darkYellow, Qt::darkGray};

} // namespace

GData::GData()
    : GData(std::make_unique<QSettings>("Pelmora", "Pelmora1.2"))
{}

GData::GData(std::unique_ptr<QSettings> settings, SoundSystem& soundSystem)
    : settings_(std::move(settings))
    , soundSystem_(soundSystem)
    , audioThread_(control_, [this] { doChunkUpdate(); })
{
    writeMissingSettings(*settings_);
    updateQuickRefSettings();
    view_ = std::make_unique<View>(*this);
    // `gdata` does not yet point here while the View is built, so the View gets this object by
    // reference.
    gdata = this;
}

GData::~GData()
{
    // soundFiles_ is declared after audioThread_ and so is destroyed before it. Without this join
    // a running thread could outlast the sounds it uses.
    audioThread_.haltAndJoin();
    settings_->sync();
    gdata = nullptr;
}

void GData::attachWindow(QObject* receiver, UserPrompts* prompts)
{
    receiver_ = receiver;
    prompts_ = prompts;
    audioThread_.setEventReceiver(receiver);
}

void GData::postEvent(QEvent::Type type) const
{
    // Qt's event queue takes ownership of the event and deletes it after delivery.
    if (receiver_)
        QCoreApplication::postEvent(receiver_, new QEvent(type));
}

void GData::showError(const QString& text) const
{
    if (prompts_)
        prompts_->showError(text);
}

SoundFile* GData::addFile(std::unique_ptr<SoundFile> sound)
{
    // The channel pointers taken here stay valid when soundFiles_ grows, because only the
    // unique_ptrs move, not the sounds.
    SoundFile* added = soundFiles_.emplace_back(std::move(sound)).get();
    for (const auto& channel : added->fileChannels())
        channels_.push_back(channel.get());
    emit channelsChanged();
    return added;
}

std::unique_ptr<SoundFile> GData::removeFile(SoundFile* sound)
{
    if (sound == runSound_)
        runSound_ = nullptr;
    for (const auto& channel : sound->fileChannels()) {
        // An active channel hands over to the one that takes its place; otherwise the first becomes active.
        const auto place = std::ranges::find(channels_, channel.get()) - channels_.begin();
        const std::ptrdiff_t successor = channel.get() == activeChannel() ? place : 0;
        std::erase(channels_, channel.get());
        // With channels a, b1, b2, c and b1 active, closing the sound of b1 and b2 first activates
        // b2, at place 1, and then c. If c alone is closed while active, place 2 is cut to the
        // last place left, 1.
        setActiveChannel(channels_.empty() ? nullptr
                                           : channels_[std::min(successor, std::ssize(channels_) - 1)]);
    }

    std::unique_ptr<SoundFile> removed;
    const auto listed = std::ranges::find(soundFiles_, sound, &std::unique_ptr<SoundFile>::get);
    if (listed != soundFiles_.end()) {
        removed = std::move(*listed);
        soundFiles_.erase(listed);
    }
    emit channelsChanged();
    return removed;
}

QColor GData::nextChannelColor()
{
    // The eighth colour is dark red again. Closing a sound does not wind the counter back.
    return channelColors[nextColor_++ % channelColors.size()];
}

SoundFile* GData::activeSoundFile() const
{
    return activeChannel() ? &soundFileOf(*activeChannel()) : nullptr;
}

const ChunkAnalysis* GData::activeChunkData() const
{
    return activeChannel() ? activeChannel()->currentChunkData() : nullptr;
}

void GData::setActiveChannel(Channel* channel)
{
    control_.activeChannel = channel;
    // The channel's sound may stand at another chunk, so it is moved to the View's time before the
    // listeners hear of the change. During a recording this call does nothing.
    if (channel)
        updateActiveChunkTime(view_->currentTime());
    emit activeChannelChanged(channel);
    emit activeIntThresholdChanged(activeIntThreshold());
    view_->doUpdate();
}

void GData::setLeftTime(double x)
{
    if (x == leftTime_)
        return;
    leftTime_ = x;
    emit timeRangeChanged(leftTime_, rightTime_);
    emit leftTimeChanged(leftTime_);
}

void GData::setRightTime(double x)
{
    if (x == rightTime_)
        return;
    rightTime_ = x;
    emit timeRangeChanged(leftTime_, rightTime_);
    emit rightTimeChanged(rightTime_);
}

void GData::updateViewLeftRightTimes()
{
    // Starting both ends at 0 keeps 0 in the range: a sound from 2 s to 7 s gives 0 to 7, and no
    // sounds give 0 to 0.
    double left = 0;
    double right = 0;
    for (const auto& sound : soundFiles_) {
        const int lastChunk = std::max(sound->totalChunks() - 1, 0);
        left = std::min(left, sound->startTime());
        right = std::max(right, sound->startTime() + sound->timeOfChunk(lastChunk));
    }
    // If both ends change, timeRangeChanged() comes twice, the first time with the new left and
    // the old right.
    setLeftTime(left);
    setRightTime(right);
}

void GData::updateActiveChunkTime(double t)
{
    if (isRecording())
        return;

    const double time = bounded(t, leftTime_, rightTime_);
    if (Channel* channel = activeChannel()) {
        SoundFile& sound = soundFileOf(*channel);
        sound.seekChunk(sound.chunkAtTime(time));
        if (analysisSettings_.hasActiveUsers()) {
            // The lock ends with this block, before doChunkUpdate(), so that slots can lock the
            // channel to read the record.
            const ChannelLock lock(*channel);
            channel->reanalyseChunk(sound.currentChunk());
        }
    }
    view_->setCurrentTime(time);
    doChunkUpdate();
}

void GData::doChunkUpdate()
{
    emit onChunkUpdate();
}

void GData::setMusicKey(int key)
{
    if (key == currentMusicKey_)
        return;
    currentMusicKey_ = key;
    emit musicKeyChanged(key);
}

void GData::setMusicKeyType(int type)
{
    if (type == musicKeyType_)
        return;
    musicKeyType_ = type;
    emit musicKeyTypeChanged(type);
}

int GData::scaleCount() const
{
    return temperedType_ == evenTemperedTuning ? static_cast<int>(scalePatterns().size()) : majorScale + 1;
}

void GData::setTemperedType(int type)
{
    if (type == temperedType_)
        return;
    // Taken before the type changes, since scaleCount() depends on it.
    const int oldScaleCount = scaleCount();
    temperedType_ = type;
    // A scale that the new tuning lacks is replaced before scaleCountChanged() goes out, so
    // listeners do not meet an index beyond the new count.
    if (musicKeyType_ >= scaleCount())
        setMusicKeyType(allNotesScale);
    if (scaleCount() != oldScaleCount)
        emit scaleCountChanged(scaleCount());
    emit temperedTypeChanged(type);
}
