/*
 * Connects PortAudio to the rings of the audio thread. Opening starts a stream whose callbacks, on
 * PortAudio's own thread, move bytes into or out of a BufferRing without touching the library's
 * mutex. Listing, opening and closing run on worker threads with a time limit, and take that mutex
 * there. The ring is shared, so it outlives whichever side lets go first.
 */
#include "sound/BufferRing.h"
#include "sound/SoundSystem.h"

#include <portaudio.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

namespace {

/// The least that the device itself should buffer, to ride out a busy machine.
constexpr double leastLatencySeconds = 0.08;

// This covers the whole of an opening: the wait for the mutex, both attempts and the search for
// devices between them.
constexpr std::chrono::milliseconds openPatience{5000};
constexpr std::chrono::milliseconds closePatience{500};

/// Calls into a sound server that hangs never return. So each is made on a thread of its own, which is left
/// behind when it takes too long; the result is then empty.
template <typename Call>
auto callWithin(std::chrono::milliseconds patience, Call call)
{
    using Result = std::invoke_result_t<Call>;
    // A packaged task is used because the future of std::async would wait in its destructor for
    // the call to end, which defeats the time limit.
    std::packaged_task<Result()> task(std::move(call));
    std::future<Result> result = task.get_future();
    std::thread worker(std::move(task));
    if (result.wait_for(patience) != std::future_status::ready) {
        // The worker may go on after the caller has returned, so the call must own everything it
        // uses and capture no references to locals.
        worker.detach();
        return Result();
    }
    worker.join();
    // An exception thrown by the call comes out here, on the caller's thread.
    return result.get();
}

/// PortAudio's own state. It is not thread-safe, so every call is made under the mutex.
struct Library
{
    // Locked on the worker, not by the caller. When a call hangs with it held, later ones wait on
    // their own workers and also come back empty once their patience is over.
    std::mutex mutex;
    bool initialised = false;
    // Counts the streams that were started and not yet closed. It is changed only under the mutex.
    int openStreams = 0;

    /// PortAudio looks for devices only when it starts up, which is slow and needs every stream closed.
    void findDevices()
    {
        if (openStreams > 0)
            return;
        // Only a successful Pa_Initialize() may be paired with Pa_Terminate(), hence the flag.
        if (initialised)
            Pa_Terminate();
        initialised = Pa_Initialize() == paNoError;
    }
};

constinit Library library;

bool serves(const PaDeviceInfo* device, Direction direction)
{
    return device
           && (direction == Direction::Input ? device->maxInputChannels : device->maxOutputChannels) > 0;
}

PaDeviceIndex findDevice(Direction direction, const QString& name)
{
    // The search runs backwards, so the last of several devices with the same name wins. An error
    // code from Pa_GetDeviceCount() is negative, which skips the loop and leaves the default
    // device.
    for (PaDeviceIndex index = Pa_GetDeviceCount() - 1; index >= 0; --index) {
        const PaDeviceInfo* device = Pa_GetDeviceInfo(index);
        if (serves(device, direction) && name == QString::fromUtf8(device->name))
            return index;
    }
    return direction == Direction::Input ? Pa_GetDefaultInputDevice() : Pa_GetDefaultOutputDevice();
}

PaSampleFormat sampleFormat(int bits)
{
    return bits == 8 ? paUInt8 : bits == 16 ? paInt16 : paInt32;
}

/// A PortAudio stream in one direction. Starting and deleting it may block.
class Stream
{
public:
    Stream(Direction direction, const PcmFormat& format, std::shared_ptr<BufferRing> ring)
        : isInput_(direction == Direction::Input)
        , format_(format)
        , ring_(std::move(ring))
    {}

    ~Stream()
    {
        // Without a successful start() there is nothing to close, and the stream was never
        // counted.
        if (!stream_)
            return;
        // Aborting would be a little quicker, but it cancels PortAudio's thread, perhaps with a lock held.
        const std::lock_guard lock(library.mutex);
        // Callbacks can still arrive while this waits. They find the ring, since members are
        // destroyed only after this body.
        Pa_StopStream(stream_);
        Pa_CloseStream(stream_);
        --library.openStreams;
    }

