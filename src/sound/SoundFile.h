#pragma once

#include "analysis/AnalysedSound.h"
#include "sound/ChunkSizes.h"
#include "sound/SoundError.h"
#include "sound/WaveStream.h"

#include <QColor>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class AudioStream;
class AudioThread;

/// What a sound needs from its surroundings.
struct SoundFileOptions
{
    /// Where the temporary copy goes, in the local 8-bit encoding. Empty means the working folder.
    std::string tempFolder = {};
    /// Asked once for each new channel. Without it the channels stay black.
    std::function<QColor()> nextChannelColor = {};
    /// The size in bytes at which a written file is full.
    std::int64_t sizeLimit = WaveStream::maxFileSize;
};

/// A WAV file that is open for analysis and playback, or a new recording, together with a temporary copy
/// that holds its high-passed samples.
///
/// The members belong to the GUI thread, except where a comment says otherwise, and take the locks they need.
/// File names are in the local 8-bit encoding.
class SoundFile final : public AnalysedSound
{
public:
    /// Told how many chunk steps of the file are done: first 0, then about fifty times, and last the total.
    /// It is called with no lock held and may run the event loop.
    using Progress = std::function<void(int done, int total)>;

    explicit SoundFile(AnalysisSettings& settings, SoundFileOptions options = {});
    ~SoundFile() override;

    // Opening and closing (SoundFile.cpp). A failure leaves the sound released and no new file behind.

    /// Fails with Refused or CannotCreate. analyseWholeFile() comes next.
    SoundResult openExisting(const std::string& name, const ChunkSizes& sizes = {});
    /// Fails with CannotCreate, also when the name is taken or the format cannot be written.
    SoundResult createForRecording(const std::string& name, const PcmFormat& format, int windowSize,
                                   int stepSize);
    /// Stops the audio thread if it has this sound, closes both files and removes the temporary copy.
    void release();

    /// Moves the file, keeps the position and marks the sound as saved. After a failure the sound is as it
    /// was. The audio thread is stopped first if it has this sound.
    [[nodiscard]] bool saveAs(const std::string& newFilename);

    [[nodiscard]] const PcmFormat& format() const { return format_; }
    [[nodiscard]] int bits() const { return format_.bits; }
    /// The length of the file so far. Any thread may ask.
    [[nodiscard]] int totalFrames() const;
    [[nodiscard]] const std::string& filteredFilename() const { return filteredFilename_; }
    /// The absolute path of the first of temp001.wav, temp002.wav ... that is free.
    [[nodiscard]] std::string nextTempPath() const;
    /// True from createForRecording() until the recording has ended. Any thread may ask.
    [[nodiscard]] bool isRecording() const { return recording_; }

    // Moving the window (SoundFileBlocks.cpp).

    /// Loads a chunk's window into the channels; silence where it lies outside the sound. Playback goes on
    /// from there. A sound that is being recorded ignores it.
    void seekChunk(int chunk);
    void dropOldestAll(int frames);
    void appendChunkAll();

    // Chunk steps (SoundFileSteps.cpp).

    /// Fails with DiskFull or SizeLimit when the temporary copy cannot be completed. The sound is then of no
    /// use and should be deleted.
    SoundResult analyseWholeFile(const Progress& progress = {});
    /// Returns the frames that it got. Fewer than asked for make no chunk.
    int analyseNextBlock(int frames);

    // The remaining steps are for the audio thread, and hold no lock while they wait for the device.
    // Playback analyses `activeChannel` again, if it is one of this sound's and a view wants that.

    /// Loads the next chunk. False at the end of the sound.
    bool advancePlayback(const Channel* activeChannel);
    /// Also sends the chunk to the device, if there is one. False at the end of the sound.
    bool playOneChunk(AudioStream* device, const Channel* activeChannel);
    /// Plays this sound from its start, followed by silence, until the device has been given `frames` frames.
    void playUpTo(std::int64_t frames, AudioStream& device, const Channel* activeChannel);

    /// Both return false when the recording cannot go on: see the device's error() and recordingError().
    bool recordOneChunk(AudioStream& device, int frames);
    static bool playAndRecord(SoundFile& play, SoundFile& record, AudioStream& device, int frames,
                              const Channel* activeChannel);
    [[nodiscard]] SoundError recordingError() const;
    /// Completes both files and ends the first pass.
    void reopenAfterRecording();

    /// The frames that turn a silent window into that of chunk 0.
    [[nodiscard]] int firstBlockFrames() const { return bufferSize() - leadFrames(); }

private:
    friend class AudioThread;

    [[nodiscard]] SoundResult fail(SoundError error, std::string path);
    [[nodiscard]] bool createTemporaryCopy();
    void setUpChannels(const ChunkGeometry& geometry);
    void printSummary(const char* heading, const ChunkGeometry& geometry) const;
    void stopAudioThread();

    /// Fills up with silence what the stream does not deliver.
    static int readBlock(SoundStream& stream, SampleBlocks& blocks, int frames);
    /// Without a stream every frame counts as written.
    static int writeBlock(SoundStream* stream, const SampleBlocks& blocks, int frames);

    // The caller of these holds the SoundLock.
    int readBothFiles(int frames);
    void highPassInput(int frames);
    void copyNewFrames(int channelIndex, int frames);
    void shiftAllChannels(int frames);
    int readAndCopy(int frames);
    void appendBlock(int frames);
    void keepForOutput(int frames);

    bool captureBlock(AudioStream& device, int frames, const char* lossMessage);
    bool storeRecordedBlock(int frames);

    SoundFileOptions options_;
    PcmFormat format_;
    std::string filteredFilename_;
    std::unique_ptr<WaveStream> stream_;
    std::unique_ptr<WaveStream> filteredStream_;

    /// The newest frames, as they came and high-passed. A recording fills the first without the lock, which
    /// is safe because it ignores seeks.
    SampleBlocks inputScratch_;
    SampleBlocks filteredScratch_;
    /// The audio thread's own copy of what it is playing, which a seek cannot overwrite.
    SampleBlocks outputScratch_;
    /// How far playUpTo() has got in this run.
    std::int64_t framesPlayed_ = 0;

    std::atomic<bool> recording_ = false;
    /// Set for as long as a run uses this sound.
    std::atomic<AudioThread*> audioThread_ = nullptr;
};

/// The sound of a channel that belongs to a SoundFile, as every channel of the program does.
[[nodiscard]] SoundFile& soundFileOf(const Channel& channel);
