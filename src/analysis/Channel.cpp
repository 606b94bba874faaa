/*
 * Keeps one channel's sample window and its chunk records, and has the sound's transforms fill a
 * record from the window. For a new chunk, appendChunk() adds the record first and then analyses;
 * reanalyseChunk() runs the same analysis on a record that exists already. The averages, note
 * tests and rescoring work on the stored records alone and never touch the window. Cached view
 * columns are dropped from the new chunk onwards when one is appended, or as a whole by the
 * invalidate methods.
 */
#include "analysis/Channel.h"

#include "analysis/Files.h"
#include "analysis/MyTransforms.h"
#include "analysis/Resampling.h"

#include <algorithm>

namespace {

constexpr double vibratoFitSeconds = 0.4;
/// The two filters of the per-sample pitch average over these fractions of a second.
constexpr int averageWindowsPerSecond = 64;
constexpr int smoothingWindowsPerSecond = 16;
constexpr int cubicCoefficients = std::tuple_size_v<CubicSegment>;

/// The vacated end keeps its old values.
void dropFront(GrowArray<float>& values, int count)
{
    // A count of the whole length or more moves nothing, as std::shift_left defines it.
    if (count > 0)
        std::shift_left(values.begin(), values.end(), count);
}

} // namespace

// The parent needs its geometry by now, since filters and array sizes are derived from it. At a
// rate of 44100 and a step of 1024, the filters average over 689 and 2756 samples, and the vibrato
// fit spans 17.2 chunks, rounded up to 18.
Channel::Channel(AnalysedSound* parent, int windowSize, int lagCount)
    : parent(parent)
    , detailedPeriod(parent->framesPerChunk())
    , detailedPitchSmoothed(parent->framesPerChunk())
    , highPassFilter(IIR_Filter::highPass(parent->rate()))
    , averageFilter(parent->rate() / averageWindowsPerSecond)
    , smoothingFilter(parent->rate() / smoothingWindowsPerSecond)
    , intThreshold(parent->settings().thresholdValue / 100.0F)
    , vibratoFitChunks(parent->chunksIn(vibratoFitSeconds))
    , vibratoFitPitches_(vibratoFitChunks)
    , samplePitches_(parent->framesPerChunk())
{
    resizeWindow(windowSize, lagCount);
}

void Channel::lock() const
{
    mutex_.lock();
    // Changed only while the mutex is held, here after taking it and in unlock() before giving it
    // up. A depth above 0 says that some thread has the lock, not which one.
    ++lockDepth_;
}

void Channel::unlock() const
{
    --lockDepth_;
    mutex_.unlock();
}

QString Channel::displayTitle() const
{
    QString title = decodedPath(fileNamePart(parent->filename()));
    const auto& siblings = parent->fileChannels();
    // The second of two channels gets " (2)". A channel that is not in the sound's list gets no
    // number.
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Channel>::get);
    if (siblings.size() > 1 && place != siblings.end())
        title += QStringLiteral(" (%1)").arg(place - siblings.begin() + 1);
    if (!parent->saved())
        title += '*';
    return title;
}

void Channel::resizeWindow(int windowSize, int lagCount)
{
    for (auto* window : {&inputData, &filteredData})
        window->resize(windowSize, 0);
    cubicTable.resize(cubicCoefficients * windowSize, 0);
    // With no lag count given, a window of 2048 has 1024 lags; an odd window rounds up, while the
    // spectra below round down.
    for (auto* curve : {&nsdfData, &nsdfAggregateData, &nsdfAggregateDataScaled, &stretchedNsdf_})
        curve->resize(lagCount != 0 ? lagCount : (windowSize + 1) / 2, 0);
    for (auto* spectrum : {&fftMagnitudeLog, &fftMagnitudeScaled, &cepstrum})
        spectrum->resize(windowSize / 2, 0);
    chunkRecords.clear();
}

void Channel::dropOldest(int frames)
{
    dropFront(inputData, frames);
    dropFront(filteredData, frames);
    // The table has several entries for each frame, so it moves by that multiple and its entries
    // stay aligned with their samples.
    dropFront(cubicTable, cubicCoefficients * frames);
}

void Channel::zeroBuffers()
{
    for (auto* buffer : {&inputData, &filteredData, &cubicTable})
        buffer->fill(0);
}

void Channel::buildCubicTable(int frames)
{
    const GrowArray<float>& x = inputData;
    // A segment needs three earlier samples, so the first three places of the window get none. For
    // 1024 new frames in a window of 2048 the loop starts at 1024; older entries are kept, and
    // must have been shifted along with the samples by dropOldest().
    for (int i = std::max(x.size() - frames, 3); i < x.size(); ++i)
        std::ranges::copy(catmullRomSegment(x[i - 3], x[i - 2], x[i - 1], x[i]),
                          &cubicTable[cubicCoefficients * i]);
}

