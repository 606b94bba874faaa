/*
 * Plays, records or does both on a thread of its own, one chunk at a time. launch() prepares the
 * shared state and starts the thread; run() then repeats stepChunk() until the sound ends, a step
 * fails or a stop is requested, and finishRun() lets go of the stream and the sounds. The receiver
 * learns of progress through posted events. mutex_ guards the receiver and the stream pointer that
 * requestStop() uses from other threads.
 */
#include "sound/AudioThread.h"

#include "analysis/Numeric.h"
#include "sound/SoundFile.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>
#include <thread>

namespace {

constexpr std::chrono::milliseconds pausedStep{20};
constexpr int silentStepsPerSleep = 4;
constexpr int millisecondsPerSecond = 1000;

} // namespace

AudioThread::AudioThread(SoundControl& control, std::function<void()> onChunkUpdate)
    : control_(control)
    , onChunkUpdate_(std::move(onChunkUpdate))
{}

void AudioThread::setEventReceiver(QObject* receiver)
{
    const std::lock_guard lock(mutex_);
    receiver_ = receiver;
}

void AudioThread::launch(SoundFile* playFile, SoundFile* recordFile)
{
    std::fprintf(stderr, "Audio thread created for\n");
    if (playFile)
        std::fprintf(stderr, "Playing file %s\n", playFile->filename().c_str());
    if (recordFile)
        std::fprintf(stderr, "Recording file %s\n", recordFile->filename().c_str());
    prepare(playFile, recordFile);
    start(HighPriority);
}

void AudioThread::launchEmpty()
{
    std::fprintf(stderr, "Warning - audio thread created with no sound file specified.\n");
    prepare(nullptr, nullptr);
    start();
}

// Runs before the thread starts. The stream must already be in control_, or requestStop() would
// have none to interrupt.
void AudioThread::prepare(SoundFile* playFile, SoundFile* recordFile)
{
    for (SoundFile* sound : {playFile, recordFile}) {
        if (sound) {
            sound->audioThread_ = this;
            sound->framesPlayed_ = 0;
        }
    }
    playFile_ = playFile;
    recordFile_ = recordFile;
    fastCount_ = slowCount_ = chunkCount_ = 0;

    const std::lock_guard lock(mutex_);
    stopRequested_ = false;
    streamInUse_ = control_.audioStream.get();
}

// The thread may be waiting on stopSignal_ while paused or playing silently, or inside a device
// transfer, so both are woken. Holding the lock keeps finishRun() from deleting the stream during
// interrupt().
void AudioThread::requestStop()
{
    const std::lock_guard lock(mutex_);
    stopRequested_ = true;
    stopSignal_.notify_all();
    if (streamInUse_)
        streamInUse_->interrupt();
}

void AudioThread::haltAndJoin()
{
    requestStop();
    wait();
}

bool AudioThread::uses(const SoundFile* sound) const
{
    // The null check matters because an unused slot is null too and would match.
    return sound && (sound == playFile_ || sound == recordFile_);
}

void AudioThread::run()
{
    std::optional<AnalysisUser> recordingUser;
    bool goOn = true;
    if (SoundFile* recording = recordFile_) {
        recordingUser.emplace(recording->settings().activeAnalysisUsers);
        goOn = recordStep(recording->firstBlockFrames());
    }

    // A failed first record step skips the loop but not this event, so SoundStartedEvent still
    // comes before SoundStoppedEvent.
    control_.soundState = RunActive;
    post(SoundStartedEvent);
    while (goOn && !stopRequested_) {
        goOn = stepChunk();
        std::this_thread::yield();
    }

    // Must come before finishRun(), after which the recording may be deleted together with the
    // settings this was made from.
    recordingUser.reset();
    finishRun();
}

bool AudioThread::stepChunk()
{
    // Returns before anything is counted, so a pause does not advance the update pacing. Resuming
    // sends no signal here, so the state is looked at again every 20 ms.
    if (control_.soundState == RunPaused) {
        sleepUnlessStopped(pausedStep);
        return true;
    }
    if (!playFile() && !recordFile())
        return false;
    ++chunkCount_;
    if (control_.soundState == RunStopped)
        return false;

    // chunkCount_ has already been raised, so with 16 idle steps, steps 1 to 16 record nothing and
    // step 17 is the first that does.
    const bool goOn =
        recordFile() ? chunkCount_ <= idleSteps() || recordStep(recordFile()->framesPerChunk()) : playStep();
    if (!goOn)
        return false;
    paceUpdates();
    if (onChunkUpdate_)
        onChunkUpdate_();
    return true;
}

