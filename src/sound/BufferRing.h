#pragma once

#include "sound/PcmFormat.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

/// The queue of buffers between the audio thread and one device, in either direction.
///
/// The audio thread's side waits; the device's side never does. Its lock is held only to copy bytes.
class BufferRing
{
public:
    BufferRing(const PcmFormat& format, int framesPerBuffer, int count);

    [[nodiscard]] int count() const { return count_; }

    // For the audio thread. A wait ends early on interrupt(), or when the device is lost.

    /// Both return the number of bytes moved.
    int read(std::span<std::byte> bytes);
    int write(std::span<const std::byte> bytes);
    /// Releases a last, incomplete buffer, and waits until the device has taken everything and then this many
    /// frames of silence.
    void drain(int silentFrames);

    [[nodiscard]] bool isFull() const;
    /// The device has said so, or has done nothing for seconds while it was waited for.
    [[nodiscard]] bool isLost() const;

    // For the device.

    /// Hands over captured frames, and returns how many bytes found room. The rest is lost.
    int deliver(std::span<const std::byte> bytes);
    /// Takes frames to play, and returns how many bytes there were. The rest is filled with silence.
    /// A starting device takes a lot at once and would run dry, so the first sound is held back until the
    /// ring is full, though for no longer than the ring lasts.
    int fetch(std::span<std::byte> bytes);
    void markLost();

    /// For any thread. Ends every wait, now and later.
    void interrupt();

private:
    using Lock = std::unique_lock<std::mutex>;

    template <typename Condition>
    bool waitUntil(Lock& lock, Condition condition);
    [[nodiscard]] std::size_t room() const { return storage_.size() - (pushed_ - popped_); }
    [[nodiscard]] std::size_t ready() const { return released_ - popped_; }
    std::size_t push(std::span<const std::byte> bytes);
    std::size_t pop(std::span<std::byte> bytes);

    const PcmFormat format_;
    const std::size_t bufferSize_;
    const int count_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::byte> storage_;

    // Bytes since the start: put in, cleared to be taken out, and taken out.
    std::uint64_t pushed_ = 0;
    std::uint64_t released_ = 0;
    std::uint64_t popped_ = 0;
    /// Bytes of silence that the device has been given since the first write, or the last sound.
    std::uint64_t silenceFetched_ = 0;
    std::uint64_t deviceCalls_ = 0;
    bool interrupted_ = false;
    bool lost_ = false;
};
