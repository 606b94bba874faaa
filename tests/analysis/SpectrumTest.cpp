/*
 * Feeds generated tones through the analysis and compares the spectrum, cepstrum and harmonic data
 * with values worked out by hand. The fixture keeps one sound alive per call, so a test reads
 * either the returned chunk record or the channel's buffers, which hold the latest analysis.
 * Settings changed between calls take effect at the next one.
 */
#include "analysis/MusicTables.h"
#include "support/MemorySound.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class Spectrum : public testing::Test
{
protected:
    // Without loudness weighting the measured levels can be compared directly with the amplitudes
    // of the tones.
    Spectrum() { settings.doingEqualLoudness = false; }

    /// The record of the last chunk.
    const ChunkAnalysis& analyse(const Samples& samples)
    {
        // emplace destroys the previous sound, so a record returned by an earlier call must not be
        // used after this one.
        channel = &sound.emplace(settings).analyse(join({silence(0.1), samples}));
        return channel->chunkRecords.back();
    }

    AnalysisSettings settings;
    std::optional<MemorySound> sound;
    const Channel* channel = nullptr;
};

} // namespace

TEST_F(Spectrum, AFullScaleSinusoidFillsItsBin)
{
    // Bin 100 of a 2048-point window lies at 2153.3 Hz, so the window holds exactly 100 periods
    // and the energy stays in one bin.
    analyse(tone(freqToPitch(100 * 44100.0 / 2048), 0.3, {.partials = {1}}));
    EXPECT_EQ(maxIndex(channel->fftMagnitudeLog), 100);
    EXPECT_NEAR(channel->fftMagnitudeScaled[100], 1, 0.001);
    EXPECT_NEAR(channel->fftMagnitudeLog[100], std::log10(0.5), 0.001);

    analyse(silence(0.1));
    EXPECT_EQ(minMax(channel->fftMagnitudeScaled), std::pair(0.0F, 0.0F));
    // The logarithm of zero is replaced by a floor of -150.
    EXPECT_EQ(minMax(channel->fftMagnitudeLog), std::pair(-150.0F, -150.0F));
}

TEST_F(Spectrum, TheCepstrumPeaksAtThePeriod)
{
    // At 44100 Hz the period of 441 Hz is exactly 100 samples.
    const Samples samples = tone(freqToPitch(441), 0.3);
    EXPECT_EQ(analyse(samples).cepstrumPeakIndex, -1);
    settings.analysisType = AnalysisType::CpmModifiedCepstrum;
    EXPECT_EQ(analyse(samples).cepstrumPeakIndex, 100);
    EXPECT_EQ(channel->cepstrum[0], 1);
}

TEST_F(Spectrum, HarmonicsHaveTheirLevelsAndFrequencies)
{
    const Voice voice{.partials = {0.4, 0.1, 0.2, 0.01}};
    const ChunkAnalysis& record = analyse(tone(57, 0.3, voice));

    ASSERT_EQ(record.harmonicAmplitudesDb.size(), 40);
    for (int j = 0; j < 4; ++j) {
        const double level = 20 * std::log10(voice.partials[j]);
        EXPECT_NEAR(record.harmonicAmplitudesDb[j], level, 0.05);
        // 0 dB maps to 1 and the low threshold to 0. The partial of 0.4 has a level of about -7.96
        // dB.
        EXPECT_NEAR(record.harmonicAmplitudes[j], 1 - level / settings.modeThreshold(AmpRms, LowThreshold),
                    0.001);
        EXPECT_NEAR(record.harmonicFrequencies[j], 220 * (j + 1), 0.1);
        EXPECT_LT(record.harmonicPhaseDeviation[j], 0.001);
    }
    EXPECT_LT(record.harmonicAmplitudesDb[4], -80);
}

TEST_F(Spectrum, HarmonicsAboveHalfTheRateAreAbsent)
{
    // The eleventh harmonic, at 22000 Hz, is just below the limit of 22050 Hz. The twelfth would
    // be at 24000 Hz.
    const ChunkAnalysis& record = analyse(tone(freqToPitch(2000), 0.3, {.partials = std::vector(11, 0.05)}));
    EXPECT_GT(record.harmonicAmplitudesDb[10], -50);
    for (int j = 11; j < 40; ++j) {
        EXPECT_EQ(record.harmonicAmplitudesDb[j], -std::numeric_limits<float>::infinity());
        EXPECT_EQ(record.harmonicAmplitudes[j], 0);
        EXPECT_NEAR(record.harmonicFrequencies[j], record.fundamentalFreq * (j + 1), 0.1);
    }
}
