/*
 * Measures the accuracy of the pitch analysis on synthetic tones, and checks the levels,
 * statistics and sample-by-sample pitch track that come with it. Tests feed a MemorySound and
 * compare the stored chunk records with the known input. Some then call reanalyse on a single
 * chunk with different samples, or change the settings during the run, to check that values
 * already recorded keep their place. The default step is 1024 samples, so chunk 20 starts about
 * 0.46 s into a sound at 44100 Hz.
 */
#include "support/MemorySound.h"

#include <gtest/gtest.h>

namespace {

/// The largest error, in cents, among the chunks of a steady tone whose window is full.
double worstCents(double pitch, int rate, AnalysisType type = AnalysisType::Cpm)
{
    AnalysisSettings settings;
    settings.analysisType = type;
    MemorySound sound(settings, MemorySound::defaultGeometry(rate));
    const Channel& channel = sound.analyse(join({silence(0.1, rate), tone(pitch, 0.6, {rate})}));
    double worst = 0;
    // The tone starts at 0.1 s; the further 0.1 s skipped lets the window fill with it.
    for (int chunk = sound.chunksIn(0.2); chunk < channel.chunkCount(); ++chunk)
        worst = std::max(worst, 100 * std::abs(channel.chunkData(chunk)->pitch - pitch));
    return worst;
}

} // namespace

TEST(Pitch, SteadyTonesFromG1ToC7ReadWithinACent)
{
    for (int note = 31; note <= 96; ++note)
        EXPECT_LT(worstCents(note, 44100), 1) << "note " << note;
}

TEST(Pitch, A4IsFoundAtEveryRateAndByEveryMethod)
{
    for (const int rate : {8000, 11025, 22050, 44100, 48000, 96000})
        EXPECT_LT(worstCents(69, rate), 3) << rate << " Hz";
    for (const auto type : {AnalysisType::Autocorrelation, AnalysisType::CpmModifiedCepstrum})
        EXPECT_LT(worstCents(69, 44100, type), 3) << "type " << static_cast<int>(type);
}

TEST(Pitch, LevelsAndTheNoiseFloorFollowTheSound)
{
    AnalysisSettings settings;
    // Leaves the levels unweighted, so they can be computed from the amplitude alone.
    settings.doingEqualLoudness = false;
    MemorySound sound(settings);
    const Channel& channel = sound.analyse(join({silence(0.2), tone(69, 0.5, {.partials = {0.5}})}));

    EXPECT_EQ(channel.chunkData(0)->levels[AmpRms], floorDb);
    // A peak of 0.5 is 20 * log10(0.5) = -6.02 dB.
    EXPECT_NEAR(channel.chunkData(20)->levels[AmpMax], -6.02, 0.01);
    // 0.125 is the mean square of a sine with peak 0.5, that is 0.5² / 2, which puts the expected
    // level near -18.06 dB.
    EXPECT_NEAR(channel.chunkData(20)->levels[AmpRms], 20 * std::log10(0.125), 0.1);
    EXPECT_EQ(channel.rmsFloor, floorDb + 15);
    // The analysis writes into the caller's settings: the low threshold follows the noise floor
    // and the high one the level of the tone.
    EXPECT_EQ(settings.modeThreshold(AmpRms, LowThreshold), channel.rmsFloor);
    EXPECT_NEAR(settings.modeThreshold(AmpRms, HighThreshold), 20 * std::log10(0.125), 0.1);

    // The range may run past the last chunk; the surplus is ignored.
    EXPECT_NEAR(channel.weightedAveragePitch(12, 1000), 69, 0.01);
    // -1 means that no average could be formed, as in this silent stretch.
    EXPECT_EQ(channel.weightedAveragePitch(-5, 4), -1);
    EXPECT_EQ(channel.weightedAveragePitch(20, 21), -1);
}

TEST(Pitch, StatisticsCoverTheLatestChunksOfTheNote)
{
    AnalysisSettings settings;
    MemorySound sound(settings);
    const Channel& channel = sound.analyse(join({silence(0.1), vibratoTone(69, 0.4, 6, 2)}));
    const int newest = sound.chunkAtTime(1.5);

    // The mean, and the fourth root of the variance.
    const auto summedUp = [&](int count) {
        double sum = 0;
        double squares = 0;
        // The window trails: it ends at `newest` and includes it, although later chunks have been
        // analysed by now.
        for (int chunk = newest - count + 1; chunk <= newest; ++chunk) {
            sum += channel.chunkData(chunk)->pitch;
            squares += square<double>(channel.chunkData(chunk)->pitch);
        }
        // The variance is the mean of the squares minus the square of the mean. Pitches 68, 70,
        // 68, 70 give 4762 - 4761 = 1, whose fourth root is 1.
        return std::pair(sum / count, std::pow(squares / count - square(sum / count), 0.25));
    };
    // 35 chunks span about 0.8 s, so the longer window still begins inside the note.
    const auto [longMean, longRoot] = summedUp(35);
    const auto [shortMean, shortRoot] = summedUp(4);

    const ChunkAnalysis& record = *channel.chunkData(newest);
    EXPECT_NEAR(record.longTermMean, longMean, 1e-6);
    EXPECT_NEAR(record.longTermDeviation, 0.02 + 0.2 * longRoot, 1e-6);
    EXPECT_NEAR(record.shortTermMean, shortMean, 1e-6);
    EXPECT_NEAR(record.shortTermDeviation, 0.1 + 1.5 * shortRoot, 1e-6);
}

