/*
 * Carries sound between the caller and the devices, with a separate line for each direction. A
 * line pairs a device with a ring of buffers: the device is opened with the ring, and the caller's
 * reads and writes go through that same ring. A transfer that comes up short is checked for a lost
 * device, which becomes the stream's error.
 */
#include "sound/AudioStream.h"

#include "analysis/Numeric.h"
#include "sound/BufferRing.h"

#include <algorithm>
#include <cstdio>

namespace {

/// How long the audio thread may be held up before a recording loses sound. It costs memory but no delay.
constexpr double inputReserveSeconds = 4;
/// The same for playback, where it is also how far the views run ahead of what is heard.
constexpr double outputReserveSeconds = 0.15;
/// Devices tend to understate their latency.
constexpr double drainMarginSeconds = 0.1;

} // namespace

AudioStream::AudioStream(DeviceChoice devices, SoundSystem& system)
    : devices_(std::move(devices))
    , system_(system)
{}

QStringList AudioStream::inputDeviceNames(SoundSystem& system)
{
    return QStringList("Default Input Device") + system.deviceNames(Direction::Input);
}

QStringList AudioStream::outputDeviceNames(SoundSystem& system)
{
    return QStringList("Default Output Device") + system.deviceNames(Direction::Output);
}

int AudioStream::inputDeviceId(const QString& name, SoundSystem& system)
{
    // An unlisted name gives -1, which stands for the default device. Of several devices with the
    // same name, the last one is taken.
    return system.deviceNames(Direction::Input).lastIndexOf(name);
}

int AudioStream::outputDeviceId(const QString& name, SoundSystem& system)
{
    return system.deviceNames(Direction::Output).lastIndexOf(name);
}

bool AudioStream::open(int mode, const PcmFormat& format, int framesPerBuffer)
{
    // Closing comes before the checks, so a refused format also leaves the stream closed.
    close();
    if (!format.isPlausible() || !checkSampleWidth(format.bits) || framesPerBuffer < 1)
        return false;
    setOpened(mode, format);
    setError(SoundError::None);
    // Must be set before openLine(), which sizes the ring by it.
    framesPerBuffer_ = framesPerBuffer;

    // Both failures fall through to close(), so an output that did open is dropped again when the
    // input does not.
    if ((mode & StreamWrite) != 0 && !openLine(Direction::Output))
        std::fprintf(stderr, "AudioStream::open. Error opening waveOut\n");
    else if ((mode & StreamRead) == 0 || openLine(Direction::Input))
        return true;
    close();
    return false;
}

bool AudioStream::openLine(Direction direction)
{
    const bool isInput = direction == Direction::Input;
    const double reserve = isInput ? inputReserveSeconds : outputReserveSeconds;
    // At 44100 Hz with 1024 frames per buffer, input needs 4 * 44100 / 1024 = 172.3, so 173
    // buffers. Output needs only 7, so its minimum of 8 applies.
    const int count = std::max(isInput ? inputBufferCount : outputBufferCount,
                               ceilToInt(reserve * freq() / framesPerBuffer_));

    Line& line = isInput ? input_ : output_;
    line.ring = std::make_shared<BufferRing>(format(), framesPerBuffer_, count);
    line.device = system_.open(direction, isInput ? devices_.input : devices_.output, format(), line.ring);
    return line.device != nullptr;
}

void AudioStream::close()
{
    output_ = {};
    input_ = {};
}

int AudioStream::read_bytes(std::span<std::byte> buffer)
{
    if (!input_.device)
        return 0;
    // This only reports that the reader has fallen behind by the whole reserve; the read still
    // goes ahead.
    if (input_.ring->isFull())
        std::fprintf(stderr, "read_bytes: Out of buffers. %d used\n", input_.ring->count());
    const int count = input_.ring->read(buffer);
    if (count < std::ssize(buffer))
        noteLoss(input_);
    return count;
}

int AudioStream::write_raw_bytes(std::span<const std::byte> buffer)
{
    if (!output_.device)
        return 0;
    const int count = output_.ring->write(buffer);
    if (count < std::ssize(buffer))
        noteLoss(output_);
    return count;
}

int AudioStream::outputCapacity() const
{
    // 8 buffers of 1024 frames give 8192.
    return output_.device ? output_.ring->count() * framesPerBuffer_ : 0;
}

void AudioStream::drain()
{
    if (!output_.device)
        return;
    // Sound that has left the ring may still be inside the device, so its latency and the margin
    // are added as frames: 0.4 s of latency at 44100 Hz gives 0.5 * 44100 = 22050.
    output_.ring->drain(ceilToInt((output_.device->latency() + drainMarginSeconds) * freq()));
    noteLoss(output_);
}

void AudioStream::interrupt()
{
    for (const Line* line : {&input_, &output_}) {
        if (line->ring)
            line->ring->interrupt();
    }
}

// A transfer also comes up short after interrupt(). The ring tells the two apart, so a requested
// stop is not recorded as an error.
void AudioStream::noteLoss(const Line& line)
{
    if (line.ring->isLost())
        setError(SoundError::DeviceLost);
}
