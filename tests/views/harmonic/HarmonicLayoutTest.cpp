/*
 * Checks the geometry of the harmonic views as plain data: the layout functions get harmonics and
 * a canvas size and return rectangles, points, lines or colours, and nothing is painted. The
 * helpers chunkOf and melody build the input, a history whose last entry is the newest chunk. The
 * track tests pass that history through traceTracks and, in one case, on through thinOutTracks,
 * and compare the runs in the short text form that sketch gives them.
 */
#include "views/harmonic/HBlockWidget.h"
#include "views/harmonic/HBubbleWidget.h"
#include "views/harmonic/HCircleWidget.h"
#include "views/harmonic/HStackWidget.h"
#include "views/harmonic/HarmonicTracks.h"
#include "views/harmonic/KeyboardModel3D.h"
#include "views/harmonic/PianoWidget.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The level in decibels of a harmonic with an amplitude of zero.
constexpr float absent = -std::numeric_limits<float>::infinity();
constexpr QSize canvas(300, 200);

/// The harmonics of a fundamental of 100 Hz.
ChunkHarmonics chunkOf(std::vector<Harmonic> harmonics)
{
    // Each harmonic is given as its frequency in Hz, its level in dB and its amplitude.
    return {0, true, 100, std::move(harmonics)};
}

/// A lone fundamental that follows the pitches at full amplitude; 0 stands for a rest.
HarmonicHistory melody(std::initializer_list<double> pitches)
{
    HarmonicHistory history;
    for (const double pitch : pitches) {
        // Pitches are MIDI note numbers: 69 is 440 Hz and 12 steps double the frequency. The value
        // computed for a rest is not used.
        const auto frequency = static_cast<float>(440 * std::exp2((pitch - 69) / 12));
        history.push_back(pitch > 0 ? chunkOf({{frequency, 0, 1}}) : ChunkHarmonics{});
    }
    return history;
}

/// Each run as the z of its points, with an underscore before those on the floor.
std::vector<std::string> sketch(const std::vector<TrackRun>& runs)
{
    std::vector<std::string> texts;
    for (const TrackRun& run : runs) {
        QStringList points;
        for (const TrackPoint& point : run)
            points << QString(point.height > 0 ? "%1" : "_%1").arg(point.z);
        texts.push_back(points.join(' ').toStdString());
    }
    return texts;
}

TEST(HarmonicBlocks, AreAsWideAsTheyAreStrongAndShiftByTheirOwnWidth)
{
    ChunkAnalysis record;
    record.fundamentalFreq = 100;
    record.harmonicFrequencies = {100, 210, 290, 400};
    record.harmonicAmplitudes = {1, 0.6F, 0.2F, 0};
    record.harmonicPhaseDeviation = {0, 0, 0, 0};

    std::vector<QRect> rects;
    for (const HarmonicBlock& block : layOutBlocks(record, canvas))
        rects.push_back(block.rect);
    // Four harmonics share 200 pixels, so each block is 50 high, the first at the bottom. The
    // second is 0.6 * 300 = 180 wide and would be centred at 60; 210 Hz is 2.1 times the
    // fundamental, so it shifts right by 0.1 * 180 to 78. The third shifts left by 0.1 * 60, from
    // 120 to 114.
    EXPECT_THAT(rects, ElementsAre(QRect(0, 150, 300, 50), QRect(78, 100, 180, 50), QRect(114, 50, 60, 50),
                                   QRect(150, 0, 0, 50)));

    record.harmonicPhaseDeviation.resize(2);
    EXPECT_EQ(layOutBlocks(record, canvas).size(), 2) << "only as many as every vector holds";
    record.fundamentalFreq = 0;
    EXPECT_THAT(layOutBlocks(record, canvas), IsEmpty());
}

TEST(HarmonicStack, FollowsTheLevelAndDropsOutOfSightWhereThereIsNone)
{
    const auto second = [](float level) { return chunkOf({{100, 0, 1}, {200, level, 1}}); };
    const HarmonicHistory history = {
        {}, second(-10), second(absent), second(-75), chunkOf({{100, 0, 1}}), second(0)};

    // With a range of 100 dB on 200 pixels, -10 dB lies at 20 and -75 dB at 150. A missing level
    // goes to 210, below the canvas, so its outline stays out of sight. One chunk lies beyond each
    // side edge, and the first and last points close the polygon underneath.
    EXPECT_THAT(levelPolygon(history, 1, 100, canvas),
                ElementsAre(QPoint(-1, 210), QPoint(-100, 210), QPoint(0, 20), QPoint(100, 210),
                            QPoint(200, 150), QPoint(300, 210), QPoint(400, 0), QPoint(301, 210)));
}

