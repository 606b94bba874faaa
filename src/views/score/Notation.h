#pragma once

#include "views/score/ScoreOptions.h"

#include <optional>
#include <vector>

/// The rules by which a played note is written down.
///
/// A staff position counts lines and spaces upwards from middle C. Lines are numbered too, line n lying at
/// position 2n: the treble staff has lines 1 to 5 and the bass staff -1 to -5.

inline constexpr int linesPerStaff = 5;

enum class Stem { None, Up, Down };

struct NoteShape
{
    Stem stem = Stem::None;
    bool hollow = false;
    int tailCount = 0;

    bool operator==(const NoteShape&) const = default;
};

struct WrittenNote
{
    int position = 0;
    /// Null for a white key.
    const char* accidental = nullptr;
    NoteShape shape;
};

/// A black key stands with the white key below it, or with flats the one above. `pitch` is not negative.
[[nodiscard]] int staffPosition(int pitch, bool useFlats);

/// From 0 for a demisemiquaver to 5 for a semibreve, for a length in seconds.
[[nodiscard]] int noteDurationClass(double length);

/// Nothing for a note that the options hide.
[[nodiscard]] std::optional<WrittenNote> writeNote(int pitch, double length, const ScoreOptions& options);

/// The numbers of the short lines that lead from the staves to a position, in ascending order.
[[nodiscard]] std::vector<int> ledgerLines(int position, bool bothClefs);
