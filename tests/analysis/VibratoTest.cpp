/*
 * Checks vibrato measurement in two ways. One test analyses a generated vibrato and reads speed,
 * width and centre from the chunk records and the turning points from the note. The other skips
 * the analysis: it writes a pitch track by hand and runs only the scan for turns, so that each
 * rule for dropping a turn can be provoked at a known sample.
 */
#include "support/MemorySound.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Vibrato, SpeedWidthAndTurningPointsMatchTheSound)
{
    for (const int step : {1024, 512}) {
        SCOPED_TRACE(step);
        AnalysisSettings settings;
        MemorySound sound(settings, {.stepSize = step});
        const Channel& channel = sound.analyse(join({silence(0.1), vibratoTone(69, 0.4, 6, 3)}));

        // The range keeps clear of the start and end of the tone, where a full vibrato cycle may
        // not surround the chunk.
        for (int chunk = sound.chunkAtTime(1); chunk < sound.chunkAtTime(2.5); ++chunk) {
            const ChunkAnalysis& record = *channel.chunkData(chunk);
            ASSERT_NEAR(record.vibratoSpeed, 6, 0.2);
            ASSERT_NEAR(record.vibratoWidth, 0.36, 0.02);
            ASSERT_NEAR(record.vibratoPitch, 69, 0.02);
        }

        const NoteRecord& note = *channel.lastNote();
        const GrowArray<int>& peaks = *note.peaks;
        const GrowArray<int>& troughs = *note.troughs;
        ASSERT_GE(troughs.size(), 15);
        for (int turn = 1; turn < troughs.size(); ++turn) {
            // At 6 Hz a peak and its neighbouring trough are half a cycle apart, 44100 / 12 = 3675
            // samples. The absolute value allows either to come first.
            EXPECT_NEAR(std::abs(troughs[turn] - peaks[turn]), 44100 / 12.0, 100);
            EXPECT_GT(channel.smoothedPitchTrack.element(peaks[turn]), 69.3);
            EXPECT_LT(channel.smoothedPitchTrack.element(troughs[turn]), 68.7);
        }
    }
}

TEST(Vibrato, TurnsThatAreTooSmallTooSoonOrTooLonelyAreDropped)
{
    AnalysisSettings settings;
    MemorySound sound(settings,
                      {.rate = 1000, .windowSize = 4000, .stepSize = 2000}); // A sample each millisecond.
    Channel& channel = sound.channel(0);

    // Straight lines between these corners.
    const std::vector<std::pair<int, float>> corners = {
        {0, 60},   {100, 61},     // Lonely: nothing answers for 500 ms.
        {600, 59}, {620, 60},     // Too soon after the trough,
        {640, 58},                // which gives way to this deeper one.
        {740, 60}, {800, 59.97F}, // Too small,
        {850, 61},                // so this peak replaces the last.
        {950, 59}, {1100, 60},
    };
    for (size_t k = 1; k < corners.size(); ++k) {
        const auto [from, fromPitch] = corners[k - 1];
        const auto [to, toPitch] = corners[k];
        // Each line leaves out its end, which the next line supplies as its start, so no corner is
        // doubled. The loop appends 1100 values in all.
        for (int t = from; t < to; ++t)
            channel.smoothedPitchTrack.pushBack(std::lerp(fromPitch, toPitch, float(t - from) / (to - from)));
    }

    NoteRecord note(&channel, 0, ChunkAnalysis());
    note.scanVibratoTurns(0);
    // The peaks at 100, 620 and 740 are gone: the first is lonely, the second comes 20 ms after a
    // trough, and the third gives way to the higher one at 850.
    EXPECT_THAT(std::span(*note.peaks), ElementsAre(850));
    EXPECT_THAT(std::span(*note.troughs), ElementsAre(640, 950));
    EXPECT_EQ(note.scanPosition, 1999);
}
