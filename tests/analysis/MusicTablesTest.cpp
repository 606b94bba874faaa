/*
 * Checks note naming, key colours and tuning offsets against known values. Notes are numbered in
 * semitones with 60 as C4, and negative numbers are valid input. Tuning offsets are semitones
 * above the root.
 */
#include "analysis/MusicTables.h"

#include <gmock/gmock.h>

using testing::DoubleNear;
using testing::Pointwise;

TEST(MusicTables, NamesNotesOnBothSidesOfZero)
{
    const std::vector<std::pair<int, std::string>> cases = {{60, "C4"}, {59, "B3"},  {61, "C#4"},
                                                            {0, "C-1"}, {-1, "B-1"}, {-12, "C-2"}};
    for (const auto& [note, label] : cases)
        EXPECT_EQ(noteName(note) + std::to_string(noteOctave(note)), label);
    // Negative notes wrap within the octave: -2 is ten semitones above a C, an A sharp.
    EXPECT_TRUE(isBlackKey(-2));
    EXPECT_FALSE(isBlackKey(64));
    EXPECT_NEAR(freqToPitch(880), 81, 1e-12);
}

TEST(MusicTables, TuningsLieWhereTheirRatiosPutThem)
{
    const auto offsets = [](int system) {
        const GrowArray<double>& values = tuningSystems()[system].semitoneOffsets;
        return std::vector(values.begin(), values.end());
    };
    // A ratio r lies at 12 * log2(r) semitones, so a fifth of 3/2 gives 7.0196 and a fourth of 4/3
    // gives 4.9804.
    EXPECT_THAT(offsets(1), Pointwise(DoubleNear(1e-4), {0.0, 2.0391, 3.1564, 3.8631, 4.9804, 5.6872, 7.0196,
                                                         7.7263, 8.8436, 10.8827}));
    EXPECT_THAT(offsets(2), Pointwise(DoubleNear(1e-4), {0.0, 0.9736, 2.0391, 2.9413, 4.0782, 4.9804, 6.1173,
                                                         7.0196, 7.9218, 9.0587, 9.9609, 11.0978}));
    EXPECT_DOUBLE_EQ(tuningSystems()[3].nearestOffset(4), 3.86);
    // 2.5 is equally far from 2 and 3, and the tie goes to the lower index.
    EXPECT_EQ(tuningSystems()[evenTemperedTuning].nearestOffsetIndex(2.5), 2);
}
