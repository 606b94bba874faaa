/*
 * Moves blocks of samples from the streams through scratch buffers into the channels' sliding
 * buffers. A read fills the scratch blocks, shiftAllChannels makes room in each channel, and
 * copyNewFrames puts the new frames at the end. Seeking, dropping and appending chunks take the
 * lock; the other helpers take none themselves. Locked methods call one another, so a thread must
 * be able to take the lock again.
 */
#include "analysis/Channel.h"
#include "analysis/Numeric.h"
#include "sound/SoundFile.h"

#include <algorithm>
#include <limits>

void SoundFile::seekChunk(int chunk)
{
    const SoundLock lock(*this);
    if (recording_ || !stream_)
        return;

    // With 1024 frames a chunk and 3000 lead frames, chunk 2 starts at 2048 - 3000 = -952: reading
    // begins at frame 0 after 952 frames of silence. The product is 64-bit, so late chunks do not
    // overflow.
    const std::int64_t start = static_cast<std::int64_t>(chunk) * framesPerChunk() - leadFrames();
    const auto firstFrame =
        static_cast<int>(std::clamp<std::int64_t>(start, 0, std::numeric_limits<int>::max()));
    const auto silentFrames = static_cast<int>(std::clamp<std::int64_t>(-start, 0, bufferSize()));
    stream_->seek_to_frame(firstFrame);
    if (equalLoudness())
        filteredStream_->seek_to_frame(firstFrame);
    // The read below fills only the end of the buffers, so what lies before it must be cleared
    // first.
    if (silentFrames > 0) {
        for (const auto& channel : fileChannels())
            channel->zeroBuffers();
    }
    readAndCopy(bufferSize() - silentFrames);
    setCurrentChunk(chunk);
}

void SoundFile::dropOldestAll(int frames)
{
    const SoundLock lock(*this);
    for (const auto& channel : fileChannels())
        channel->dropOldest(frames);
}

void SoundFile::appendChunkAll()
{
    const SoundLock lock(*this);
    for (const auto& channel : fileChannels())
        channel->appendChunk();
}

int SoundFile::readBlock(SoundStream& stream, SampleBlocks& blocks, int frames)
{
    const int framesRead = stream.read_float_channels(blocks, frames);
    // A short read is padded with silence, so no samples of an earlier block remain. Each block
    // must hold at least `frames`.
    for (std::vector<float>& block : blocks)
        std::fill(block.begin() + framesRead, block.begin() + frames, 0.0F);
    return framesRead;
}

int SoundFile::writeBlock(SoundStream* stream, const SampleBlocks& blocks, int frames)
{
    // Without a stream the block counts as fully written, so callers need no special case.
    return stream ? stream->write_float_channels(blocks, frames) : frames;
}

int SoundFile::readBothFiles(int frames)
{
    const int framesRead = readBlock(*stream_, inputScratch_, frames);
    if (!equalLoudness())
        return framesRead;
    // The shorter of the two reads decides whether the block is complete.
    return std::min(framesRead, readBlock(*filteredStream_, filteredScratch_, frames));
}

void SoundFile::highPassInput(int frames)
{
    for (int index = 0; index < channelCount(); ++index) {
        const std::span<float> filtered = std::span(filteredScratch_[index]).first(frames);
        channel(index).highPassFilter.process(std::span(inputScratch_[index]).first(frames), filtered);
        for (float& sample : filtered)
            sample = bounded(sample, -1.0F, 1.0F);
    }
}

void SoundFile::copyNewFrames(int channelIndex, int frames)
{
    Channel& target = channel(channelIndex);
    std::copy_n(inputScratch_[channelIndex].begin(), frames, target.inputData.end() - frames);
    if (equalLoudness())
        std::copy_n(filteredScratch_[channelIndex].begin(), frames, target.filteredData.end() - frames);
}

void SoundFile::shiftAllChannels(int frames)
{
    for (int index = 0; index < channelCount(); ++index) {
        channel(index).dropOldest(frames);
        copyNewFrames(index, frames);
    }
}

int SoundFile::readAndCopy(int frames)
{
    // The shift is by the frames asked for, not those read, so a short read brings in its padding
    // too.
    const int framesRead = readBothFiles(frames);
    shiftAllChannels(frames);
    return framesRead;
}

void SoundFile::appendBlock(int frames)
{
    shiftAllChannels(frames);
    appendChunkAll();
    setCurrentChunk(channel(0).chunkCount() - 1);
}

void SoundFile::keepForOutput(int frames)
{
    // The copy lets a device be fed after the lock is released, while inputScratch_ is refilled.
    for (int index = 0; index < channelCount(); ++index)
        outputScratch_[index].assign(inputScratch_[index].begin(), inputScratch_[index].begin() + frames);
}
