#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

/// Synthesised sounds whose pitch, partials and timing are known exactly.

using Samples = std::vector<float>;

struct Voice
{
    int rate = 44100;
    /// Amplitude of each harmonic, the fundamental first. Those above half the rate are left out.
    std::vector<double> partials = {0.3, 0.15, 0.1, 0.05};
};

/// A phase-continuous tone that follows `pitchAt(seconds)`, in note numbers.
[[nodiscard]] Samples glide(const std::function<double(double)>& pitchAt, double seconds,
                            const Voice& voice = {});

[[nodiscard]] Samples tone(double pitch, double seconds, const Voice& voice = {});

/// A tone that swings `width` semitones either side of `pitch`, `speed` times a second.
[[nodiscard]] Samples vibratoTone(double pitch, double width, double speed, double seconds,
                                  const Voice& voice = {});

[[nodiscard]] Samples silence(double seconds, int rate = 44100);

/// Uniform white noise, the same on every call.
[[nodiscard]] Samples noise(double amplitude, double seconds, int rate = 44100);

[[nodiscard]] Samples join(std::initializer_list<Samples> pieces);
