/*
 * Opens a WAV file or creates a recording, and pairs it with a temporary file of the same format.
 * Both ways in begin with release() and leave through it on failure, so one object can serve many
 * sounds in turn. Setting up follows a fixed order: the main stream gives or takes the format, the
 * temporary file needs that format, and the channels come last. Whatever replaces or closes the
 * streams first stops the audio thread.
 */
#include "sound/SoundFile.h"

#include "analysis/Channel.h"
#include "analysis/Files.h"
#include "analysis/Strings.h"
#include "sound/AudioThread.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace {

// A failure is only reported, so closing a sound goes on even when its file cannot be deleted.
void removeOwnFile(WaveStream& stream, const std::string& filename)
{
    if (!stream.closeAndRemove(filename))
        std::fprintf(stderr, "Error removing file %s\n", filename.c_str());
}

} // namespace

SoundFile::SoundFile(AnalysisSettings& settings, SoundFileOptions options)
    : AnalysedSound(settings)
    , options_(std::move(options))
{}

SoundFile::~SoundFile()
{
    release();
}

SoundResult SoundFile::openExisting(const std::string& name, const ChunkSizes& sizes)
{
    release();
    setSaved(true);
    setFilename(name);
    std::fprintf(stderr, "Opening file: %s\n(FilteredFilename: %s)\n", name.c_str(), nextTempPath().c_str());
    if (compareNoCase(fileExtension(name), "wav") != 0) {
        std::fprintf(stderr, "Cannot open file of this type. %s\n", name.c_str());
        return fail(SoundError::Refused, name);
    }

    stream_ = std::make_unique<WaveStream>();
    if (!stream_->open_for_reading(name) || !checkSampleWidth(stream_->bits())) {
        std::fprintf(stderr, "Error opening %s\n", name.c_str());
        return fail(SoundError::Refused, name);
    }
    format_ = stream_->format();
    if (!createTemporaryCopy()) {
        std::fprintf(stderr, "Error opening %s\n", filteredFilename_.c_str());
        return fail(SoundError::CannotCreate, filteredFilename_);
    }

    // Lengths in milliseconds depend on the sample rate, so this has to wait until the file has
    // been read.
    const ChunkGeometry geometry = workingGeometry(sizes.geometryAt(format_.freq));
    setUpChannels(geometry);
    for (const auto& channel : fileChannels())
        channel->expectFrames(stream_->totalFrames());
    printSummary("----------Opening------------", geometry);
    return {};
}

SoundResult SoundFile::createForRecording(const std::string& name, const PcmFormat& format, int windowSize,
                                          int stepSize)
{
    release();
    setSaved(false);
    setFilename(name);
    format_ = format;
    const ChunkGeometry geometry = workingGeometry({format_.freq, windowSize, stepSize});
    printSummary("--------Recording------------", geometry);

    const auto cannotCreate = [this](const std::string& path) {
        std::fprintf(stderr, "Error opening %s for writting\n", path.c_str());
        return fail(SoundError::CannotCreate, path);
    };
    stream_ = std::make_unique<WaveStream>(options_.sizeLimit);
    // The format is checked first, so one that is refused creates no file. A file is not removed
    // here either, because a failed opening may mean that the name belongs to an older file.
    if (!format_.isPlausible() || !checkSampleWidth(format_.bits)
        || !stream_->open_for_writing(name, format_))
        return cannotCreate(name);
    if (!createTemporaryCopy()) {
        // The recording was created a moment ago and has to go before cannotCreate(), which closes
        // the stream but leaves its file.
        removeOwnFile(*stream_, name);
        return cannotCreate(filteredFilename_);
    }

    setUpChannels(geometry);
    recording_ = true;
    return {};
}

void SoundFile::release()
{
    // The thread uses the streams and channels that are taken apart below.
    stopAudioThread();
    stream_.reset();
    // Only the temporary copy is deleted; the main file stays. A second release() finds no stream
    // and removes nothing.
    if (filteredStream_)
        removeOwnFile(*filteredStream_, filteredFilename_);
    filteredStream_.reset();
    setFilename({});
    filteredFilename_.clear();
    deleteChannels();
    inputScratch_ = filteredScratch_ = outputScratch_ = {};
    format_ = {};
    recording_ = false;
}

