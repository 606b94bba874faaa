#pragma once

#include "sound/SoundStream.h"
#include "sound/SoundSystem.h"

#include <QStringList>

#include <memory>

/// The devices to use, by their listed names. Any other text, "Default" among them, means the default device.
struct DeviceChoice
{
    QString input;
    QString output;
};

/// The sound devices as a stream: capture, playback or both at once.
///
/// A transfer waits for the device. It comes up short only after interrupt(), or when the device is lost.
class AudioStream final : public SoundStream
{
public:
    explicit AudioStream(DeviceChoice devices = {}, SoundSystem& system = platformSoundSystem());
    ~AudioStream() override { close(); }

    /// "Default Input Device" or "Default Output Device", and then every device.
    [[nodiscard]] static QStringList inputDeviceNames(SoundSystem& system = platformSoundSystem());
    [[nodiscard]] static QStringList outputDeviceNames(SoundSystem& system = platformSoundSystem());
    /// A device's number in the system's list; -1 for the default device.
    [[nodiscard]] static int inputDeviceId(const QString& name, SoundSystem& system = platformSoundSystem());
    [[nodiscard]] static int outputDeviceId(const QString& name, SoundSystem& system = platformSoundSystem());

    /// `mode` is StreamRead, StreamWrite or both. Capture begins at once. Nothing stays open after a failure.
    [[nodiscard]] bool open(int mode, const PcmFormat& format, int framesPerBuffer);
    /// Drops whatever has not been played yet.
    void close();
    [[nodiscard]] bool isOpen() const { return input_.device || output_.device; }
    [[nodiscard]] int framesPerBuffer() const { return framesPerBuffer_; }

    int read_bytes(std::span<std::byte> buffer) override;
    /// A buffer goes to the device only when it is full.
    int write_raw_bytes(std::span<const std::byte> buffer) override;

    /// How many frames can be written ahead of the device without waiting for it.
    [[nodiscard]] int outputCapacity() const;
    /// Waits until everything written has been heard.
    void drain();

    /// Ends every wait, now and later. Any thread may call it between open() and the stream's deletion.
    void interrupt();

    /// The least number of buffers for each direction. Short buffers get more.
    static constexpr int inputBufferCount = 16;
    static constexpr int outputBufferCount = 8;

private:
    struct Line
    {
        std::shared_ptr<BufferRing> ring;
        std::unique_ptr<SoundDevice> device;
    };

    [[nodiscard]] bool openLine(Direction direction);
    void noteLoss(const Line& line);

    DeviceChoice devices_;
    SoundSystem& system_;
    int framesPerBuffer_ = 1024;
    Line input_;
    Line output_;
};
