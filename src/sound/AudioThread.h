#pragma once

#include "sound/SoundControl.h"
#include "sound/SoundError.h"
#include "sound/SoundEvents.h"

#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

class SoundFile;

/// Plays a sound, records one, or does both, one chunk at a time. The same object serves every run.
/// The members belong to the thread that launches it, except where a comment says otherwise.
class AudioThread final : public QThread
{
public:
    /// `onChunkUpdate` is called on the audio thread after every step, with no lock held.
    explicit AudioThread(SoundControl& control, std::function<void()> onChunkUpdate = {});
    ~AudioThread() override { haltAndJoin(); }

    /// Who gets the events of SoundEvents.h; null for nobody. May be changed during a run, and has to be
    /// before the receiver is deleted.
    void setEventReceiver(QObject* receiver);

    /// Starts a run. The last one has been joined, and the control's soundMode and audioStream are set.
    /// Recording needs a stream. A sound that is played along with a recording plays from its start.
    void launch(SoundFile* playFile, SoundFile* recordFile);
    void launchEmpty();
    /// Also ends a wait for the device. Any thread may call it.
    void requestStop();
    /// Returns when the run is over, and at once when there is none.
    void haltAndJoin();

    /// Null outside a run. Any thread may ask.
    [[nodiscard]] SoundFile* playFile() const { return playFile_; }
    [[nodiscard]] SoundFile* recordFile() const { return recordFile_; }
    [[nodiscard]] bool uses(const SoundFile* sound) const;

    /// What cut a run short, given once: DeviceLost, DiskFull or SizeLimit. Otherwise None.
    [[nodiscard]] SoundError takeError() { return error_.exchange(SoundError::None); }

    /// launch() in two halves, for a caller that brings its own thread to call run() on.
    void prepare(SoundFile* playFile, SoundFile* recordFile);
    void run() override;

private:
    /// False ends the run.
    [[nodiscard]] bool stepChunk();
    [[nodiscard]] bool playStep();
    [[nodiscard]] bool recordStep(int frames) const;
    [[nodiscard]] int idleSteps() const;
    void sleepInPlaceOfDevice();
    void sleepUnlessStopped(std::chrono::milliseconds duration);
    void paceUpdates();
    void finishRun();
    void post(QEvent::Type type);

    SoundControl& control_;
    std::function<void()> onChunkUpdate_;

    std::atomic<SoundFile*> playFile_ = nullptr;
    std::atomic<SoundFile*> recordFile_ = nullptr;
    std::atomic<bool> stopRequested_ = false;
    std::atomic<SoundError> error_ = SoundError::None;

    /// Guards the two pointers below, and is never held for long.
    std::mutex mutex_;
    std::condition_variable stopSignal_;
    QObject* receiver_ = nullptr;
    /// The stream that a stop request has to interrupt.
    AudioStream* streamInUse_ = nullptr;

    // For the audio thread alone. All count steps.
    int fastCount_ = 0;
    int slowCount_ = 0;
    int chunkCount_ = 0;
    int sleepCount_ = 0;
};