ChunkAnalysis* Channel::chunkData(int chunk)
{
    return chunkRecords.contains(chunk) ? &chunkRecords.element(chunk) : nullptr;
}

const ChunkAnalysis* Channel::chunkData(int chunk) const
{
    return chunkRecords.contains(chunk) ? &chunkRecords.element(chunk) : nullptr;
}

const ChunkAnalysis* Channel::currentChunkData() const
{
    return chunkData(parent->currentChunk());
}

void Channel::expectFrames(int frames)
{
    // Assigning new tables discards whatever was stored. The records are counted in chunks and the
    // pitch tracks in samples: 441000 frames give 430 chunks and 441000 track values.
    chunkRecords = ChunkedArray<ChunkAnalysis>::expecting(frames / parent->framesPerChunk());
    if (parent->doingDetailedPitch()) {
        for (auto* track : {&pitchTrack, &smoothedPitchTrack})
            *track = ChunkedArray<float>::expecting(frames);
    }
}

void Channel::appendChunk(const FilterHistory& history)
{
    // Before the push, chunkCount() is the index that the new chunk will get: with 10 records
    // stored, columns from 10 onwards are forgotten, and the analysis below is given chunk 10.
    forgetColumnsFrom(chunkCount());
    chunkRecords.pushBack({});
    chunkRecords.back().savedHistoryX = history.x;
    chunkRecords.back().savedHistoryY = history.y;
    parent->dataTransforms().analyseChunk(chunkCount() - 1, *this);
}

void Channel::reanalyseChunk(int chunk)
{
    if (!chunkRecords.contains(chunk))
        return;
    // What settled_ holds about the note's leading chunks may no longer be true once an earlier
    // one is analysed again.
    if (chunk < chunkCount() - 1)
        unsettleNote();
    parent->dataTransforms().analyseChunk(chunk, *this);
}

bool Channel::passesNoteScore(const ChunkAnalysis& record) const
{
    // A level equal to the threshold passes. The threshold is read at each call, so a new setting
    // counts at once.
    return record.levels[AmpNoteScore] >= parent->settings().modeThreshold(AmpNoteScore, LowThreshold);
}

bool Channel::passesNoteChangeScore(const ChunkAnalysis& record) const
{
    return record.levels[AmpNoteChangeScore]
           >= parent->settings().modeThreshold(AmpNoteChangeScore, LowThreshold);
}

float Channel::weightedAveragePitch(int begin, int end) const
{
    // Clamped before the weights are computed, so the Hann window spans just the chunks that are
    // stored.
    begin = std::max(begin, 0);
    end = std::min(end, chunkCount());
    double weightedSum = 0;
    double weightSum = 0;
    for (int chunk = begin; chunk < end; ++chunk) {
        const ChunkAnalysis& record = chunkRecords.element(chunk);
        // The weight starts at 0 and does not return to it within the range: four chunks get 0,
        // 0.5, 1 and 0.5. A single chunk therefore has no weight, and the result is -1.
        const double hann = (1 - std::cos(twoPi * (chunk - begin) / (end - begin))) / 2;
        const double weight = hann * record.levels[AmpCorrelation] * dbToAmplitude(record.levels[AmpRms]);
        weightedSum += weight * record.pitch;
        weightSum += weight;
    }
    return weightSum > 0 ? static_cast<float>(weightedSum / weightSum) : -1;
}

float Channel::averageCorrelation(int begin, int end) const
{
    if (chunkRecords.empty() || end < begin)
        return -1;
    // A range wholly past the end shrinks to the last chunk: with 10 chunks, 12 to 15 gives the
    // clarity of chunk 9.
    begin = std::clamp(begin, 0, chunkCount() - 1);
    end = std::clamp(end, 0, chunkCount() - 1);
    double sum = 0;
    for (int chunk = begin; chunk <= end; ++chunk)
        sum += chunkRecords.element(chunk).levels[AmpCorrelation];
    return static_cast<float>(sum / (end - begin + 1));
}

void Channel::invalidatePitchCaches()
{
    // The lock is recursive, so a caller that already holds it may call this too.
    const ChannelLock lock(*this);
    summaryZoomLookup.clear();
    normalZoomLookup.clear();
}

void Channel::invalidateAmplitudeCache()
{
    const ChannelLock lock(*this);
    amplitudeZoomLookup.clear();
}

void Channel::forgetColumnsFrom(int chunk)
{
    for (ZoomLookup* lookup : {&summaryZoomLookup, &normalZoomLookup, &amplitudeZoomLookup})
        lookup->forgetFrom(chunk);
}

void Channel::rescoreAllChunks()
{
    // Held over the whole loop, so that no other holder of the lock sees old and new scores mixed.
    const ChannelLock lock(*this);
    for (int chunk = 0; chunk < chunkCount(); ++chunk)
        chunkRecords.element(chunk).computeNoteScores(parent->settings());
}
