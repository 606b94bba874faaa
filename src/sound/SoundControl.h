#pragma once

#include "sound/AudioStream.h"

#include <atomic>
#include <memory>

class Channel;

/// The bit of ModeCapture is set in both modes that record.
enum SoundMode { ModePlayback = 1, ModeCapture = 2, ModeDuplex = 3 };

enum SoundState { RunStopped, RunActive, RunPaused };

/// What the GUI thread and the audio thread share.
struct SoundControl
{
    [[nodiscard]] bool isCapturing() const { return (soundMode & ModeCapture) != 0; }

    /// Set before a run is launched. A run that records sets it back to ModePlayback.
    std::atomic<SoundMode> soundMode = ModePlayback;
    /// Still RunStopped between the launch and the first step of a run.
    std::atomic<SoundState> soundState = RunStopped;
    /// An update event has been posted and not yet handled.
    std::atomic<bool> needUpdate = false;

    /// Milliseconds of sound between update events.
    std::atomic<int> fastUpdateSpeed = 75;
    std::atomic<int> slowUpdateSpeed = 150;

    /// The channel that playback analyses again for the views. The audio thread only compares the pointer.
    std::atomic<Channel*> activeChannel = nullptr;

    /// The open device, or null to play in silence. From the launch on it belongs to the audio thread, which
    /// deletes it at the end of the run; any other thread calls haltAndJoin() before it looks.
    std::unique_ptr<AudioStream> audioStream;
};
