#pragma once

#include <vector>

struct Harmonic
{
    /// In Hz.
    float frequency;
    /// Minus infinity for an absent harmonic.
    float levelDb;
    /// From 0 at the noise floor to 1 at full scale.
    float amplitude;
};

/// The harmonics of one chunk, to be read without a lock.
struct ChunkHarmonics
{
    int chunk = 0;
    /// False before the start of the sound and beyond its end.
    bool analysed = false;
    float fundamentalFreq = 0;
    /// The fundamental first. Empty unless fundamentalFreq is positive.
    std::vector<Harmonic> harmonics;
};

/// One entry for each of a run of chunks, the oldest first.
using HarmonicHistory = std::vector<ChunkHarmonics>;

/// The lengths of history that the user may choose from.
inline constexpr int minHistoryChunks = 32;
inline constexpr int maxHistoryChunks = 1024;

/// Copies `count` chunks of the active channel, starting `chunksBack` before the current one. Empty when no
/// sound is open.
[[nodiscard]] HarmonicHistory copyHarmonicHistory(int chunksBack, int count);