bool AudioThread::playStep()
{
    AudioStream* device = control_.audioStream.get();
    if (!playFile()->playOneChunk(device, control_.activeChannel)) {
        // Posted before drain(), which waits for the device, so the views need not wait for the
        // last sound to be heard.
        post(SlowUpdateEvent);
        if (device)
            device->drain();
        return false;
    }
    if (!device)
        sleepInPlaceOfDevice();
    // Playback without a device goes on silently, whereas an error on an existing device ends the
    // run.
    return !device || device->error() == SoundError::None;
}

bool AudioThread::recordStep(int frames) const
{
    AudioStream* device = control_.audioStream.get();
    if (!device)
        return false;
    if (playFile())
        return SoundFile::playAndRecord(*playFile(), *recordFile(), *device, frames, control_.activeChannel);
    return recordFile()->recordOneChunk(*device, frames);
}

/// A recording's first steps only announce updates. They take no time, and the device keeps what arrives.
int AudioThread::idleSteps() const
{
    // Buffers of 1024 frames and chunks of 1024 frames give 1024 * 16 / 1024 = 16 steps. The
    // stream exists here, because without one the first recordStep() in run() fails and the loop
    // is never entered.
    return control_.audioStream->framesPerBuffer() * AudioStream::inputBufferCount
           / recordFile()->framesPerChunk();
}

void AudioThread::sleepInPlaceOfDevice()
{
    // Whole milliseconds: 1024 frames at 44100 Hz give 23. Sleeping on every fourth step then
    // takes 92 ms at once.
    const std::chrono::milliseconds step(playFile()->framesPerChunk() * millisecondsPerSecond
                                         / playFile()->rate());
    if (++sleepCount_ % silentStepsPerSleep == 0)
        sleepUnlessStopped(silentStepsPerSleep * step);
}

void AudioThread::sleepUnlessStopped(std::chrono::milliseconds duration)
{
    std::unique_lock lock(mutex_);
    // The condition is tested under the lock before waiting, so a stop requested just beforehand
    // is not missed.
    stopSignal_.wait_for(lock, duration, [this] { return stopRequested_.load(); });
}

void AudioThread::paceUpdates()
{
    ++fastCount_;
    ++slowCount_;
    // No second event is posted while one is pending. The counts keep rising, so an overdue update
    // goes out on the first step after the flag is cleared.
    if (control_.needUpdate)
        return;

    const SoundFile* sound = recordFile() ? recordFile() : playFile();
    const auto stepsIn = [sound](double milliseconds) {
        return roundToInt(milliseconds / millisecondsPerSecond / sound->chunkDuration());
    };
    // With chunks of 0.025 s, a slow interval of 150 ms is 6 steps and a fast one of 75 ms is 3.
    // Step 3 then posts a fast update and step 6 a slow one, which takes the place of the fast one
    // and restarts both counts.
    const bool slowIsDue = slowCount_ >= stepsIn(control_.slowUpdateSpeed);
    if (!slowIsDue && fastCount_ < stepsIn(control_.fastUpdateSpeed))
        return;
    fastCount_ = 0;
    if (slowIsDue)
        slowCount_ = 0;
    control_.needUpdate = true;
    post(slowIsDue ? SlowUpdateEvent : FastUpdateEvent);
}

void AudioThread::finishRun()
{
    // The recording is made safe before the device is closed, which may take a while.
    SoundError error = SoundError::None;
    if (SoundFile* recording = recordFile_) {
        recording->reopenAfterRecording();
        error = recording->recordingError();
    }
    // An error of the recording itself takes precedence over one of the device.
    if (error == SoundError::None && control_.audioStream)
        error = control_.audioStream->error();
    if (error != SoundError::None)
        error_ = error;

    {
        const std::lock_guard lock(mutex_);
        // Cleared under the lock before the stream is deleted, so a late requestStop() finds null
        // and not a dangling pointer.
        streamInUse_ = nullptr;
    }
    control_.audioStream.reset();

    // A sound may be deleted as soon as it has been let go of.
    for (SoundFile* sound : {playFile_.exchange(nullptr), recordFile_.exchange(nullptr)}) {
        if (sound)
            sound->audioThread_ = nullptr;
    }
    // Set before the event is posted, so its receiver finds the run already stopped.
    control_.soundMode = ModePlayback;
    control_.soundState = RunStopped;
    post(SoundStoppedEvent);
}

void AudioThread::post(QEvent::Type type)
{
    // The lock spans the check and the posting, so once setEventReceiver() has returned, nothing
    // more is posted to the former receiver.
    const std::lock_guard lock(mutex_);
    if (receiver_)
        QCoreApplication::postEvent(receiver_, new QEvent(type));
}
