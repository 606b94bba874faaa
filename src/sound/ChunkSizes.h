#pragma once

#include "analysis/AnalysedSound.h"

/// A length as the preferences give it.
struct SizeSetting
{
    int value = 0;
    /// Otherwise the value counts frames.
    bool inMilliseconds = true;
    bool roundToPowerOfTwo = true;

    [[nodiscard]] int frames(int rate) const;
};

/// The window and the step of the analysis, initially at their defaults.
struct ChunkSizes
{
    SizeSetting window{48};
    SizeSetting step{24};

    [[nodiscard]] ChunkGeometry geometryAt(int rate) const
    {
        return {rate, window.frames(rate), step.frames(rate)};
    }
};

inline constexpr int minWindowSize = 32;
inline constexpr int maxWindowSize = 1 << 17;

/// The nearest geometry that can be analysed: a window within its limits, and a step of at most the window.
[[nodiscard]] ChunkGeometry workingGeometry(ChunkGeometry wanted);
