#pragma once

#include "support/Signals.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

/// WAV files for tests, written and read without the program's own code.

/// Interleaved 16-bit samples.
using Pcm = std::vector<std::int16_t>;

/// The channels are equally long.
[[nodiscard]] Pcm toPcm(const std::vector<Samples>& channels);
/// Samples that are never 0 and show no pattern, so that a gap, a repeat or a shift cannot go unnoticed.
[[nodiscard]] Pcm uniquePcm(int count);
[[nodiscard]] Pcm withoutSilentEnds(const Pcm& samples);

[[nodiscard]] QByteArray toBytes(const Pcm& samples);
[[nodiscard]] Pcm pcmFromBytes(const QByteArray& bytes);
[[nodiscard]] QByteArray littleEndian(std::uint32_t value, int byteCount);

struct Wave
{
    int rate = 44100;
    int channels = 1;
    int bits = 16;
    QByteArray data = {};

    /// The whole file, with the canonical 44-byte header.
    [[nodiscard]] QByteArray bytes() const;
    [[nodiscard]] Pcm pcm() const { return pcmFromBytes(data); }
};

void writeFile(const QString& path, const QByteArray& contents);
/// Empty when the file cannot be read.
[[nodiscard]] QByteArray readFile(const QString& path);

/// A 16-bit file with one entry for each channel.
void writeWave(const QString& path, const std::vector<Samples>& channels, int rate = 44100);
/// Nothing unless the file has the canonical header, with every field right, and holds whole frames.
[[nodiscard]] std::optional<Wave> readWave(const QString& path);