TEST(Pitch, ReanalysisKeepsThePitchAndLeavesNoStaleIndex)
{
    AnalysisSettings settings;
    MemorySound sound(settings);
    const Channel& channel = sound.analyse(join({silence(0.2), tone(57, 0.5)}));
    // `record` refers to the live chunk and changes with every reanalysis, while `first` is a copy
    // of its original state.
    const ChunkAnalysis& record = *channel.chunkData(20);
    const ChunkAnalysis first = record;

    sound.reanalyse(20, silence(1));
    EXPECT_EQ(record.highestCorrelationIndex, -1);
    EXPECT_EQ(record.chosenCorrelationIndex, -1);

    sound.reanalyse(20, tone(69, 1));
    // The new tone lies an octave above the note, so its first maximum is at half the note's
    // period. The second one, index 1, matches the note and is chosen.
    EXPECT_EQ(record.chosenCorrelationIndex, 1);
    EXPECT_EQ(record.pitch, first.pitch);
    EXPECT_EQ(record.noteIndex, first.noteIndex);
    // Element 5 of the detailed curve for chunk 20 belongs to sample 20 * 1024 + 5 of the whole
    // track.
    EXPECT_EQ(channel.detailedPeriod[5], channel.pitchTrack.element(20 * 1024 + 5));

    sound.reanalyse(2, tone(69, 1));
    EXPECT_GE(channel.chunkData(2)->highestCorrelationIndex, 0);
    // Chunk 2 lies in the opening silence and has no note, so maxima are found but none is chosen.
    EXPECT_EQ(channel.chunkData(2)->chosenCorrelationIndex, -1);
}

TEST(PitchTrack, ElementIBelongsToSampleIWhateverTheStep)
{
    const auto pitchAt = [](double time) { return 60 + 0.5 * time; };
    for (const int step : {300, 512, 1024, 1536, 2048}) {
        AnalysisSettings settings;
        MemorySound sound(settings, {.stepSize = step});
        // A view that opens during a recording analyses the newest chunk a second time.
        const Channel& channel =
            sound.analyse(glide(pitchAt, 2), [&](int chunk) { sound.channel(0).reanalyseChunk(chunk); });

        ASSERT_EQ(channel.pitchTrack.size(), channel.chunkCount() * step);
        ASSERT_EQ(channel.smoothedPitchTrack.size(), channel.pitchTrack.size());
        for (const int sample : {30000, 60000, 80000})
            EXPECT_NEAR(channel.pitchTrack.element(sample), pitchAt(sample / 44100.0), 0.025)
                << "step " << step;
    }
}

TEST(PitchTrack, KeepsItsPlaceWhileTheAnalysisIsSwitchedOff)
{
    AnalysisSettings settings;
    MemorySound sound(settings);
    const Channel& channel = sound.analyse(join({silence(0.1), tone(69, 1.5)}), [&](int chunk) {
        // The callback runs after its chunk has been analysed, so a change takes effect one chunk
        // later: chunks 0 to 20 and 31 to 60 are analysed, the rest are not.
        settings.doingFreqAnalysis = chunk < 20 || (chunk >= 30 && chunk < 60);
    });

    // Chunk 60 is the last one analysed, so the track holds 61 chunks, and the gap before chunk 31
    // is filled with zeros.
    EXPECT_EQ(channel.pitchTrack.size(), 61 * 1024);
    EXPECT_EQ(channel.pitchTrack.element(25 * 1024), 0);
    EXPECT_NEAR(channel.pitchTrack.element(50 * 1024), 69, 0.01);
    EXPECT_EQ(channel.chunkData(25)->noteIndex, -1);
    EXPECT_NEAR(channel.lastNote()->meanPitch(), 69, 0.01);

    settings.doingFreqAnalysis = true;
    // Chunk 65 lies beyond the end of the track, so there is no stored pitch to show and the curve
    // reads 0.
    sound.reanalyse(65, tone(69, 1));
    EXPECT_EQ(channel.detailedPeriod[0], 0);
}
