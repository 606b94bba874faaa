/*
 * Plays synthetic sounds through the whole analysis and checks how chunks are grouped into notes.
 * Most tests join silence and tones, run them through a MemorySound and read the notes from its
 * channel. Others use the callback that analyse invokes for each chunk, either to observe a value
 * midway or to force extra work, because later chunks may still revise the results of earlier ones
 * in the same note.
 */
#include "support/MemorySound.h"

#include <gmock/gmock.h>

using testing::FloatNear;
using testing::Pointwise;

namespace {

std::vector<float> notePitches(const Channel& channel)
{
    std::vector<float> pitches;
    for (int index = 0; index < channel.notes.size(); ++index) {
        // Very short notes are left out, so brief fragments at an onset or a change of pitch do
        // not disturb the comparison.
        if (channel.noteSpansMoreThanTwoChunks(index))
            pitches.push_back(channel.noteAt(index)->meanPitch());
    }
    return pitches;
}

/// An A4 whose lower octave creeps in and slowly takes over.
Samples toneThatDropsAnOctave()
{
    Samples samples = vibratoTone(69, 0.1, 5, 4);
    const Samples lower = vibratoTone(57, 0.1, 5, 4, {.partials = {0.25}});
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] += lower[i] * i / samples.size();
    return samples;
}

} // namespace

TEST(Notes, SilenceEndsANote)
{
    AnalysisSettings settings;
    MemorySound sound(settings);
    const Channel& channel = sound.analyse(join({tone(69, 1), silence(1), tone(69, 1)}));

    EXPECT_THAT(notePitches(channel), Pointwise(FloatNear(0.05), {69, 69}));
    EXPECT_NEAR(channel.noteAt(0)->noteLength(), 1, 0.05);
    EXPECT_NEAR(sound.timeOfChunk(channel.lastNote()->startChunk), 2, 0.05);
    // 1.5 s lies in the middle of the silence, where a chunk belongs to no note.
    EXPECT_EQ(channel.chunkData(sound.chunkAtTime(1.5))->noteIndex, -1);
}

TEST(Notes, ASlurredScaleGivesOneNoteForEachStep)
{
    const std::vector<float> scale = {60, 62, 64, 65, 67, 69, 71, 72};
    // Each step lasts half a second: time 1.3 gives index 2, pitch 64. Times stay below 4, so the
    // index never passes 7.
    const Samples samples =
        join({silence(0.5), glide([&](double time) { return scale[truncToInt(2 * time)]; }, 4)});
    for (const auto type : {AnalysisType::Cpm, AnalysisType::CpmModifiedCepstrum}) {
        AnalysisSettings settings;
        settings.analysisType = type;
        MemorySound sound(settings);
        const Channel& channel = sound.analyse(samples);

        EXPECT_THAT(notePitches(channel), Pointwise(FloatNear(0.1), scale));
        // This loop includes the short notes that notePitches drops, so a stray fragment would
        // shift the indices and fail here. The 0.5 s of silence accounts for the first term.
        for (int index = 0; index < channel.notes.size(); ++index)
            EXPECT_NEAR(sound.timeOfChunk(channel.noteAt(index)->startChunk), 0.5 + 0.5 * index, 0.06);
    }
}

TEST(Notes, RefreshingOnlyUnsettledChunksAgreesWithRefreshingAll)
{
    const Samples melody =
        glide([](double time) { return 50 + 5 * std::floor(2 * time) + 0.3 * std::sin(40 * time); }, 4);
    for (const Samples& played : {toneThatDropsAnOctave(), melody, vibratoTone(84, 0.5, 6, 4)}) {
        const Samples samples = join({silence(0.1), played});
        AnalysisSettings settings;
        MemorySound quickSound(settings);
        MemorySound plainSound(settings);
        const Channel& quick = quickSound.analyse(samples);
        const Channel& plain =
            plainSound.analyse(samples, [&](int) { plainSound.channel(0).unsettleNote(); });

        // These values depend on the refreshing of earlier chunks; they are compared exactly,
        // without a tolerance.
        const auto outcome = [](const ChunkAnalysis* record) {
            return std::tuple(record->period, record->pitchSum, record->longTermDeviation,
                              record->shortTermMean, record->noteIndex);
        };
        for (int chunk = 0; chunk < plain.chunkCount(); ++chunk)
            ASSERT_EQ(outcome(quick.chunkData(chunk)), outcome(plain.chunkData(chunk))) << "chunk " << chunk;
        EXPECT_EQ(notePitches(quick), notePitches(plain));
    }
}

TEST(Notes, ALateOctaveEstimateCorrectsTheWholeNote)
{
    AnalysisSettings settings;
    MemorySound sound(settings);
    const int early = sound.chunkAtTime(0.5);
    float pitchAfterOneSecond = 0;
    // The callback goes through sound.channel(0) because the reference `channel` is not yet
    // initialised while analyse runs.
    const Channel& channel = sound.analyse(join({silence(0.1), toneThatDropsAnOctave()}), [&](int chunk) {
        if (chunk == sound.chunkAtTime(1))
            pitchAfterOneSecond = sound.channel(0).chunkData(early)->pitch;
    });

    // The same chunk first reads as 69 and ends as 57, one octave lower, once the lower tone has
    // convinced the note.
    EXPECT_NEAR(pitchAfterOneSecond, 69, 0.2);
    EXPECT_NEAR(channel.chunkData(early)->pitch, 57, 0.2);
    EXPECT_THAT(notePitches(channel), Pointwise(FloatNear(0.1), {57}));
}

TEST(Notes, ALongVibratoDoesNotDriftOutOfItsOctave)
{
    AnalysisSettings settings;
    MemorySound sound(settings);
    // Four minutes give a small error per chunk time to build up.
    const Channel& channel =
        sound.analyse(join({silence(0.1), vibratoTone(69, 0.4, 6, 240, {.partials = {0.3, 0.15}})}));

    EXPECT_THAT(notePitches(channel), Pointwise(FloatNear(0.01), {69}));
    // An octave slip would put the ratio near 2 or 0.5, far outside the 6% allowed.
    for (int chunk = sound.chunkAtTime(1); chunk < channel.chunkCount() - 1; ++chunk)
        ASSERT_NEAR(channel.periodOctaveEstimate(chunk) / channel.chunkData(chunk)->period, 1, 0.06) << chunk;
}
