#pragma once

#include "views/framework/CanvasMapping.h"

#include <vector>

/// A reference line of the pitch contour canvas.
struct PitchLine
{
    enum class Kind {
        /// The root of the key.
        Root,
        ScaleNote,
        /// With every note shown, one that the key's major scale lacks.
        Accidental,
    };

    /// Between two semitones in every tuning but the even one.
    double pitch;
    int y;
    Kind kind;
};

/// The notes of a scale from the bottom up, for whole octaves that cover the canvas; only the roots when the
/// others would crowd. The three numbers index keyRoots, scalePatterns() and tuningSystems().
[[nodiscard]] std::vector<PitchLine> pitchLines(const CanvasMapping& mapping, int key, int scale, int tuning);
