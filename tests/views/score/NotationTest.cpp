/*
 * Checks how a pitch and a length become a written note: its place on the staves, accidental and
 * shape, whether it is shown at all, and the ledger lines it needs. The tables put cases on either
 * side of the limits, such as pitch 84 and 85, so that a limit moved by one step shows up.
 */
#include "views/score/Notation.h"

#include <gmock/gmock.h>

namespace {

TEST(Notation, PlacesBlackKeysWithTheirWhiteNeighbours)
{
    struct Case
    {
        int pitch, withSharps, withFlats;
    };
    // Positions count staff steps from middle C, pitch 60, seven to the octave: 72 gives 7 and 36
    // gives -14. A black key shares the step of the white key below it as a sharp and of the one
    // above as a flat, so 61 is 0 or 1.
    for (const auto [pitch, withSharps, withFlats] : std::initializer_list<Case>{{0, -35, -35},
                                                                                 {36, -14, -14},
                                                                                 {57, -2, -2},
                                                                                 {59, -1, -1},
                                                                                 {60, 0, 0},
                                                                                 {61, 0, 1},
                                                                                 {63, 1, 2},
                                                                                 {65, 3, 3},
                                                                                 {66, 3, 4},
                                                                                 {70, 5, 6},
                                                                                 {72, 7, 7},
                                                                                 {84, 14, 14},
                                                                                 {128, 39, 40}}) {
        EXPECT_EQ(staffPosition(pitch, false), withSharps) << pitch;
        EXPECT_EQ(staffPosition(pitch, true), withFlats) << pitch;
    }
    EXPECT_STREQ(writeNote(61, 1, {}).value_or(WrittenNote()).accidental, "#");
    EXPECT_STREQ(writeNote(61, 1, {.useFlats = true}).value_or(WrittenNote()).accidental, "b");
}

TEST(Notation, ShapesANoteByItsLengthAndHeight)
{
    struct Case
    {
        int pitch;
        double length;
        NoteShape shape;
    };
    // The last number of the shape drops to 2, 1 and 0 by 0.06, 0.15 and 0.3 s, the flag turns
    // true at 0.6 s and the stem goes at 1.2 s. The stem turns down between pitches 71 and 72.
    for (const auto& [pitch, length, shape] : std::initializer_list<Case>{
             {60, 0.05, {Stem::Up, false, 3}},
             {60, 0.06, {Stem::Up, false, 2}},
             {60, 0.15, {Stem::Up, false, 1}},
             {71, 0.3, {Stem::Up, false, 0}},
             {72, 0.59, {Stem::Down, false, 0}},
             {72, 0.6, {Stem::Down, true, 0}},
             {40, 1.19, {Stem::Up, true, 0}},
             {60, 1.2, {Stem::None, true, 0}},
         }) {
        // Without `showAllNotes` the cases shorter than 0.2 s would give no note to compare.
        EXPECT_EQ(writeNote(pitch, length, {.showAllNotes = true}).value_or(WrittenNote()).shape, shape)
            << pitch << " for " << length << " s";
    }
}

TEST(Notation, HidesExtremeNotesUnlessAskedForAll)
{
    struct Case
    {
        int pitch;
        double length;
        ScoreOptions options;
        bool shown;
    };
    // Both clefs show pitches 36 to 84, the treble clef alone starts at 57. Transposing comes
    // before the limits: 70 + 24 = 94 is too high, while 94 - 24 = 70 is shown.
    for (auto [pitch, length, options, shown] : std::initializer_list<Case>{
             {60, 0.19, {}, false},
             {60, 0.2, {}, true},
             {84, 1, {}, true},
             {85, 1, {}, false},
             {36, 1, {}, true},
             {35, 1, {}, false},
             {57, 1, {.bothClefs = false}, true},
             {56, 1, {.bothClefs = false}, false},
             {70, 1, {.transposeLevel = 24}, false},
             {94, 1, {.transposeLevel = -24}, true},
             {5, 1, {.transposeLevel = -24}, false},
         }) {
        EXPECT_EQ(writeNote(pitch, length, options).has_value(), shown) << pitch;
        // The loop binds its cases by value so that this copy can be changed.
        options.showAllNotes = true;
        EXPECT_TRUE(writeNote(pitch, length, options)) << pitch;
    }
}

TEST(Notation, LedgerLinesLeadFromTheStavesToTheNote)
{
    struct Case
    {
        int position;
        bool bothClefs;
        std::vector<int> lines;
    };
    for (const auto& [position, bothClefs, lines] : std::initializer_list<Case>{
             {0, true, {0}},
             {-1, true, {}},
             {11, true, {}},
             {12, true, {6}},
             {15, false, {6, 7}},
             {-11, true, {}},
             {-14, true, {-7, -6}},
             {1, false, {}},
             {1, true, {}},
             {2, false, {}},
             {-1, false, {0}},
             {-2, false, {-1, 0}},
         }) {
        EXPECT_EQ(ledgerLines(position, bothClefs), lines) << position;
    }
}

} // namespace
