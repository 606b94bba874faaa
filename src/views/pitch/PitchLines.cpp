/*
 * Lists the reference lines by stepping up in octaves from a root at or below the canvas's bottom,
 * keeping the tuning's notes that the scale contains.
 */
#include "views/pitch/PitchLines.h"

#include "analysis/MusicTables.h"

#include <algorithm>

namespace {

/// In semitones for each pixel.
constexpr double coarsestZoomForAllLines = 0.1;

PitchLine::Kind kindOfLine(int noteType, int scale)
{
    if (noteType == 0)
        return PitchLine::Kind::Root;
    // Only the scale of all notes tells accidentals apart.
    const bool accidental = scale == allNotesScale && !scalePatterns()[majorScale].noteFlags[noteType];
    return accidental ? PitchLine::Kind::Accidental : PitchLine::Kind::ScaleNote;
}

} // namespace

std::vector<PitchLine> pitchLines(const CanvasMapping& mapping, int key, int scale, int tuning)
{
    const TuningSystem& system = tuningSystems().at(tuning);
    const ScalePattern& pattern = scalePatterns().at(scale);
    const int bottom = floorToInt(mapping.viewBottom);
    // With bottom 50 and root 9, the distance 41 is 5 semitones above a root, so the lowest root
    // is 45.
    const int lowestRoot = bottom - pitchClass(bottom - keyRoots.at(key) - pattern.rootOffset);
    // The loop runs once more than this, because the first octave may begin below the canvas. The
    // height caps the count when zoomed far out.
    const int octaves =
        std::min(ceilToInt(mapping.height * mapping.zoomY / semitonesPerOctave), mapping.height);
    // The first note of a tuning is its root.
    const int notes = mapping.zoomY > coarsestZoomForAllLines ? 1 : system.noteTypes.size();

    std::vector<PitchLine> lines;
    for (int octave = 0; octave <= octaves; ++octave) {
        for (int i = 0; i < notes; ++i) {
            if (!pattern.noteFlags[system.noteTypes[i]])
                continue;
            const double pitch = lowestRoot + octave * semitonesPerOctave + system.semitoneOffsets[i];
            lines.push_back(
                {pitch, ceilToInt(mapping.yOfPitch(pitch) - 0.5), kindOfLine(system.noteTypes[i], scale)});
        }
    }
    return lines;
}
