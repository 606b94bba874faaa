/*
 * Turns times into chunk numbers and manages the life and the locking of a sound's channels. Until
 * createChannels() has run there are no channels, so totalChunks() gives 0 and no current chunk is
 * valid. Both conversions divide by chunkDuration(): at the default geometry one second is 43.07
 * chunks, so chunkAtTime() gives 43 and chunksIn() gives 44.
 */
#include "analysis/AnalysedSound.h"

#include "analysis/Channel.h"
#include "analysis/MyTransforms.h"

namespace {

constexpr int harmonicCount = 40;

} // namespace

AnalysedSound::AnalysedSound(AnalysisSettings& settings)
    : settings_(settings)
    , dataTransforms_(std::make_unique<MyTransforms>())
{}

AnalysedSound::~AnalysedSound() = default;

int AnalysedSound::chunkAtTime(double seconds) const
{
    return roundToInt(seconds / chunkDuration());
}

int AnalysedSound::chunksIn(double seconds) const
{
    return ceilToInt(seconds / chunkDuration());
}

int AnalysedSound::totalChunks() const
{
    if (fileChannels_.empty())
        return 0;
    const ChannelLock lock(channel(0));
    return channel(0).chunkCount();
}

bool AnalysedSound::currentChunkValid() const
{
    // Read once, as another thread may change the atomic between the two comparisons.
    const int chunk = currentChunk_;
    return chunk >= 0 && chunk < totalChunks();
}

bool AnalysedSound::equalLoudness() const
{
    return dataTransforms_->equalLoudness();
}

void AnalysedSound::lockAll() const
{
    mutex_.lock();
    for (const auto& fileChannel : fileChannels_)
        fileChannel->lock();
}

void AnalysedSound::unlockAll() const
{
    for (const auto& fileChannel : fileChannels_)
        fileChannel->unlock();
    // Released last, so that the next thread to get through lockAll() finds the channels already
    // unlocked.
    mutex_.unlock();
}

void AnalysedSound::createChannels(int count, const ChunkGeometry& geometry)
{
    deleteChannels();
    // Has to come before the setup and the channels, which take their rate and sizes from it.
    geometry_ = geometry;
    firstPass_ = true;
    doingDetailedPitch_ = settings_.doingDetailedPitch;
    dataTransforms_->setup(bufferSize(), 0, rate(), settings_.doingEqualLoudness, harmonicCount);
    for (int index = 0; index < count; ++index)
        fileChannels_.push_back(std::make_unique<Channel>(this, bufferSize()));
}

void AnalysedSound::deleteChannels()
{
    fileChannels_.clear();
    currentChunk_ = 0;
}
