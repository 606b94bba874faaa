#include "analysis/Channel.h"
#include "analysis/LeastSquares.h"
#include "analysis/MusicTables.h"
#include "analysis/PeriodTracking.h"
#include "analysis/Vectorised.h"

#include <algorithm>

namespace {

/// The share of the window that the longest lag may take and still leave enough samples to compare.
constexpr double longestLagShare = 0.375;
/// The vibrato's speed is predicted from pitches this many chunks apart.
constexpr int vibratoFitGap = 2;
/// A fit with this mean squared residual, in semitones squared, or more is no vibrato.
constexpr double worstVibratoError = 1;

/// Turns periods near `period` into pitches, in place. One of less than a sample is no measurement and
/// counts as `period`.
PELMORA_VECTORISED void periodsToPitches(std::span<float> values, int rate, float period)
{
    constexpr float semitonesPerNeper = semitonesPerOctave / std::numbers::ln2_v<float>;
    const auto pitch = static_cast<float>(freqToPitch(static_cast<double>(rate) / period));
    for (float& value : values)
        value = pitch - semitonesPerNeper * naturalLog(value >= 1 ? value / period : 1);
}

PELMORA_VECTORISED void limitPitches(std::span<float> pitches)
{
    for (float& pitch : pitches)
        pitch = bounded(pitch, 0.0F, static_cast<float>(maxPitch));
}

void storeAt(ChunkedArray<float>& track, int position, std::span<const float> values)
{
    // The track falls behind while the frequency analysis is switched off.
    while (track.size() < position)
        track.pushBack(0);
    track.appendBlock(values);
}

void recallFrom(const ChunkedArray<float>& track, int position, std::span<float> values)
{
    for (float& value : values) {
        value = track.contains(position) ? track.element(position) : 0;
        ++position;
    }
}

} // namespace

float Channel::computeFinePitch(std::span<const float> window, double period)
{
    const int size = static_cast<int>(window.size());
    if (period < periodSearchRadius || period > longestLagShare * size - periodSearchRadius) {
        detailedPeriod.fill(0);
        detailedPitchSmoothed.fill(0);
        return 0;
    }

    // A window yields periods for half its length; a longer step holds the last of them.
    const std::span<float> values = samplePitches_;
    const std::span<float> measured = values.first(std::min(samplePitches_.size(), size / 2));
    const int wholePeriod = floorToInt(period);
    trackPeriod(window, wholePeriod, std::min(size / 4, 2 * (size / 4) - wholePeriod), measured);
    std::ranges::fill(values.subspan(measured.size()), measured.back());
    const float drift = measured.back() - measured.front();

    periodsToPitches(values, parent->rate(), period);
    filterSideBySide(values, smoothingFilter, detailedPitchSmoothed, averageFilter, detailedPeriod);
    limitPitches(detailedPitchSmoothed);
    limitPitches(detailedPeriod);
    return drift;
}

void Channel::storeFinePitch(int chunk)
{
    const int position = chunk * parent->framesPerChunk();
    storeAt(pitchTrack, position, detailedPeriod);
    storeAt(smoothedPitchTrack, position, detailedPitchSmoothed);
}

void Channel::recallFinePitch(int chunk)
{
    const int position = chunk * parent->framesPerChunk();
    recallFrom(pitchTrack, position, detailedPeriod);
    recallFrom(smoothedPitchTrack, position, detailedPitchSmoothed);
}

void Channel::fitVibrato(int chunk)
{
    if (chunk < vibratoFitChunks)
        return;
    for (int i = 0; i < vibratoFitChunks; ++i)
        vibratoFitPitches_[i] = chunkRecords.element(chunk - vibratoFitChunks + i).pitch;

    ChunkAnalysis& target = chunkRecords.element(chunk - vibratoFitChunks / 2);
    target.vibratoPitch = target.pitch;

    const std::optional<SineFit> fit = fitSine(vibratoFitPitches_, vibratoFitGap, true);
    if (!fit)
        return;
    target.vibratoError = fit->error;
    if (fit->error >= worstVibratoError)
        return;
    target.vibratoSpeed = fit->omega / (twoPi * parent->chunkDuration());
    if (vibratoFitChunks * fit->omega < twoPi)
        return; // Less than a cycle says too little about the centre and the width.

    target.vibratoPitch = fit->offset;
    target.vibratoWidth = fit->amplitude;
    target.vibratoWidthAdjust = 0;
    target.vibratoPhase = fit->phase;
}
