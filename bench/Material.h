#pragma once

#include <string>

/// The sounds that the benchmarks work on: 44100 Hz, mono, 16 bit, with eight partials and a little noise.
enum class Material {
    /// Slurred notes of 0.25 to 0.75 s with vibrato, over two octaves. It repeats every ten seconds.
    Melody,
    /// One unbroken note with a slight vibrato.
    Drone,
};

inline constexpr int materialRate = 44100;

/// A folder that lasts as long as the program.
[[nodiscard]] std::string scratchFolder();

/// The path of a WAV file, which is written on first use.
[[nodiscard]] std::string materialFile(Material material, int seconds);
