/*
 * Converts between blocks of floats, one for each channel, and the interleaved PCM bytes that
 * derived streams transfer. Writing encodes into a shared byte buffer and passes it to
 * write_raw_bytes(); reading fills the same buffer through read_bytes() and decodes what came. The
 * sample width and channel count are settled once for each block, outside the loops. A derived
 * class must call setOpened() before frames can move, since the mode and format come from there.
 */
#include "sound/SoundStream.h"

#include "analysis/Numeric.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "Samples are taken in the host's byte order.");

namespace {

/// sample = value * scale + centre, truncated. In single precision, and with a true division on the way
/// back, every 8-bit and 16-bit sample survives the round trip.
template <typename Sample>
struct Coding
{
    float scale;
    float centre;
    // The limits apply to the scaled value, in units of the stored sample.
    float lowest;
    float highest;

    [[nodiscard]] Sample encode(float value) const
    {
        // In 16 bits, 0.5 gives 16383.5 and is stored as 16383, while 1.5 is held at 32767. The
        // limit comes before the cast because converting a float that the integer type cannot hold
        // is undefined.
        return static_cast<Sample>(bounded(value * scale + centre, lowest, highest));
    }
    // The lowest 16-bit sample, -32768, decodes to slightly less than -1, because the scale is
    // 32767.
    [[nodiscard]] float decode(Sample sample) const { return (static_cast<float>(sample) - centre) / scale; }
};

constexpr Coding<std::uint8_t> eightBit{127, PcmFormat::eightBitSilence, 0, 255};
constexpr Coding<std::int16_t> sixteenBit{32767, 0, -32768, 32767};
/// The upper limit is the last float below 2^31.
constexpr Coding<std::int32_t> thirtyTwoBit{0x1p31F, 0, -0x1p31F, 0x1p31F - 128};

/// Calls `convert` with the coding of a width that has passed checkSampleWidth().
template <typename Convert>
void withCoding(int bits, Convert convert)
{
    // Any width but 8 and 16 falls through to 32 bits, so an unchecked 24 would step four bytes
    // for every three-byte sample.
    if (bits == 8)
        convert(eightBit);
    else if (bits == 16)
        convert(sixteenBit);
    else
        convert(thirtyTwoBit);
}

/// Calls `convert` with the channel count, as a constant for mono and stereo so that those loops vectorise.
template <typename Convert>
void withStride(int channels, Convert convert)
{
    if (channels == 1)
        convert(std::integral_constant<std::size_t, 1>());
    else if (channels == 2)
        convert(std::integral_constant<std::size_t, 2>());
    else
        convert(static_cast<std::size_t>(channels));
}

template <typename Sample>
void interleave(Coding<Sample> coding, const SampleBlocks& blocks, std::byte* bytes, int channels, int frames)
{
    withStride(channels, [=, &blocks](auto stride) {
        for (std::size_t channel = 0; channel < stride; ++channel) {
            // One block written to a stereo stream goes to both channels.
            const float* block = blocks[channel % blocks.size()].data();
            for (int frame = 0; frame < frames; ++frame) {
                const Sample sample = coding.encode(block[frame]);
                // In 16-bit stereo, frame 3 of channel 1 lies at byte (3 * 2 + 1) * 2 = 14.
                // Copying bytes puts no demand on the buffer's alignment.
                std::memcpy(bytes + (frame * stride + channel) * sizeof(Sample), &sample, sizeof(Sample));
            }
        }
    });
}

template <typename Sample>
void deinterleave(Coding<Sample> coding, const std::byte* bytes, SampleBlocks& blocks, int channels,
                  int frames)
{
    withStride(channels, [=, &blocks](auto stride) {
        for (std::size_t channel = 0; channel < stride; ++channel) {
            // When channels share a block, the last one wins: stereo read into a single block
            // leaves channel 1 there.
            float* block = blocks[channel % blocks.size()].data();
            for (int frame = 0; frame < frames; ++frame) {
                Sample sample;
                std::memcpy(&sample, bytes + (frame * stride + channel) * sizeof(Sample), sizeof(Sample));
                block[frame] = coding.decode(sample);
            }
        }
    });
}

} // namespace

bool checkSampleWidth(int bits)
{
    if (bits == 8 || bits == 16 || bits == 32)
        return true;
    std::fprintf(stderr, "%d bit data is not suported yet\n", bits);
    return false;
}

int SoundStream::read_sample_frames(std::byte* buffer, int frames)
{
    // The division drops a partial frame: 10 bytes of 4-byte frames count as 2.
    return mode_ != 0 ? read_bytes({buffer, format_.bytesIn(frames)}) / format_.frameSize() : 0;
}

int SoundStream::write_sample_frames(const std::byte* buffer, int frames)
{
    return mode_ != 0 ? write_raw_bytes({buffer, format_.bytesIn(frames)}) / format_.frameSize() : 0;
}

int SoundStream::write_float_channels(const SampleBlocks& blocks, int frames)
{
    if (!checkSampleWidth(bits()))
        return 0;
    std::byte* bytes = interleavedBuffer(frames);
    withCoding(bits(), [&](auto coding) { interleave(coding, blocks, bytes, channels(), frames); });
    return write_sample_frames(bytes, frames);
}

int SoundStream::read_float_channels(SampleBlocks& blocks, int frames)
{
    if (!checkSampleWidth(bits()))
        return 0;
    std::byte* bytes = interleavedBuffer(frames);
    const int framesRead = read_sample_frames(bytes, frames);
    // Only the frames that arrived are decoded; the rest of each block keeps its old contents, and
    // padding is left to the caller.
    withCoding(bits(), [&](auto coding) { deinterleave(coding, bytes, blocks, channels(), framesRead); });
    return framesRead;
}

int SoundStream::write_read_float_channels(const SampleBlocks& output, SampleBlocks& input, int frames)
{
    // The output goes first, and its count is dropped.
    write_float_channels(output, frames);
    return read_float_channels(input, frames);
}

void SoundStream::setOpened(int mode, const PcmFormat& format)
{
    mode_ = mode;
    format_ = format;
}

std::byte* SoundStream::interleavedBuffer(int frames)
{
    // The buffer only grows, so blocks of a steady size allocate once. The pointer holds until a
    // larger block is asked for.
    if (interleaved_.size() < format_.bytesIn(frames))
        interleaved_.resize(format_.bytesIn(frames));
    return interleaved_.data();
}
