/*
 * Converts sound between float channels, interleaved 16-bit samples, raw bytes and WAV files.
 * Writing goes from toPcm() through toBytes() and Wave::bytes() to writeFile(). Reading takes the
 * fields from fixed offsets and then builds the file anew with Wave::bytes() to check it, so the
 * writer also defines what the reader accepts.
 */
#include "support/WaveFiles.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

Pcm toPcm(const std::vector<Samples>& channels)
{
    Pcm samples;
    // The first channel sets the length, so there must be at least one channel and none may be
    // shorter.
    for (std::size_t frame = 0; frame < channels.front().size(); ++frame) {
        for (const Samples& channel : channels)
            samples.push_back(
                static_cast<std::int16_t>(std::lround(std::clamp(channel[frame], -1.0F, 1.0F) * 32767)));
    }
    return samples;
}

Pcm uniquePcm(int count)
{
    // Seeding with the count makes the result repeatable for each length.
    std::mt19937 random(count);
    Pcm samples(count);
    for (std::int16_t& sample : samples) {
        // Samples start at 0 and are drawn again until the low 16 bits of the number are not 0.
        while (sample == 0)
            sample = static_cast<std::int16_t>(random());
    }
    return samples;
}

Pcm withoutSilentEnds(const Pcm& samples)
{
    const auto isSound = [](std::int16_t sample) { return sample != 0; };
    const auto first = std::ranges::find_if(samples, isSound);
    // The search from the back stops at the first sound, so {0, 5, 0, 7, 0} gives {5, 0, 7}, and
    // pure silence gives an empty result.
    return {first, std::find_if(samples.rbegin(), std::make_reverse_iterator(first), isSound).base()};
}

QByteArray toBytes(const Pcm& samples)
{
    return {reinterpret_cast<const char*>(samples.data()), static_cast<int>(samples.size() * 2)};
}

Pcm pcmFromBytes(const QByteArray& bytes)
{
    // Halving drops an odd last byte, as when a file is read while its writer is still busy.
    Pcm samples(bytes.size() / 2);
    std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
    return samples;
}

QByteArray littleEndian(std::uint32_t value, int byteCount)
{
    QByteArray bytes(sizeof value, 0);
    qToLittleEndian(value, bytes.data());
    // The low bytes come first, so cutting the end keeps the value if it fits: 44100 in two bytes
    // is 44 AC in hexadecimal.
    return bytes.left(byteCount);
}

QByteArray Wave::bytes() const
{
    const int frameSize = channels * bits / 8;
    // The first length leaves out the 8 bytes up to its own end, hence 36 and not 44.
    return "RIFF" + littleEndian(36 + data.size(), 4) + "WAVEfmt " + littleEndian(16, 4) + littleEndian(1, 2)
           + littleEndian(channels, 2) + littleEndian(rate, 4) + littleEndian(rate * frameSize, 4)
           + littleEndian(frameSize, 2) + littleEndian(bits, 2) + "data" + littleEndian(data.size(), 4)
           + data;
}

void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        throw std::runtime_error("Cannot write " + path.toStdString());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeWave(const QString& path, const std::vector<Samples>& channels, int rate)
{
    writeFile(path, Wave{rate, static_cast<int>(channels.size()), 16, toBytes(toPcm(channels))}.bytes());
}

std::optional<Wave> readWave(const QString& path)
{
    constexpr int headerLength = 44;
    const QByteArray bytes = readFile(path);
    if (bytes.size() < headerLength)
        return std::nullopt;
    const Wave wave{qFromLittleEndian<qint32>(bytes.data() + 24),
                    qFromLittleEndian<qint16>(bytes.data() + 22),
                    qFromLittleEndian<qint16>(bytes.data() + 34), bytes.mid(headerLength)};
    const int frameSize = wave.channels * wave.bits / 8;
    // The size is checked first because the remainder of a division by 0 is undefined. Comparing
    // the rebuilt file covers the fields that were not read, and turns down files with additional
    // chunks.
    if (frameSize <= 0 || wave.data.size() % frameSize != 0 || wave.bytes() != bytes)
        return std::nullopt;
    return wave;
}
