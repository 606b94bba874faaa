/*
 * Draws the sounds and the device scripts of a random run. A wave is built channel by channel from
 * passages of silence, noise and tones, then packed to the width that the format asks for. Opening
 * a device first writes a new script for its direction into the one set of scripted devices, and
 * only then passes the call on.
 */
#include "e2e/RandomSounds.h"

namespace {

Samples randomPassage(Dice& dice, int rate)
{
    const double seconds = dice.awkward(5, 1500) / 1000.0;
    const double pitch = dice.between(20, 110);
    const double slope = dice.between(-40, 40);
    switch (dice.between(0, 7)) {
    case 0:
        return silence(seconds, rate);
    case 1:
        return noise(dice.pick({0.001, 0.3, 2.0}), seconds, rate);
    case 2:
        return tone(pitch, seconds, {rate, {dice.pick({0.001, 0.5, 20.0})}});
    case 3:
        // The pitch may leave the range it was drawn from: 20 with a slope of -40 is down at -40
        // after 1.5 s.
        return glide([=](double time) { return pitch + slope * time; }, seconds, {rate});
    default:
        return vibratoTone(pitch, dice.between(0, 10) / 10.0, dice.between(3, 9), seconds + 0.4, {rate});
    }
}

Samples randomChannel(Dice& dice, int rate, int frames)
{
    Samples samples;
    const bool silent = dice.oneIn(12);
    while (!silent && std::ssize(samples) < frames)
        samples = join({samples, randomPassage(dice, rate)});
    // Cuts off what the last passage has too much. A silent channel is still empty here and gets
    // nothing but zeros.
    samples.resize(frames);
    return samples;
}

QByteArray toUnsignedBytes(const Pcm& samples)
{
    QByteArray bytes;
    // 8-bit wave data is unsigned with its zero at 128: -32768 becomes 0, and 32767 becomes 127 +
    // 128 = 255.
    for (const std::int16_t sample : samples)
        bytes.append(static_cast<char>(sample / 256 + 128));
    return bytes;
}

} // namespace

Wave randomWave(Dice& dice, const PcmFormat& format, int frames)
{
    std::vector<Samples> channels(format.channels);
    for (Samples& channel : channels)
        channel = randomChannel(dice, format.freq, frames);
    const Pcm samples = toPcm(channels);
    return {format.freq, format.channels, format.bits,
            format.bits == 8 ? toUnsignedBytes(samples) : toBytes(samples)};
}

std::unique_ptr<SoundDevice> FickleDevices::open(Direction direction, const QString& name,
                                                 const PcmFormat& format, std::shared_ptr<BufferRing> ring)
{
    using enum ScriptedSoundSystem::Ending;
    constexpr int signatureFrames = 16;

    const auto ending = dice_.pick({Silence, Silence, Stall, Stall, Vanish});
    if (direction == Direction::Input) {
        devices_.input = randomWave(dice_, format, dice_.between(signatureFrames, 2 * format.freq)).data;
        // A frame of 8 or 16 bits takes at least one byte, so the shortest input of 16 frames has
        // room for these 16 bytes.
        for (int byte = 0; byte < signatureFrames; ++byte)
            devices_.input[byte] = static_cast<char>(dice_.between(1, 127));
        devices_.inputEnding = ending;
        devices_.refusesInput = dice_.oneIn(12);
    } else {
        devices_.outputBytes = format.bytesIn(dice_.between(0, 2 * format.freq));
        devices_.outputEnding = ending;
        // Without a device a sound plays at its true speed, which leaves time for other commands meanwhile.
        devices_.refusesOutput = dice_.oneIn(3);
    }
    return devices_.open(direction, name, format, std::move(ring));
}
