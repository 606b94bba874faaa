/*
 * Carries a sound through its first analysis, its playback and its recording, one block at a time.
 * The first pass reads, filters and appends blocks until one comes up short, then turns the
 * filtered file over to reading. Playback advances the channels under the lock and writes a copy
 * to the device after releasing it; recording likewise reads the device before locking. Waiting
 * for a device therefore does not hold up other users of the sound.
 */
#include "analysis/Channel.h"
#include "sound/AudioStream.h"
#include "sound/SoundFile.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int progressReports = 50;

bool isLost(const AudioStream* device)
{
    return device && device->error() == SoundError::DeviceLost;
}

} // namespace

SoundResult SoundFile::analyseWholeFile(const Progress& progress)
{
    const AnalysisUser user(settings().activeAnalysisUsers);
    const int total = totalFrames() / framesPerChunk();
    // 1000 chunks give a report every 20 chunks; fewer than 100 give one for every chunk, as the
    // step is at least 1.
    const int stepsPerReport = std::max(total / progressReports, 1);
    const auto report = [&](int done) {
        if (progress)
            progress(done, total);
    };

    analyseNextBlock(firstBlockFrames());
    report(0);
    // The first block has a length of its own and each later one is a chunk. A short read ends the
    // loop, and so does a short write of the filtered copy.
    for (int done = 1; analyseNextBlock(framesPerChunk()) == framesPerChunk(); ++done) {
        if (done % stepsPerReport == 0)
            report(done);
    }

    SoundResult result;
    {
        const SoundLock lock(*this);
        filteredStream_->reopenForReading();
        // Reopening flushes the last buffered frames, so a full disk may show only now.
        if (filteredStream_->error() != SoundError::None) {
            std::fprintf(stderr, "Error writing to disk\n");
            result = {filteredStream_->error(), filteredFilename_};
        }
        seekChunk(0);
        endFirstPass();
    }
    report(total);
    return result;
}

int SoundFile::analyseNextBlock(int frames)
{
    const SoundLock lock(*this);
    int count = readBlock(*stream_, inputScratch_, frames);
    if (equalLoudness()) {
        highPassInput(frames);
        // Only the frames really read are written, although the filter ran over the padding as
        // well.
        count = writeBlock(filteredStream_.get(), filteredScratch_, count);
    }
    // An incomplete block adds no chunk.
    if (count == frames)
        appendBlock(frames);
    return count;
}

bool SoundFile::advancePlayback(const Channel* activeChannel)
{
    const SoundLock lock(*this);
    const int frames = framesPerChunk();
    const bool complete = readBothFiles(frames) == frames;
    // The block is kept even when it is short, because playUpTo() ignores the result and plays the
    // padded end.
    keepForOutput(frames);
    if (!complete)
        return false;

    shiftAllChannels(frames);
    for (const auto& channel : fileChannels()) {
        // The channel's buffers already hold the next chunk, while currentChunk() still names the
        // one before.
        if (channel.get() == activeChannel && settings().hasActiveUsers())
            channel->reanalyseChunk(currentChunk() + 1);
    }
    setCurrentChunk(currentChunk() + 1);
    return true;
}

bool SoundFile::playOneChunk(AudioStream* device, const Channel* activeChannel)
{
    if (!advancePlayback(activeChannel))
        return false;
    // The result tells only whether the file had a whole chunk; a lost device is reported but does
    // not change it.
    if (writeBlock(device, outputScratch_, framesPerChunk()) < framesPerChunk() && isLost(device))
        std::fprintf(stderr, "Error writing to audio device\n");
    return true;
}

void SoundFile::playUpTo(std::int64_t frames, AudioStream& device, const Channel* activeChannel)
{
    while (framesPlayed_ < frames) {
        const int count = framesPlayed_ == 0 ? firstBlockFrames() : framesPerChunk();
        if (framesPlayed_ == 0) {
            const SoundLock lock(*this);
            // Seeking to chunk 0 reads from the start of the file, so the scratch block then
            // begins with the first frame.
            seekChunk(0);
            keepForOutput(count);
        } else {
            advancePlayback(activeChannel);
        }
        if (writeBlock(&device, outputScratch_, count) < count)
            return;
        framesPlayed_ += count;
    }
}

bool SoundFile::recordOneChunk(AudioStream& device, int frames)
{
    return captureBlock(device, frames, "Data lost in reading from audio device");
}

// With 8000 frames recorded, 1000 to capture and room for 4000 in the output queue, playback is
// taken to at least frame 13000 before the capture.
bool SoundFile::playAndRecord(SoundFile& play, SoundFile& record, AudioStream& device, int frames,
                              const Channel* activeChannel)
{
    // Both sounds start together, and the output queue is kept full so that it never runs dry while the input
    // is waited for.
    play.playUpTo(static_cast<std::int64_t>(record.totalFrames()) + frames + device.outputCapacity(), device,
                  activeChannel);
    return record.captureBlock(device, frames, "Error writing/reading to audio device");
}

bool SoundFile::captureBlock(AudioStream& device, int frames, const char* lossMessage)
{
    const int framesRead = readBlock(device, inputScratch_, frames);
    if (!isLost(&device))
        return framesRead == frames && storeRecordedBlock(frames);

    std::fprintf(stderr, "%s\n", lossMessage);
    // If the device goes after 700 of 1024 frames, they are stored with 324 frames of silence, and
    // the recording still ends.
    if (framesRead > 0)
        storeRecordedBlock(frames);
    return false;
}

bool SoundFile::storeRecordedBlock(int frames)
{
    const SoundLock lock(*this);
    // The filter must run before appendBlock(), which copies its output into the channels.
    if (equalLoudness())
        highPassInput(frames);
    appendBlock(frames);

    // Once the operating system has the frames, they outlive this program.
    const bool stored = writeBlock(stream_.get(), inputScratch_, frames) == frames && stream_->flush();
    const bool copied =
        !equalLoudness() || writeBlock(filteredStream_.get(), filteredScratch_, frames) == frames;
    if (!stored || !copied)
        std::fprintf(stderr, "Error writing to disk\n");
    return stored && copied;
}

SoundError SoundFile::recordingError() const
{
    const SoundLock lock(*this);
    return stream_->error() != SoundError::None ? stream_->error() : filteredStream_->error();
}

void SoundFile::reopenAfterRecording()
{
    const SoundLock lock(*this);
    endFirstPass();
    stream_->reopenForReading();
    filteredStream_->reopenForReading();
    // This must come before the seek, as seekChunk() does nothing while recording. The streams
    // must be reading by then too, because a writing stream ignores seeks.
    recording_ = false;
    seekChunk(totalChunks());
    std::fprintf(stderr, "filteredFilename = %s\ntotalChunks = %d\n", filteredFilename_.c_str(),
                 totalChunks());
}
