/*
 * Converts frequencies to pitches, names notes, and holds the tables of tunings and scales.
 * Tunings may be given as semitones, frequency ratios or cents, but all end up as semitones above
 * the root, which the nearest-offset lookups rely on. The accessors at the end share one set of
 * tables, built by the first call to either.
 */
#include "analysis/MusicTables.h"

#include <cmath>

namespace {

constexpr std::array everySemitone = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

std::vector<TuningSystem> buildTuningSystems()
{
    // The positions are part of the interface: evenTemperedTuning is the index of the first row.
    std::vector<TuningSystem> systems(4);

    systems[0].setName("Even Tempered");
    systems[0].setSemitones(std::vector<double>(everySemitone.begin(), everySemitone.end()), everySemitone);

    systems[1].setName("Just Intonation");
    // Only ten notes, with none for semitones 1 and 10, so an index into the offsets is not a
    // semitone: index 1 stands for semitone 2.
    systems[1].setRatios(
        std::array{1.0, 9.0 / 8, 6.0 / 5, 5.0 / 4, 4.0 / 3, 25.0 / 18, 3.0 / 2, 25.0 / 16, 5.0 / 3, 15.0 / 8},
        std::array{0, 2, 3, 4, 5, 6, 7, 8, 9, 11});

    systems[2].setName("Pythagorean Tuning");
    systems[2].setRatios(std::array{1.0, 128.0 / 121, 9.0 / 8, 32.0 / 27, 81.0 / 64, 4.0 / 3, 729.0 / 512,
                                    3.0 / 2, 128.0 / 81, 27.0 / 16, 16.0 / 9, 243.0 / 128},
                         everySemitone);

    systems[3].setName("Meantone Temperament");
    systems[3].setCents(std::array<double, 12>{0, 76, 193, 310, 386, 503, 579, 697, 773, 890, 1007, 1083},
                        everySemitone);
    return systems;
}

std::vector<ScalePattern> buildScalePatterns()
{
    // allNotesScale and majorScale are indices into this list, so the first two rows must keep
    // their places.
    std::vector<ScalePattern> scales(5);
    scales[0].setScale("All Notes", everySemitone, 0);
    scales[1].setScale("Major", std::array{0, 2, 4, 5, 7, 9, 11}, 0);
    scales[2].setScale("Minor (Natural)", std::array{0, 2, 3, 5, 7, 8, 10}, 0);
    scales[3].setScale("Minor (Harmonic)", std::array{0, 2, 3, 5, 7, 8, 11}, 0);
    scales[4].setScale("Minor (Ascending Melodic)", std::array{0, 2, 3, 5, 7, 9, 11}, 0);
    return scales;
}

const MusicTables& musicTables()
{
    // A local static is initialised once, even when several threads call at the same time, and
    // lives on, so references into it stay valid until the program ends.
    static const MusicTables tables = buildMusicTables();
    return tables;
}

} // namespace

double freqToPitch(double frequency)
{
    // 12 / log10(2) and 12 log2(440) - 69
    return 39.86313713864835 * std::log10(frequency) - 36.37631656229591;
}

float freqToBoundedPitch(double frequency)
{
    return static_cast<float>(bounded(freqToPitch(frequency), 0.0, maxPitch));
}

int pitchClass(int note)
{
    // The remainder takes the sign of the note, so 12 is added and reduced again: -1 gives -1,
    // then 11, a B.
    return (note % semitonesPerOctave + semitonesPerOctave) % semitonesPerOctave;
}

const char* noteName(int note)
{
    return noteNames[pitchClass(note)];
}

int noteOctave(int note)
{
    // Octaves change at C: note 59 gives 3 and note 60 gives 4.
    return note / semitonesPerOctave - 1;
}

bool isBlackKey(int note)
{
    // A natural's name has just one letter, so this reads its terminating zero.
    return noteName(note)[1] == '#';
}

void TuningSystem::setSemitones(std::span<const double> semitones, std::span<const int> types)
{
    semitoneOffsets.assign(semitones);
    noteTypes.assign(types);
}

void TuningSystem::setRatios(std::span<const double> ratios, std::span<const int> types)
{
    // Stores the ratios as they are, to be converted in place. A ratio is treated as a frequency
    // and measured from the pitch of 1 Hz: 3 / 2 becomes about 7.02 semitones.
    setSemitones(ratios, types);
    for (double& offset : semitoneOffsets)
        offset = freqToPitch(offset) - freqToPitch(1);
}

void TuningSystem::setCents(std::span<const double> cents, std::span<const int> types)
{
    setSemitones(cents, types);
    for (double& offset : semitoneOffsets)
        offset /= centsPerSemitone;
}

int TuningSystem::nearestOffsetIndex(double x) const
{
    // Only the offsets of this one octave are candidates, not the root of the next: in even
    // temperament 11.9 goes to 11, at a distance of 0.9.
    const double* first = semitoneOffsets.begin();
    return static_cast<int>(nearestElement(first, semitoneOffsets.end(), x) - first);
}

double TuningSystem::nearestOffset(double x) const
{
    return semitoneOffsets[nearestOffsetIndex(x)];
}

double TuningSystem::nearestOffsetDistance(double x) const
{
    return std::abs(nearestOffset(x) - x);
}

void ScalePattern::setScale(std::string newName, std::span<const int> newSemitones, int newRootOffset)
{
    name = std::move(newName);
    semitones.assign(newSemitones);
    // Clearing first keeps flags of an earlier scale from surviving. The semitones index this
    // array directly and must lie in 0 ... 11.
    noteFlags = {};
    for (const int semitone : semitones)
        noteFlags[semitone] = true;
    rootOffset = newRootOffset;
}

// Each call builds a new, independent set; the shared one is reached through the two accessors
// below.
MusicTables buildMusicTables()
{
    return {buildTuningSystems(), buildScalePatterns()};
}

const std::vector<TuningSystem>& tuningSystems()
{
    return musicTables().tuningSystems;
}

const std::vector<ScalePattern>& scalePatterns()
{
    return musicTables().scalePatterns;
}