TEST(HarmonicBubbles, ShowLevelAsSizeAndTuningAsColour)
{
    HarmonicHistory history(128);
    history.back() = chunkOf({{100, 0, 1}, {206.25F, -80, 1}, {280, 0, 1}, {400, -160, 0}, {500, absent, 0}});

    const std::vector<Bubble> bubbles = layOutBubbles(history, 15, canvas, Qt::black);
    ASSERT_EQ(bubbles.size(), 3);
    // At 0 dB the radius is half a row, 200 / 15 / 2 = 6.67, rounded to 7; -80 dB is halfway down
    // to -160 dB and gives 3.33, rounded to 3. At -160 dB or less there is no bubble.
    EXPECT_EQ(bubbles[0].rect, QRect(141, 181, 14, 14));
    EXPECT_EQ(bubbles[1].rect, QRect(145, 173, 6, 6));
    EXPECT_EQ(bubbles[0].colour, Qt::white);
    // 206.25 Hz is sharp of the second harmonic and turns partly red; 280 Hz is so flat of the
    // third that it is fully blue.
    EXPECT_EQ(bubbles[1].colour, QColor(255, 96, 96));
    EXPECT_EQ(bubbles[2].colour, Qt::blue);
    EXPECT_EQ(layOutBubbles(history, 2, canvas, Qt::black).size(), 2);
}

TEST(HarmonicBubbles, FadeIntoTheBackgroundWithAge)
{
    std::vector<int> shades;
    for (const Bubble& bubble :
         layOutBubbles(HarmonicHistory(4, chunkOf({{100, 0, 1}})), 1, canvas, Qt::black))
        shades.push_back(bubble.colour.red());
    // Older chunks gain an eighth of white per place, 0, 31.875 and 63.75 with the fraction cut
    // off, while the newest keeps its full colour.
    EXPECT_THAT(shades, ElementsAre(0, 31, 63, 255));
}

TEST(HarmonicCircle, TurnsOnceInEachOctaveAndStartsAtTheThreshold)
{
    const ChunkHarmonics chunk = chunkOf({{100, -40, 1},
                                          {199, -40, 1},
                                          {300, -50, 1},
                                          {400, -60, 1},
                                          {500, -40, 1},
                                          {600, absent, 0},
                                          {700, 0, 1}});
    const PolarScale scale{1.4, -100};

    std::vector<std::pair<int, QLine>> spokes;
    for (const Spoke& spoke : layOutSpokes(chunk, scale, -60))
        spokes.emplace_back(spoke.number, spoke.line);
    using testing::Pair;
    // The ratio to the fundamental is halved until it is below 2, and what exceeds 1 is the turn
    // clockwise from the top: 3 becomes 1.5 and points down, 5 becomes 1.25 and points right.
    // Radii are 1.4 * (level + 100), so the threshold lies at 56 and -40 dB at 84. The fourth
    // harmonic only equals the threshold and gets no spoke.
    EXPECT_THAT(spokes, ElementsAre(Pair(1, QLine(0, -56, 0, -84)), Pair(2, QLine(-4, -56, -5, -84)),
                                    Pair(3, QLine(0, 56, 0, 70)), Pair(5, QLine(56, 0, 84, 0)),
                                    Pair(7, QLine(-56, 0, -140, 0))));

    // A threshold below the -100 dB of the centre starts the spoke at the centre instead of on the
    // far side.
    EXPECT_EQ(layOutSpokes(chunk, scale, -130).front().line, QLine(0, 0, 0, -84));
}

TEST(PianoKeys, FillTheCanvas)
{
    std::vector<int> lefts(12);
    for (int key = 0; key < 12; ++key)
        lefts[key] = pianoKeyRect(key, {165, 100}).left();
    // White keys meet at whole pixels, so they are 23 or 24 wide and the last ends at 141 + 24 =
    // 165. Black keys start inside the white key before them.
    EXPECT_THAT(lefts, ElementsAre(0, 15, 24, 43, 47, 70, 86, 94, 112, 118, 139, 141));
    EXPECT_EQ(pianoKeyRect(11, {165, 100}).size(), QSize(24, 100));
    EXPECT_EQ(pianoKeyRect(10, {165, 100}).size(), QSize(11, 68));
}