    // PortAudio holds the address of this object for its callbacks, so it can be neither copied
    // nor moved and lives behind a unique_ptr.
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    /// The caller holds the library's mutex.
    [[nodiscard]] bool start(PaDeviceIndex index)
    {
        // When there is no default device the index is paNoDevice, for which this is null.
        const PaDeviceInfo* device = Pa_GetDeviceInfo(index);
        if (!device)
            return false;
        const double usual = isInput_ ? device->defaultHighInputLatency : device->defaultHighOutputLatency;
        const PaStreamParameters parameters{index, format_.channels, sampleFormat(format_.bits),
                                            std::max(usual, leastLatencySeconds), nullptr};
        PaStream* stream = nullptr;
        // Leaving one direction null makes the stream one-way. The number of frames per callback
        // is left to PortAudio and may vary, which the ring allows for.
        if (Pa_OpenStream(&stream, isInput_ ? &parameters : nullptr, isInput_ ? nullptr : &parameters,
                          format_.freq, paFramesPerBufferUnspecified, paClipOff | paDitherOff,
                          isInput_ ? waveInData : waveOutDone, this)
            != paNoError)
            return false;

        // This has to be set before the stream starts. It also runs after an ordinary stop, so
        // closing a stream marks its ring as lost too.
        Pa_SetStreamFinishedCallback(stream,
                                     [](void* self) { static_cast<Stream*>(self)->ring_->markLost(); });
        if (Pa_StartStream(stream) != paNoError) {
            // The destructor would not close this one, because stream_ is still null.
            Pa_CloseStream(stream);
            return false;
        }
        // The latency that was really obtained replaces the requested one; without information it
        // stays 0.
        if (const PaStreamInfo* info = Pa_GetStreamInfo(stream))
            latency_ = isInput_ ? info->inputLatency : info->outputLatency;
        stream_ = stream;
        ++library.openStreams;
        return true;
    }

    [[nodiscard]] double latency() const { return latency_; }

private:
    static int waveInData(const void* input, void* /*output*/, unsigned long frames,
                          const PaStreamCallbackTimeInfo* /*time*/, PaStreamCallbackFlags /*flags*/,
                          void* self)
    {
        const auto& stream = *static_cast<Stream*>(self);
        // What finds no room is dropped. The stream carries on, since ending it would look like a
        // lost device.
        stream.ring_->deliver({static_cast<const std::byte*>(input), frames * stream.format_.frameSize()});
        return paContinue;
    }

    static int waveOutDone(const void* /*input*/, void* output, unsigned long frames,
                           const PaStreamCallbackTimeInfo* /*time*/, PaStreamCallbackFlags /*flags*/,
                           void* self)
    {
        const auto& stream = *static_cast<Stream*>(self);
        // The ring fills the whole output, with silence where sound is missing, so PortAudio never
        // plays leftover memory.
        stream.ring_->fetch({static_cast<std::byte*>(output), frames * stream.format_.frameSize()});
        return paContinue;
    }

    const bool isInput_;
    const PcmFormat format_;
    const std::shared_ptr<BufferRing> ring_;
    PaStream* stream_ = nullptr;
    double latency_ = 0;
};

class PortAudioDevice final : public SoundDevice
{
public:
    explicit PortAudioDevice(std::unique_ptr<Stream> stream)
        : stream_(std::move(stream))
    {}

    ~PortAudioDevice() override
    {
        // The reset makes the blocking destructor run on the worker. If it were left to the
        // closure, the stream might be destroyed on this thread after the wait.
        callWithin(closePatience, [stream = std::move(stream_)]() mutable { stream.reset(); });
    }

    [[nodiscard]] double latency() const override { return stream_->latency(); }

private:
    std::unique_ptr<Stream> stream_;
};

class PortAudioSystem final : public SoundSystem
{
public:
    QStringList deviceNames(Direction direction) override
    {
        return callWithin(openPatience, [direction] {
            const std::lock_guard lock(library.mutex);
            library.findDevices();
            QStringList names;
            for (PaDeviceIndex index = 0; index < Pa_GetDeviceCount(); ++index) {
                // The name belongs to PortAudio and lasts until Pa_Terminate(), so it is copied
                // while the mutex is held.
                if (const PaDeviceInfo* device = Pa_GetDeviceInfo(index); serves(device, direction))
                    names.append(QString::fromUtf8(device->name));
            }
            return names;
        });
    }

    std::unique_ptr<SoundDevice> open(Direction direction, const QString& name, const PcmFormat& format,
                                      std::shared_ptr<BufferRing> ring) override
    {
        // Everything is captured by value, as the worker may outlast this call. A stream that
        // starts too late is closed by the worker, when the unclaimed result is destroyed.
        std::unique_ptr<Stream> started = callWithin(openPatience, [=]() -> std::unique_ptr<Stream> {
            auto stream = std::make_unique<Stream>(direction, format, ring);
            const std::lock_guard lock(library.mutex);
            if (library.initialised && stream->start(findDevice(direction, name)))
                return stream;
            // The devices may have changed since they were last looked for.
            library.findDevices();
            // A failed start leaves the object unchanged, so it can be tried again. While another
            // stream is open the device list has not been renewed, and this merely repeats the
            // attempt.
            return stream->start(findDevice(direction, name)) ? std::move(stream) : nullptr;
        });
        return started ? std::make_unique<PortAudioDevice>(std::move(started)) : nullptr;
    }
};

} // namespace

SoundSystem& platformSoundSystem()
{
    static PortAudioSystem system;
    return system;
}
