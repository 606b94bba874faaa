#include "analysis/Channel.h"
#include "analysis/MyTransforms.h"
#include "analysis/Peaks.h"

#include <algorithm>
#include <numeric>

namespace {

/// Correlation peaks below this are no period candidates.
constexpr float lowestCandidatePeak = 0.4F;
/// The noise floor lies this far above the quietest chunk, in dB.
constexpr double noiseFloorMargin = 15;
/// A larger move, in samples, means that the period was lost rather than changed.
constexpr float largestPeriodStep = 8;
constexpr double centroidChangeGain = 20;

/// Follows the quietest and the loudest level: for the channel, and in the thresholds that all share.
void trackNoiseFloor(Channel& channel, int chunk, double level)
{
    AnalysisSettings& settings = channel.parent->settings();
    const bool restart = chunk == 0;
    const auto lowered = [&](double floor) {
        return std::min(restart ? 0 : floor, level + noiseFloorMargin);
    };
    const auto raised = [&](double ceiling) { return std::max(restart ? floorDb : ceiling, level); };

    settings.setModeThreshold(AmpRms, LowThreshold, lowered(settings.modeThreshold(AmpRms, LowThreshold)));
    settings.setModeThreshold(AmpRms, HighThreshold, raised(settings.modeThreshold(AmpRms, HighThreshold)));
    channel.rmsFloor = lowered(channel.rmsFloor);
    channel.rmsCeiling = raised(channel.rmsCeiling);
}

/// The level from which the harmonics' amplitudes count. A sound without a quiet stretch gives an automatic
/// noise floor at or above its own loudest chunk, which says nothing of the noise; the initial floor stands
/// in for it.
double harmonicFloor(const AnalysisSettings& settings)
{
    const double low = settings.modeThreshold(AmpRms, LowThreshold);
    return low < settings.modeThreshold(AmpRms, HighThreshold)
               ? low
               : amplitudeModes[AmpRms].initialThresholds[LowThreshold];
}

void measureCentroid(const Channel& channel, ChunkAnalysis& record, const ChunkAnalysis* previous)
{
    record._freqCentroid = indexWeightedSum(channel.fftMagnitudeLog);
    const double change = previous ? std::abs(record._freqCentroid - previous->_freqCentroid) : 0;
    record.levels[AmpDeltaFrequencyCentroid] = std::min(centroidChangeGain * change, 1.0);
}

/// How far the strongest candidate of the previous chunk has moved in this one.
float periodStep(const ChunkAnalysis& record, const ChunkAnalysis* previous)
{
    if (record.periodEstimates.empty() || !previous || previous->highestCorrelationIndex < 0)
        return 0;
    const float before = previous->periodEstimates[previous->highestCorrelationIndex];
    const float step = record.periodEstimates[record.nearestCandidate(before)] - before;
    return std::abs(step) <= largestPeriodStep ? step : 0;
}

void choosePeriod(Channel& channel, int chunk, AnalysisType type)
{
    if (type == AnalysisType::CpmModifiedCepstrum)
        channel.choosePeriodNear(chunk, channel.chunkData(chunk)->cepstrumPeakIndex);
    else if (channel.noteIsPlaying && chunk > 0)
        channel.choosePeriodNear(chunk, channel.periodOctaveEstimate(chunk - 1));
    else
        channel.pickFirstStrongPeriod(chunk);
    channel.updatePitchStatistics(chunk);
    channel.fitVibrato(chunk);
}

/// The steps that a chunk goes through once, and that build on those of the chunk before.
void followNote(Channel& channel, int chunk, std::span<const float> window)
{
    ChunkAnalysis& record = *channel.chunkData(chunk);
    const bool detailed = channel.parent->doingDetailedPitch() && channel.parent->firstPass();

    const float periodDiff = detailed ? channel.computeFinePitch(window, record.period)
                                      : periodStep(record, channel.chunkData(chunk - 1));
    if (detailed)
        channel.storeFinePitch(chunk);
    record.computeNoteScores(channel.parent->settings());
    channel.decideNoteState(chunk, periodDiff);
    if (detailed)
        channel.feedNoteVibrato(chunk);
}

} // namespace

void MyTransforms::analyseChunk(int chunk, Channel& channel)
{
    const AnalysedSound& sound = *channel.parent;
    const AnalysisSettings& settings = sound.settings();
    const AnalysisType type = settings.analysisType;
    const bool doingFreqAnalysis = settings.doingFreqAnalysis;
    const std::span<const float> window = equalLoudness_ ? channel.filteredData : channel.inputData;
    ChunkAnalysis& record = *channel.chunkData(chunk);

    record.levels[AmpMax] = amplitudeToDb(peakMagnitude(window));
    analyseSpectrum(channel, window, chunk, type);

    if (doingFreqAnalysis && (sound.firstPass() || settings.activeAnalysisUsers != 0)) {
        analysePeriod(chunk, channel, window, type);
        if (!record.done)
            followNote(channel, chunk, window);
    } else if (!record.done) {
        const double energy = std::inner_product(window.begin(), window.end(), window.begin(), 0.0);
        record.levels[AmpRms] = amplitudeToDb(energy / windowSize());
        record.computeNoteScores(settings);
        channel.decideNoteState(chunk, 0);
    }
    record.done = true;

    if (doingFreqAnalysis && sound.doingDetailedPitch() && !sound.firstPass())
        channel.recallFinePitch(chunk);
}

void MyTransforms::analysePeriod(int chunk, Channel& channel, std::span<const float> window,
                                 AnalysisType type)
{
    const AnalysisSettings& settings = channel.parent->settings();
    ChunkAnalysis& record = *channel.chunkData(chunk);

    const float energy = normalizedSquareDifference(window, channel.nsdfData, type);
    record.levels[AmpRms] = amplitudeToDb(energy / windowSize());
    if (settings.doingAutoNoiseFloor && !record.done)
        trackNoiseFloor(channel, chunk, record.levels[AmpRms]);
    measureCentroid(channel, record, channel.chunkData(chunk - 1));

    findPeriodCandidates(channel.nsdfData, record);
    if (record.periodEstimates.empty()) {
        record.computeNoteScores(settings);
        return;
    }
    if (!record.done)
        choosePeriod(channel, chunk, type);

    if (settings.doingHarmonicAnalysis && record.chosenCorrelationIndex >= 0) {
        analyseHarmonics(window, record, record.periodEstimates[record.chosenCorrelationIndex],
                         harmonicFloor(settings));
    }
}

void MyTransforms::findPeriodCandidates(std::span<const float> nsdf, ChunkAnalysis& record)
{
    lobes_.clear();
    findLobeMaxima(nsdf, lobes_);
    std::erase_if(lobes_, [nsdf](int lobe) { return nsdf[lobe] < lowestCandidatePeak; });

    record.periodEstimates.resize(lobes_.size());
    record.periodEstimatesAmp.resize(lobes_.size());
    for (size_t k = 0; k < lobes_.size(); ++k) {
        const int lobe = lobes_[k];
        const Vertex peak = parabolaVertex(nsdf[lobe - 1], nsdf[lobe], nsdf[lobe + 1]);
        record.periodEstimates[k] = lobe + 1 + peak.offset;
        record.periodEstimatesAmp[k] = std::clamp(peak.height, -1.0F, 1.0F);
    }

    // A later analysis reads the samples back from a file, rounded, and may find other candidates.
    const bool any = !lobes_.empty();
    record.highestCorrelationIndex = any ? maxIndex(record.periodEstimatesAmp) : -1;
    record.chosenCorrelationIndex = any && record.period > 0 ? record.nearestCandidate(record.period) : -1;
}
