#pragma once

#include "analysis/Numeric.h"

/// How the user wants the score laid out and written.
struct ScoreOptions
{
    static constexpr double minScale = 1;
    static constexpr double maxScaleX = 100;
    static constexpr double maxScaleY = 30;

    /// Pixels for each second, and from one staff line to the next.
    double scaleX = 40;
    double scaleY = 10;
    /// Otherwise the treble staff alone.
    bool bothClefs = true;
    /// Otherwise blocks as long as the notes.
    bool showNotes = true;
    /// Otherwise a note is as opaque as it is loud.
    bool opaqueNotes = false;
    bool useFlats = false;
    /// Also the very short ones, and those far from the staves.
    bool showAllNotes = false;
    /// In semitones.
    int transposeLevel = 0;

    /// The pixels in a number of staff spaces, the distance between two lines.
    [[nodiscard]] int spaces(double count) const { return roundToInt(count * scaleY); }
};