bool SoundFile::saveAs(const std::string& newFilename)
{
    stopAudioThread();
    // The audio thread has been stopped, so a recording can be completed before its file is moved.
    if (recording_)
        reopenAfterRecording();

    const SoundLock lock(*this);
    if (!stream_ || !moveFile(filename(), newFilename))
        return false;
    // After a move to another device the old stream holds on to a deleted file, and still serves if need be.
    if (auto moved = std::make_unique<WaveStream>(); moved->open_for_reading(newFilename)) {
        // The new stream takes over the old position, so playback goes on from the same frame.
        moved->seek_to_frame(stream_->pos());
        stream_ = std::move(moved);
    }
    setFilename(newFilename);
    setSaved(true);
    return true;
}

int SoundFile::totalFrames() const
{
    // The lock keeps saveAs() from exchanging the stream between the test and the call.
    const SoundLock lock(*this);
    return stream_ ? stream_->totalFrames() : 0;
}

std::string SoundFile::nextTempPath() const
{
    namespace fs = std::filesystem;
    std::error_code error;
    // An absolute tempFolder replaces the working folder in this expression, and a relative one is
    // appended to it.
    const fs::path folder = fs::current_path(error) / options_.tempFolder;
    for (int number = 1;; ++number) {
        // Three digits are a minimum: temp999.wav is followed by temp1000.wav.
        const fs::path path = folder / QString::asprintf("temp%03d.wav", number).toStdString();
        // The link itself is examined, so a dangling one counts as taken. If the folder cannot be
        // examined, the path counts as free and the loop ends; creating the file then shows the
        // error.
        if (!fs::exists(fs::symlink_status(path, error)))
            return path;
    }
}

// The path is taken by value because release() clears filteredFilename_, which may be the very
// string that is being reported.
SoundResult SoundFile::fail(SoundError error, std::string path)
{
    release();
    return {error, std::move(path)};
}

bool SoundFile::createTemporaryCopy()
{
    auto copy = std::make_unique<WaveStream>(options_.sizeLimit);
    // Another program may take a name between the look and the creation.
    do {
        filteredFilename_ = nextTempPath();
        if (copy->open_for_writing(filteredFilename_, format_)) {
            // The stream is kept only on success. After a failure release() therefore deletes
            // nothing under a name that this sound does not own, while filteredFilename_ still
            // tells the caller which path failed.
            filteredStream_ = std::move(copy);
            return true;
        }
    } while (errno == EEXIST);
    return false;
}

void SoundFile::setUpChannels(const ChunkGeometry& geometry)
{
    std::fprintf(stderr, "channels = %d\n", format_.channels);
    createChannels(format_.channels, geometry);
    for (const auto& channel : fileChannels()) {
        std::fprintf(stderr, "channel size = %d\n", bufferSize());
        if (options_.nextChannelColor)
            channel->colour = options_.nextChannelColor();
    }
    // Both hold a full window for each channel, whereas the output blocks below start out empty.
    inputScratch_ = filteredScratch_ = SampleBlocks(channelCount(), std::vector<float>(bufferSize()));
    outputScratch_.resize(channelCount());
}

void SoundFile::printSummary(const char* heading, const ChunkGeometry& geometry) const
{
    std::fprintf(stderr,
                 "%s\nfilename = %s\nrate = %d\nchannels = %d\nbits = %d\nwindowSize = %d\nstepSize = %d\n"
                 "-----------------------------\n",
                 heading, filename().c_str(), format_.freq, format_.channels, format_.bits,
                 geometry.windowSize, geometry.stepSize);
}

void SoundFile::stopAudioThread()
{
    // The pointer is read once into a local, so it cannot turn null between the test and the call
    // when a run ends meanwhile.
    if (AudioThread* thread = audioThread_)
        thread->haltAndJoin();
}

SoundFile& soundFileOf(const Channel& channel)
{
    // The cast is unchecked: the channel needs a parent, and that parent has to be a SoundFile.
    return static_cast<SoundFile&>(*channel.parent);
}
