#pragma once

/// The layout of interleaved integer samples.
struct PcmFormat
{
    static constexpr int minFreq = 1000;
    static constexpr int maxFreq = 768000;
    static constexpr int maxChannels = 256;

    /// The sample rate in Hz.
    int freq = 0;
    int channels = 0;
    int bits = 0;

    /// Both in bytes.
    [[nodiscard]] int sampleSize() const { return (bits + 7) / 8; }
    [[nodiscard]] int frameSize() const { return channels * sampleSize(); }

    [[nodiscard]] bool isPlausible() const
    {
        return freq >= minFreq && freq <= maxFreq && channels >= 1 && channels <= maxChannels && bits > 0;
    }

    bool operator==(const PcmFormat&) const = default;
};
