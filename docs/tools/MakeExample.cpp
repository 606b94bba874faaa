// Synthesises the example sound: three slurred phrases in A minor, on something like a bowed string.

#include "support/Signals.h"
#include "support/WaveFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr double twoPi = 2 * std::numbers::pi;

struct Note
{
    /// A few cents off the note number, as a player would be.
    double pitch;
    double seconds;
    /// In semitones either side of the pitch.
    double vibratoWidth = 0;
};

/// Notes that are slurred together.
using Phrase = std::vector<Note>;

/// Rises smoothly from 0 to 1 while `time` goes from 0 to `length`.
double ease(double time, double length)
{
    return (1 - std::cos(std::numbers::pi * std::clamp(time / length, 0.0, 1.0))) / 2;
}

/// It sets in once the note has spoken, and quickens a little.
double vibratoAt(const Note& note, double time)
{
    constexpr double onsetSeconds = 0.55;
    constexpr double firstSpeed = 5.3;
    constexpr double speedGainPerSecond = 0.4;
    const double cycles = (firstSpeed + speedGainPerSecond * time / 2) * time;
    return note.vibratoWidth * ease(time, onsetSeconds) * std::sin(twoPi * cycles);
}

double pitchAt(const Phrase& phrase, double time)
{
    constexpr double slurSeconds = 0.03;
    double pitch = phrase.front().pitch;
    for (const Note& note : phrase) {
        pitch = std::lerp(pitch, note.pitch + vibratoAt(note, time), ease(time, slurSeconds));
        time -= note.seconds;
    }
    return pitch;
}

/// From 0 to 1: a swell over the whole phrase, with a dip where one note gives way to the next.
double loudnessAt(const Phrase& phrase, double length, double time)
{
    constexpr double attackSeconds = 0.07;
    constexpr double releaseSeconds = 0.3;
    constexpr double swell = 0.55;
    constexpr double dip = 0.35;
    constexpr double dipSeconds = 0.06;

    double loudness = ease(time, attackSeconds) * ease(length - time, releaseSeconds)
                      * (1 - swell + swell * std::sin(std::numbers::pi * time / length));
    for (const Note& note : phrase) {
        time -= note.seconds;
        loudness *= 1 - dip + dip * ease(std::abs(time), dipSeconds);
    }
    return loudness;
}

/// The tone grows brighter as it grows louder, and carries a little of the bow's noise.
Samples play(const Phrase& phrase)
{
    const Voice body{.partials = {0.30, 0.14, 0.06, 0.03, 0.01}};
    const Voice sheen{.partials = {0, 0.04, 0.08, 0.04, 0.06, 0.03, 0.035, 0.015, 0.018, 0.008, 0.009, 0.004,
                                   0.004, 0.002, 0.002, 0.001}};
    constexpr double bowNoise = 0.003;

    double length = 0;
    for (const Note& note : phrase)
        length += note.seconds;
    const auto melody = std::bind_front(pitchAt, phrase);

    Samples samples = glide(melody, length, body);
    const Samples upper = glide(melody, length, sheen);
    const Samples hiss = noise(bowNoise, length);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double loudness = loudnessAt(phrase, length, static_cast<double>(i) / body.rate);
        samples[i] = static_cast<float>(loudness * (samples[i] + loudness * upper[i] + hiss[i]));
    }
    return samples;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: make-example SOUND.wav\n");
        return 2;
    }

    const Samples rest = silence(0.25);
    const Samples tune = join({
        rest,
        play({{64.02, 0.45}, {66.96, 0.45}, {69, 1.45, 0.25}}),
        rest,
        play({{71.06, 0.35}, {71.97, 0.35}, {71.04, 0.35}, {67, 0.45}, {74.08, 1.9, 0.35}}),
        rest,
        play({{71.95, 0.4}, {71.05, 0.35}, {66.97, 0.35}, {64, 0.5}, {69.02, 1.65, 0.3}}),
        rest,
    });
    writeWave(argv[1], {tune});
    return readWave(argv[1]) ? 0 : 1;
}
