#include "views/score/Notation.h"

#include "analysis/MusicTables.h"

#include <algorithm>
#include <array>

namespace {

constexpr int middleC = 60;
constexpr int positionsPerOctave = 7;
/// For each pitch class, the position above C of its white key or of the one below it.
constexpr std::array<int, semitonesPerOctave> sharpsStaffPos = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
/// The middle line of the treble staff. Stems above it point down.
constexpr int highestWithStemUp = 6;

constexpr double secondsPerBeat = 0.4;
/// The least number of beats for each duration class after the first.
constexpr std::array leastBeats = {0.15, 0.375, 0.75, 1.5, 3.0};
/// So that 1.2 s counts as three beats, although the division falls just short.
constexpr double beatTolerance = 1e-9;
constexpr int crotchet = 3;
constexpr int minim = 4;

constexpr double shortestShown = 0.2;
constexpr int highestShown = 84;
constexpr int lowestOnBassStaff = 36;
constexpr int lowestOnTrebleStaff = 57;

bool isExtreme(int pitch, double length, bool bothClefs)
{
    return length < shortestShown || pitch > highestShown
           || pitch < (bothClefs ? lowestOnBassStaff : lowestOnTrebleStaff);
}

NoteShape noteShape(int durationClass, int position)
{
    const Stem stem = position > highestWithStemUp ? Stem::Down : Stem::Up;
    return {.stem = durationClass > minim ? Stem::None : stem,
            .hollow = durationClass > crotchet,
            .tailCount = std::max(crotchet - durationClass, 0)};
}

} // namespace

int staffPosition(int pitch, bool useFlats)
{
    const int whiteKey = useFlats && isBlackKey(pitch) ? pitch + 1 : pitch;
    const int octaves = noteOctave(whiteKey) - noteOctave(middleC);
    return octaves * positionsPerOctave + sharpsStaffPos[pitchClass(whiteKey)];
}

int noteDurationClass(double length)
{
    const double beats = length / secondsPerBeat + beatTolerance;
    return static_cast<int>(std::ranges::upper_bound(leastBeats, beats) - leastBeats.begin());
}

std::optional<WrittenNote> writeNote(int pitch, double length, const ScoreOptions& options)
{
    const int written = bounded<int>(pitch + options.transposeLevel, 0, maxPitch);
    if (!options.showAllNotes && isExtreme(written, length, options.bothClefs))
        return std::nullopt;

    const int position = staffPosition(written, options.useFlats);
    const char* sign = options.useFlats ? "b" : "#";
    return WrittenNote{.position = position,
                       .accidental = isBlackKey(written) ? sign : nullptr,
                       .shape = noteShape(noteDurationClass(length), position)};
}

std::vector<int> ledgerLines(int position, bool bothClefs)
{
    if (position == 0)
        return {0};

    const int furthest = position / 2;
    const int firstBelow = bothClefs ? -linesPerStaff - 1 : 0;
    std::vector<int> lines;
    // A note just above middle C hangs below the staff without one, although its half position truncates to
    // 0.
    for (int line = furthest; position < 0 && line <= firstBelow; ++line)
        lines.push_back(line);
    for (int line = linesPerStaff + 1; line <= furthest; ++line)
        lines.push_back(line);
    return lines;
}