TEST(KeyboardModel, LaysWhiteKeysEdgeToEdgeAndPressesOnlyKeysThatItHas)
{
    KeyboardModel3D keyboard(85, 21);
    // The twelve white keys below note 21 take 12 * 23.5 = 282. Key offsets count from the
    // keyboard's own left edge instead.
    EXPECT_EQ(keyboard.keyboardOffset(), 282);
    for (const auto& [note, x] : {std::pair{21, 0.0}, {22, 21.5}, {23, 23.5}, {25, 62.5}, {105, 1151.5}})
        EXPECT_EQ(keyboard.keyOffset(note), x) << note;
    EXPECT_EQ(keyboard.width(), 1175);
    // A keyboard that ends on a black key is as wide as that key reaches: 21.5 + 11.
    EXPECT_EQ(KeyboardModel3D(2, 21).width(), 32.5);

    // The 85 keys are notes 21 to 105, so 20 and 106 must be ignored rather than used as an index.
    for (const int note : {20, 105, 106})
        keyboard.pressNote(note);
    EXPECT_EQ(std::ranges::count(keyboard.keyStates(), true), 1);
    EXPECT_TRUE(keyboard.keyStates().back());
}

TEST(HarmonicTracks, BreakAtRestsAndAtJumps)
{
    //                                      -11  -10  -9    -8  -7  -6  -5  -4  -3  -2  -1  0
    const HarmonicHistory history = melody({60, 60, 60.9, 0, 61, 61, 64, 64, 64, 0, 70, 70});
    const std::vector<HarmonicTrack> tracks = traceTracks(history, 0.25F);

    ASSERT_EQ(tracks.size(), 1);
    // The rests at -8 and -2 end a run, and so does the jump from 61 to 64, whose first chunk at
    // -5 joins neither side. The glide of 0.9 does not.
    EXPECT_THAT(sketch(tracks[0].walls), ElementsAre("-11 -10 -9", "-7 -6", "-4 -3", "-1 0"));
    // An outline comes down to the floor where a rest or the end of the history stops it, but not
    // at the jump after -6.
    EXPECT_THAT(sketch(tracks[0].outlines),
                ElementsAre("_-10 -10 -9 _-9", "_-7 -7 -6", "_-4 -4 -3 _-3", "_0 0 _0"));
    EXPECT_NEAR(tracks[0].walls[0][2].pitch, 60.9, 1e-3);
    // Height is what the amplitude of 1 has above the threshold of 0.25.
    EXPECT_EQ(tracks[0].walls[0][2].height, 0.75F);

    EXPECT_THAT(traceTracks(history, 1)[0].walls, IsEmpty());
}

TEST(HarmonicTracks, AreThinnedOutOnlyWhereChunksCrowd)
{
    HarmonicHistory history = melody({60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60});
    history.back().chunk = 101;
    std::vector<HarmonicTrack> tracks = traceTracks(history, 0);

    thinOutTracks(tracks, history, [](int z) { return z > -3 ? 1.6 : 0.6; });
    // Where chunks are only 0.6 apart, those with a number divisible by 4 stay: -9 and -5 are
    // chunks 92 and 96, counted back from 101. The first point of a run stays as well, and from -2
    // on nothing is dropped.
    EXPECT_THAT(sketch(tracks[0].walls), ElementsAre("-12 -9 -5 -2 -1 0"));
    EXPECT_THAT(sketch(tracks[0].outlines), ElementsAre("_-11 -11 -9 -5 -2 -1 0 _0"));
}

TEST(HarmonicTracks, HaveATimeLineForEverySixteenthChunkOfTheSound)
{
    HarmonicHistory history;
    for (int chunk = -20; chunk < 32; ++chunk)
        history.push_back({chunk, chunk >= 0, 0, {}});
    // Positions are counted back from the end of the history at 32, so chunks 0 and 16 give -32
    // and -16. Chunk -16 lies before the sound and gets no line.
    EXPECT_THAT(timeLinePositions(history), ElementsAre(-32, -16));
}

} // namespace
