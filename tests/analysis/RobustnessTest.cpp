/*
 * Drives the analysis with extreme sounds, settings and window sizes and demands that every number
 * checked is finite and every index valid. One long sample sequence is built from awkward pieces,
 * and the final test runs it through each combination of method, loudness weighting and geometry.
 * Work arrays are examined from the callback during the run, because each chunk reuses them; chunk
 * records and notes are examined afterwards, when no later chunk can revise them.
 */
#include "analysis/MusicTables.h"
#include "support/MemorySound.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

template <typename Values>
bool allFinite(const Values& values)
{
    // The double parameter lets one template serve float and double containers alike.
    return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

bool isSound(const ChunkAnalysis& r)
{
    // -1 stands for no choice; any other index must point into periodEstimates.
    const auto validIndex = [&](int index) { return index >= -1 && index < std::ssize(r.periodEstimates); };
    const std::initializer_list<double> numbers = {
        r.period,        r.fundamentalFreq,    r._freqCentroid, r.pitchSum,          r.pitch2Sum,
        r.shortTermMean, r.shortTermDeviation, r.longTermMean,  r.longTermDeviation, r.spread,
        r.spread2,       r.vibratoPitch,       r.vibratoWidth,  r.vibratoSpeed,      r.vibratoPhase,
        r.vibratoError,  r.periodRatio};
    // The range test on the pitch also rejects NaN, since comparisons with NaN are false. For the
    // same reason db < 100 rejects NaN and plus infinity, yet it admits minus infinity, the
    // logarithm of a zero amplitude.
    return allFinite(numbers) && allFinite(r.levels) && r.pitch >= 0 && r.pitch <= maxPitch
           && validIndex(r.highestCorrelationIndex) && validIndex(r.chosenCorrelationIndex)
           && allFinite(r.periodEstimates) && allFinite(r.periodEstimatesAmp)
           && allFinite(r.harmonicAmplitudes) && allFinite(r.harmonicFrequencies)
           && allFinite(r.harmonicPhaseDeviation)
           && std::ranges::all_of(r.harmonicAmplitudesDb, [](float db) { return db < 100; });
}

bool hasSoundWorkArrays(const Channel& c)
{
    // Pointers avoid copying the arrays, and they must share one type for the list to be deduced.
    const auto arrays = {&c.nsdfData,       &c.fftMagnitudeLog,       &c.fftMagnitudeScaled,     &c.cepstrum,
                         &c.detailedPeriod, &c.detailedPitchSmoothed, &c.nsdfAggregateDataScaled};
    return std::ranges::all_of(arrays, [](const auto* array) { return allFinite(*array); });
}

Samples pattern(const std::function<float(int)>& sampleAt)
{
    // Silence only supplies the right number of samples; the loop replaces them all.
    Samples samples = silence(0.6);
    for (int i = 0; i < std::ssize(samples); ++i)
        samples[i] = sampleAt(i);
    return samples;
}

Samples awkwardSounds()
{
    // The pieces run in one recording, so what the analysis carries over from one also meets the
    // next. Pulses 9000 samples apart leave even a window of 8192 empty at times. The last tone
    // has squares around 1e-42, below the smallest normal float.
    return join({
        pattern([](int i) { return i % 100 < 50 ? 1 : -1; }), // So loud that the noise floor starts at 0 dB.
        silence(0.6),
        noise(1, 0.6),
        pattern([](int) { return 1; }),
        pattern([](int i) { return i % 9000 == 0; }),
        pattern([](int i) { return i % 700 == 0; }),
        pattern([](int i) { return i % 2 == 0 ? 1 : -1; }),
        tone(freqToPitch(44100 / 4.3), 0.3), // The search for its period reaches down to a lag of 0.
        tone(69, 0.3, {.partials = {1e-21}}),
    });
}

void expectSoundResults(AnalysisSettings& settings, const ChunkGeometry& geometry)
{
    // Built once and shared by all calls, as the samples do not depend on the geometry.
    static const Samples samples = awkwardSounds();
    MemorySound sound(settings, geometry);
    const Channel& channel = sound.analyse(
        samples, [&](int chunk) { ASSERT_TRUE(hasSoundWorkArrays(sound.channel(0))) << "chunk " << chunk; });

    for (int chunk = 0; chunk < channel.chunkCount(); ++chunk)
        ASSERT_TRUE(isSound(*channel.chunkData(chunk))) << "chunk " << chunk;
    for (int index = 0; index < channel.notes.size(); ++index) {
        const NoteRecord& note = *channel.noteAt(index);
        ASSERT_TRUE(allFinite(
            std::array<double, 4>{note.periodCount, note.avgPitch, note.octaveEstimate, note.currentPeriod}));
        ASSERT_TRUE(allFinite(note.aggregateCorrelationScaled));
    }
}

} // namespace

TEST(Robustness, AwkwardSoundsLeaveEveryStoredValueSound)
{
    for (const auto type :
         {AnalysisType::Cpm, AnalysisType::Autocorrelation, AnalysisType::CpmModifiedCepstrum}) {
        for (const bool equalLoudness : {true, false}) {
            // The windows run from 16 to 8192 samples and include the odd size 333. The first
            // element is written as ChunkGeometry() so that the braced ones convert to it.
            for (const ChunkGeometry geometry :
                 {ChunkGeometry(), {44100, 333, 333}, {1000, 16, 16}, {8000, 8192, 8192}}) {
                // The trace lasts for one pass of the loop and labels failures raised inside the
                // helper, which cannot name the combination itself.
                SCOPED_TRACE(testing::Message()
                             << "type " << static_cast<int>(type) << ", window " << geometry.windowSize);
                AnalysisSettings settings;
                settings.analysisType = type;
                settings.doingEqualLoudness = equalLoudness;
                // With this threshold even a chunk without a period passes the note score.
                if (!equalLoudness)
                    settings.setModeThreshold(AmpNoteScore, LowThreshold, 0);
                expectSoundResults(settings, geometry);
            }
        }
    }
}
