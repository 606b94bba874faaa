/*
 * Bytes pass through a circular store between one thread that waits and a device that calls in and
 * is served at once. write() and fetch() carry playback, deliver() and read() carry capture. Three
 * counters only ever grow, with popped_ <= released_ <= pushed_, and their remainders by the
 * store's size give the positions in it. Each call from the device raises deviceCalls_ and wakes
 * the waiter, which takes a long standstill of that count for a lost device.
 */
#include "sound/BufferRing.h"

#include <algorithm>
#include <chrono>

namespace {

/// Patience is counted in naps rather than by the clock, so that a program that was suspended does not blame
/// the device. It is generous, because a wireless headset can take seconds to start.
constexpr std::chrono::milliseconds nap{100};
// Forty naps of 100 ms make about four seconds without a single device call.
constexpr int napsUntilLost = 40;

} // namespace

BufferRing::BufferRing(const PcmFormat& format, int framesPerBuffer, int count)
    : format_(format)
    , bufferSize_(format.bytesIn(framesPerBuffer))
    , count_(count)
    , storage_(bufferSize_ * count)
{}

// The condition is tested before the flags, so bytes that are ready can still be read after an
// interrupt or a loss.
template <typename Condition>
bool BufferRing::waitUntil(Lock& lock, Condition condition)
{
    int idleNaps = 0;
    while (!condition()) {
        if (interrupted_ || lost_)
            return false;
        // A device call counts as a sign of life even when it leaves the condition unmet, so a
        // slow device is not given up.
        const std::uint64_t calls = deviceCalls_;
        if (changed_.wait_for(lock, nap, [&] { return deviceCalls_ != calls || interrupted_ || lost_; }))
            idleNaps = 0;
        else if (++idleNaps >= napsUntilLost)
            lost_ = true;
    }
    return true;
}

int BufferRing::read(std::span<std::byte> bytes)
{
    Lock lock(mutex_);
    std::size_t done = 0;
    // A result shorter than the request means that the wait was interrupted or the device was
    // lost. An empty request returns 0 without waiting.
    while (done < bytes.size() && waitUntil(lock, [this] { return ready() > 0; }))
        done += pop(bytes.subspan(done));
    return static_cast<int>(done);
}

int BufferRing::write(std::span<const std::byte> bytes)
{
    Lock lock(mutex_);
    std::size_t done = 0;
    while (done < bytes.size() && waitUntil(lock, [this] { return room() > 0; })) {
        done += push(bytes.subspan(done));
        // Only whole buffers are released: with 400-byte buffers and 1000 bytes pushed, 800 may be
        // fetched. The maximum keeps what drain() released earlier; otherwise released_ could fall
        // below popped_ and ready() would wrap around.
        released_ = std::max(released_, pushed_ - pushed_ % bufferSize_);
    }
    return static_cast<int>(done);
}

void BufferRing::drain(int silentFrames)
{
    Lock lock(mutex_);
    released_ = pushed_;
    // Before the first write fetch() counts no silence, so waiting for it would not end while the
    // device kept calling.
    if (pushed_ > 0)
        waitUntil(lock, [&] { return ready() == 0 && silenceFetched_ >= format_.bytesIn(silentFrames); });
}

bool BufferRing::isFull() const
{
    const std::lock_guard lock(mutex_);
    return room() == 0;
}

bool BufferRing::isLost() const
{
    const std::lock_guard lock(mutex_);
    return lost_;
}

int BufferRing::deliver(std::span<const std::byte> bytes)
{
    const std::lock_guard lock(mutex_);
    // Cutting off inside a frame would shift the channels of all that follows. With 10 bytes of
    // room and 4-byte frames, 8 are taken.
    const std::size_t roomInWholeFrames = room() - room() % format_.frameSize();
    const std::size_t count = push(bytes.first(std::min(bytes.size(), roomInWholeFrames)));
    released_ = pushed_;
    ++deviceCalls_;
    changed_.notify_all();
    return static_cast<int>(count);
}

int BufferRing::fetch(std::span<std::byte> bytes)
{
    const std::lock_guard lock(mutex_);
    // In a ring of 1600 bytes with fetches of 400, a sound too short to fill it starts at the
    // fifth fetch, after 1600 bytes of silence.
    const bool isFillingUp = popped_ == 0 && room() > 0 && silenceFetched_ < storage_.size();
    const std::size_t count = isFillingUp ? 0 : pop(bytes);
    const auto silence = static_cast<std::byte>(format_.bits == 8 ? PcmFormat::eightBitSilence : 0);
    std::ranges::fill(bytes.subspan(count), silence);
    // A fetch that got sound restarts the count with its own silent tail: 100 bytes of sound in a
    // request for 400 leave 300.
    if (pushed_ > 0)
        silenceFetched_ = (count > 0 ? 0 : silenceFetched_) + bytes.size() - count;
    ++deviceCalls_;
    changed_.notify_all();
    return static_cast<int>(count);
}

void BufferRing::markLost()
{
    const std::lock_guard lock(mutex_);
    lost_ = true;
    changed_.notify_all();
}

void BufferRing::interrupt()
{
    const std::lock_guard lock(mutex_);
    interrupted_ = true;
    changed_.notify_all();
}

std::size_t BufferRing::push(std::span<const std::byte> bytes)
{
    const std::size_t count = std::min(bytes.size(), room());
    const std::size_t start = pushed_ % storage_.size();
    // The copy is split where the store ends. With a size of 1000, a start of 900 and 300 bytes,
    // 100 go to the end and 200 to the front.
    const std::size_t beforeWrap = std::min(count, storage_.size() - start);
    std::copy_n(bytes.data(), beforeWrap, storage_.data() + start);
    std::copy_n(bytes.data() + beforeWrap, count - beforeWrap, storage_.data());
    pushed_ += count;
    return count;
}

std::size_t BufferRing::pop(std::span<std::byte> bytes)
{
    // The limit is ready(), not all that was pushed, so an unreleased part of a buffer stays in
    // the ring.
    const std::size_t count = std::min(bytes.size(), ready());
    const std::size_t start = popped_ % storage_.size();
    const std::size_t beforeWrap = std::min(count, storage_.size() - start);
    std::copy_n(storage_.data() + start, beforeWrap, bytes.data());
    std::copy_n(storage_.data(), count - beforeWrap, bytes.data() + beforeWrap);
    popped_ += count;
    return count;
}
