#pragma once

#include "sound/SoundSystem.h"
#include "support/WaveFiles.h"

#include <atomic>
#include <mutex>

/// Devices that follow a script instead of a clock. They run as fast as the audio thread lets them, so they
/// never lose a frame and never play a gap. Set the script before a device is opened.
class ScriptedSoundSystem final : public SoundSystem
{
public:
    /// What a device does once its script has run out.
    enum class Ending { Silence, Stall, Vanish };

    QByteArray input;
    Ending inputEnding = Ending::Silence;
    /// The output follows its ending after this many bytes.
    int outputBytes = 0;
    Ending outputEnding = Ending::Silence;
    bool refusesInput = false;
    bool refusesOutput = false;

    /// The sound that the output has been given. Any thread may ask, here and below.
    [[nodiscard]] QByteArray played() const;
    [[nodiscard]] int openDevices() const { return openDevices_; }

    QStringList deviceNames(Direction direction) override;
    std::unique_ptr<SoundDevice> open(Direction direction, const QString& name, const PcmFormat& format,
                                      std::shared_ptr<BufferRing> ring) override;

private:
    class Device;

    mutable std::mutex mutex_;
    std::vector<std::byte> played_;
    std::atomic<int> openDevices_ = 0;
};
