/*
 * Synthesises test sounds as vectors of samples in memory. The pitched sounds all come from
 * glide(), which adds up harmonics sample by sample, while tone() and vibratoTone() just hand it a
 * pitch curve. Both glide() and noise() overwrite a buffer from silence(), so that function alone
 * settles how many samples a duration has.
 */
#include "support/Signals.h"

#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr double twoPi = 2 * std::numbers::pi;

} // namespace

Samples glide(const std::function<double(double)>& pitchAt, double seconds, const Voice& voice)
{
    Samples samples = silence(seconds, voice.rate);
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double pitch = pitchAt(static_cast<double>(i) / voice.rate);
        // Note 69 is 440 Hz and 12 notes make an octave, so note 57 gives 220 Hz, or about 0.005
        // cycles a sample at 44100.
        const double cyclesPerSample = 440 * std::exp2((pitch - 69) / 12) / voice.rate;
        double sum = 0;
        // Harmonics stop below half a cycle a sample, as higher ones would alias. At 14080 Hz and
        // a rate of 44100 the second, 28160 Hz, is already dropped.
        for (size_t k = 1; k <= voice.partials.size() && k * cyclesPerSample < 0.5; ++k)
            sum += voice.partials[k - 1] * std::sin(k * phase);
        samples[i] = static_cast<float>(sum);
        // Adding up the phase keeps the wave free of jumps when the pitch changes. Wrapping it is
        // inaudible because each harmonic is a whole multiple.
        phase = std::fmod(phase + twoPi * cyclesPerSample, twoPi);
    }
    return samples;
}

Samples tone(double pitch, double seconds, const Voice& voice)
{
    return glide([=](double) { return pitch; }, seconds, voice);
}

Samples vibratoTone(double pitch, double width, double speed, double seconds, const Voice& voice)
{
    return glide([=](double time) { return pitch + width * std::sin(twoPi * speed * time); }, seconds, voice);
}

Samples silence(double seconds, int rate)
{
    return Samples(std::lround(seconds * rate));
}

Samples noise(double amplitude, double seconds, int rate)
{
    Samples samples = silence(seconds, rate);
    // The fixed seed is what makes each call return the same noise.
    std::mt19937 generator(1);
    std::uniform_real_distribution<double> distribution(-amplitude, amplitude);
    for (float& sample : samples)
        sample = static_cast<float>(distribution(generator));
    return samples;
}

Samples join(std::initializer_list<Samples> pieces)
{
    Samples samples;
    for (const Samples& piece : pieces)
        samples.insert(samples.end(), piece.begin(), piece.end());
    return samples;
}
