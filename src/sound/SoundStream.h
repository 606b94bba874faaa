#pragma once

#include "sound/PcmFormat.h"
#include "sound/SoundError.h"

#include <cstddef>
#include <span>
#include <vector>

/// The bits of a stream's mode. For a device, reading is capture and writing is playback.
enum StreamMode { StreamRead = 1, StreamWrite = 2 };

/// One block of samples in -1 ... 1 for each channel.
using SampleBlocks = std::vector<std::vector<float>>;

/// A source or sink of PCM frames, for one thread at a time. Every transfer returns how much it moved.
class SoundStream
{
public:
    SoundStream() = default;
    virtual ~SoundStream() = default;

    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    [[nodiscard]] const PcmFormat& format() const { return format_; }
    [[nodiscard]] int freq() const { return format_.freq; }
    [[nodiscard]] int channels() const { return format_.channels; }
    [[nodiscard]] int bits() const { return format_.bits; }
    /// 0 before opening.
    [[nodiscard]] int mode() const { return mode_; }
    /// What made a transfer come up short. The end of a file is no error.
    [[nodiscard]] SoundError error() const { return error_; }

    virtual int read_bytes(std::span<std::byte> buffer) = 0;
    virtual int write_raw_bytes(std::span<const std::byte> buffer) = 0;
    int read_sample_frames(std::byte* buffer, int frames);
    int write_sample_frames(const std::byte* buffer, int frames);

    [[nodiscard]] virtual int spareQuery1() const { return 0; }
    [[nodiscard]] virtual int spareQuery2() const { return 0; }

    /// Channel i of the stream goes with block i modulo the number of blocks. Samples out of range are
    /// clamped.
    int write_float_channels(const SampleBlocks& blocks, int frames);
    int read_float_channels(SampleBlocks& blocks, int frames);
    /// Returns the frames read.
    int write_read_float_channels(const SampleBlocks& output, SampleBlocks& input, int frames);

protected:
    void setOpened(int mode, const PcmFormat& format);
    void setError(SoundError error) { error_ = error; }

private:
    [[nodiscard]] std::byte* interleavedBuffer(int frames);

    PcmFormat format_;
    int mode_ = 0;
    SoundError error_ = SoundError::None;
    std::vector<std::byte> interleaved_;
};

/// Whether samples of this width can be converted. Says so on standard error when they cannot.
[[nodiscard]] bool checkSampleWidth(int bits);
