/*
 * Replaces audio hardware with one thread for each open device, which moves bytes between a
 * BufferRing and the scripted input or the record of played sound. The thread repeats capture() or
 * play() until the destructor stops it, and both ask carriesOn() what to do once their script has
 * run out. The record is shared with callers under a mutex, but the script's fields are read
 * without one.
 */
#include "support/ScriptedSoundSystem.h"

#include "sound/BufferRing.h"

#include <chrono>
#include <thread>

class ScriptedSoundSystem::Device final : public SoundDevice
{
public:
    Device(ScriptedSoundSystem& script, Direction direction, const PcmFormat& format,
           std::shared_ptr<BufferRing> ring)
        : script_(script)
        , ring_(std::move(ring))
        , block_(format.bytesIn(framesPerTurn))
    {
        ++script_.openDevices_;
        thread_ = std::thread([this, direction] {
            while (!closed_) {
                // A turn that moved nothing sleeps briefly, so a ring that has no room or no data
                // does not keep a core busy.
                if ((direction == Direction::Input ? capture() : play()) == 0)
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
    }

    ~Device() override
    {
        closed_ = true;
        thread_.join();
        --script_.openDevices_;
    }

    [[nodiscard]] double latency() const override { return 0; }

private:
    /// Deliberately no divisor of a usual buffer.
    static constexpr int framesPerTurn = 300;

    [[nodiscard]] bool carriesOn(Ending ending) const
    {
        if (ending == Ending::Vanish)
            ring_->markLost();
        // Stall and Vanish both end the transfer, but Vanish also marks the ring as lost, again on
        // each turn until the device is closed.
        return ending == Ending::Silence;
    }

    int capture()
    {
        const auto input = std::as_bytes(std::span(script_.input.constData(), script_.input.size()));
        if (done_ < std::ssize(input)) {
            // Near the end the block shrinks to what is left: with 600-byte blocks and 1000 bytes
            // of input, the second offer is 400 bytes.
            const int count =
                ring_->deliver(input.subspan(done_).first(std::min(block_.size(), input.size() - done_)));
            done_ += count;
            return count;
        }
        // Silence comes at a leisurely pace, so that a recording does not fill the disk.
        if (carriesOn(script_.inputEnding))
            ring_->deliver(block_);
        // Zero even after silence was delivered, because that is what makes the thread sleep.
        return 0;
    }

    int play()
    {
        // Checked between blocks, so the output may overshoot: with 600-byte blocks and a limit of
        // 1000, the ending comes after 1200 bytes.
        if (done_ >= script_.outputBytes && !carriesOn(script_.outputEnding))
            return 0;
        const int count = ring_->fetch(block_);
        const std::lock_guard lock(script_.mutex_);
        script_.played_.insert(script_.played_.end(), block_.begin(), block_.begin() + count);
        done_ += count;
        return count;
    }

    // Used by the thread and the destructor, so the sound system must outlive its devices.
    ScriptedSoundSystem& script_;
    std::shared_ptr<BufferRing> ring_;
    std::vector<std::byte> block_;
    int done_ = 0;
    std::atomic<bool> closed_ = false;
    std::thread thread_;
};

QByteArray ScriptedSoundSystem::played() const
{
    const std::lock_guard lock(mutex_);
    return {reinterpret_cast<const char*>(played_.data()), static_cast<int>(played_.size())};
}

QStringList ScriptedSoundSystem::deviceNames(Direction direction)
{
    return {direction == Direction::Input ? "Scripted microphone" : "Scripted speakers"};
}

std::unique_ptr<SoundDevice> ScriptedSoundSystem::open(Direction direction, const QString& /*name*/,
                                                       const PcmFormat& format,
                                                       std::shared_ptr<BufferRing> ring)
{
    if (direction == Direction::Input ? refusesInput : refusesOutput)
        return nullptr;
    return std::make_unique<Device>(*this, direction, format, std::move(ring));
}
