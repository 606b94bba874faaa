#pragma once

#include <cstddef>

/// The layout of interleaved integer samples.
struct PcmFormat
{
    static constexpr int minFreq = 1000;
    static constexpr int maxFreq = 768000;
    static constexpr int maxChannels = 256;
    /// 8-bit samples are unsigned; wider ones are signed.
    static constexpr int eightBitSilence = 127;

    /// The sample rate in Hz.
    int freq = 0;
    int channels = 0;
    int bits = 0;

    /// In bytes.
    [[nodiscard]] int sampleSize() const { return (bits + 7) / 8; }
    [[nodiscard]] int frameSize() const { return channels * sampleSize(); }
    [[nodiscard]] std::size_t bytesIn(int frames) const
    {
        return static_cast<std::size_t>(frames) * frameSize();
    }

    [[nodiscard]] bool isPlausible() const
    {
        return freq >= minFreq && freq <= maxFreq && channels >= 1 && channels <= maxChannels && bits > 0;
    }

    bool operator==(const PcmFormat&) const = default;
};
