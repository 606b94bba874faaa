/*
 * Starts, pauses and stops sound runs, in which an audio thread plays a file, records one or does
 * both, and keeps the view at the matching time. A start joins the previous run, opens a device,
 * sets the mode, runSound_ and lastRunRecorded_, and only then launches the thread, which may
 * begin work at once. During a run the files that the thread reports tell what is going on. After
 * it, runSound_ and lastRunRecorded_ still tell what ran, for the final view position and the
 * error message.
 */
#include "app/GData.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

constexpr int deviceMessageMilliseconds = 2000;

/// Rewinding and fast-forwarding move the contour by this much at a time.
constexpr int windingPixels = 16;

// The text completes the sentence "The recording has stopped because ...", so it has no capital
// and no full stop.
const char* reasonFor(SoundError error)
{
    switch (error) {
    case SoundError::DeviceLost:
        return "the sound device stopped working";
    case SoundError::SizeLimit:
        return "it reached the largest size of a WAV file";
    default:
        return "the disk is full or cannot be written";
    }
}

} // namespace

bool GData::isSoundRunning() const
{
    return audioThread_.playFile() || audioThread_.recordFile();
}

bool GData::isRecording() const
{
    return audioThread_.recordFile() != nullptr;
}

bool GData::openDevice(int mode, const PcmFormat& format, int framesPerBuffer)
{
    const DeviceChoice devices{settingValue(setting::soundInput), settingValue(setting::soundOutput)};
    auto stream = std::make_unique<AudioStream>(devices, soundSystem_);
    // If opening fails, the new stream is destroyed here and control_.audioStream keeps what it
    // had.
    if (!stream->open(mode, format, framesPerBuffer))
        return false;
    control_.audioStream = std::move(stream);
    return true;
}

bool GData::playSound(SoundFile* sound)
{
    if (!sound)
        return false;
    // A paused run is resumed, not replaced: while the thread still holds a file, the next check
    // returns before `sound` is used.
    if (soundState() == RunPaused)
        pauseSound();
    if (isSoundRunning())
        return true;

    // The last run may have ended by itself, and still has to be joined.
    stop();
    // Playing from the last chunk starts over. With 100 chunks, position 99 goes back to 0, while
    // 98 continues from there.
    if (sound->currentChunk() < 0 || sound->currentChunk() + 1 >= sound->totalChunks())
        sound->seekChunk(0);

    if (!openDevice(StreamWrite, sound->format(), sound->bufferSize() / 2)) {
        std::fprintf(stderr, "Error initialising sound\n");
        emit statusMessage("Error opening sound device. Another program might be using it",
                           deviceMessageMilliseconds);
    }
    control_.soundMode = ModePlayback;
    lastRunRecorded_ = false;
    runSound_ = sound;
    audioThread_.launch(sound, nullptr);
    return true;
}

bool GData::play()
{
    return playSound(activeSoundFile());
}

bool GData::openPlayRecord(SoundFile* toRecord, SoundFile* toPlay)
{
    stop();
    if (toPlay) {
        toPlay->seekChunk(0);
        view_->setCurrentTime(0);
    }

    // `toPlay` may be null, which means recording alone; `toRecord` must not be, because it sets
    // the device's format and buffer length in both modes.
    const int mode = toPlay ? StreamRead | StreamWrite : StreamRead;
    if (!openDevice(mode, toRecord->format(), toRecord->framesPerChunk())) {
        std::fprintf(stderr, "Error initilizing sound\n");
        return false;
    }
    control_.soundMode = toPlay ? ModeDuplex : ModeCapture;
    lastRunRecorded_ = true;
    runSound_ = toRecord;
    audioThread_.launch(toPlay, toRecord);
    return true;
}

void GData::pauseSound()
{
    // The audio thread may end the run at any moment, and its RunStopped must not be overwritten.
    SoundState state = soundState();
    // The exchange succeeds only if the state is still the one just read, so a run that ends in
    // between stays stopped.
    if (state != RunStopped)
        control_.soundState.compare_exchange_strong(state, state == RunActive ? RunPaused : RunActive);
}

void GData::stop()
{
    // Read before the join, because it describes the run that is about to end.
    const bool wasRecording = isRecording();
    audioThread_.haltAndJoin();
    // No update event follows the last few chunks.
    if (wasRecording)
        updateViewLeftRightTimes();
}

void GData::followSound()
{
    const SoundFile* sound = audioThread_.recordFile();
    if (!sound)
        sound = audioThread_.playFile();
    if (sound)
        view_->setCurrentTime(sound->timeOfChunk(sound->currentChunk()));
    updateViewLeftRightTimes();
    control_.needUpdate = false;
}

void GData::followEndedRun()
{
    // A run launched since then is followed by its own update events.
    if (isSoundRunning())
        return;
    // The exchange clears runSound_, so a second call for the same run does not pull the view back
    // from where the user has moved it.
    if (const SoundFile* sound = std::exchange(runSound_, nullptr))
        view_->setCurrentTime(sound->timeOfChunk(sound->currentChunk()));
    updateViewLeftRightTimes();
}

void GData::reportInterruptedRecording()
{
    // The error is taken before the test, so one from a playback run is fetched too, but shows no
    // message.
    const SoundError error = audioThread_.takeError();
    if (error == SoundError::None || !lastRunRecorded_)
        return;
    updateViewLeftRightTimes();
    showError(QString("The recording has stopped because %1.\nWhat was recorded until then has been kept.")
                  .arg(reasonFor(error)));
}

void GData::moveTo(double t)
{
    updateActiveChunkTime(t);
    view_->doSlowUpdate();
}

double GData::windingStep() const
{
    const SoundFile* sound = activeSoundFile();
    // At a high zoom 16 pixels can be shorter than a chunk. With 0.001 per pixel and chunks of
    // 0.024, the step is 0.024 and not 0.016.
    return std::max(windingPixels * view_->zoomX(), sound ? sound->chunkDuration() : 0);
}

void GData::beginning()
{
    moveTo(leftTime_);
}

void GData::end()
{
    moveTo(rightTime_);
}

void GData::rewind()
{
    moveTo(view_->currentTime() - windingStep());
}

void GData::fastforward()
{
    moveTo(view_->currentTime() + windingStep());
}
