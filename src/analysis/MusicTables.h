#pragma once

#include "analysis/GrowArray.h"

#include <array>
#include <span>
#include <string>
#include <vector>

/// Pitches are note numbers as real numbers: 69 is the A of 440 Hz and an octave has 12.

inline constexpr int semitonesPerOctave = 12;
inline constexpr double centsPerSemitone = 100;

/// The top of the pitch range; the bottom is 0.
inline constexpr double maxPitch = 128;

[[nodiscard]] double freqToPitch(double frequency);

/// The same kept in 0 ... maxPitch; 0 for what is not a positive frequency.
[[nodiscard]] float freqToBoundedPitch(double frequency);

inline constexpr std::array<const char*, semitonesPerOctave> noteNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                                          "F#", "G",  "G#", "A",  "A#", "B"};

/// 0 for C up to 11 for B, also for negative notes.
[[nodiscard]] int pitchClass(int note);
[[nodiscard]] const char* noteName(int note);
/// 4 for middle C.
[[nodiscard]] int noteOctave(int note);
[[nodiscard]] bool isBlackKey(int note);

/// The keys as the user chooses them, and the pitch class of each one's root.
inline constexpr std::array<const char*, semitonesPerOctave> keyNames = {
    "A             ", "A#/Bb", "B", "C", "C#/Db", "D", "D#/Eb", "E", "F", "F#/Gb", "G", "G#/Ab"};
inline constexpr std::array<int, semitonesPerOctave> keyRoots = {9, 10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 8};

/// Where the notes of an octave lie above the root of the key.
struct TuningSystem
{
    void setName(std::string newName) { name = std::move(newName); }
    void setSemitones(std::span<const double> semitones, std::span<const int> types);
    void setRatios(std::span<const double> ratios, std::span<const int> types);
    void setCents(std::span<const double> cents, std::span<const int> types);

    [[nodiscard]] int nearestOffsetIndex(double x) const;
    [[nodiscard]] double nearestOffset(double x) const;
    [[nodiscard]] double nearestOffsetDistance(double x) const;

    std::string name;
    /// Ascending from 0.
    GrowArray<double> semitoneOffsets;
    /// The even-tempered semitone, 0 ... 11 above the root, that each offset stands for.
    GrowArray<int> noteTypes;
};

/// Which semitones above the root of the key belong to a scale.
struct ScalePattern
{
    void setScale(std::string newName, std::span<const int> newSemitones, int newRootOffset);

    std::string name;
    GrowArray<int> semitones;
    std::array<bool, semitonesPerOctave> noteFlags{};
    /// Added to the root of the key.
    int rootOffset = 0;
};

/// Rows of tuningSystems() and scalePatterns() that the program treats specially.
inline constexpr int evenTemperedTuning = 0;
inline constexpr int allNotesScale = 0;
inline constexpr int majorScale = 1;

struct MusicTables
{
    std::vector<TuningSystem> tuningSystems;
    std::vector<ScalePattern> scalePatterns;
};

[[nodiscard]] MusicTables buildMusicTables();

/// The program's tables, built on first use and never changed.
[[nodiscard]] const std::vector<TuningSystem>& tuningSystems();
[[nodiscard]] const std::vector<ScalePattern>& scalePatterns();
