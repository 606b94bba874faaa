#pragma once

#include "analysis/AnalysisSettings.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class Channel;
class MyTransforms;

/// How a sound is cut into chunks. Sizes are in frames.
struct ChunkGeometry
{
    int rate = 44100;
    int windowSize = 2048;
    int stepSize = 1024;
};

/// A sound as the analysis sees it: its channels, how they are cut into chunks, and which chunk is current.
/// Where the samples come from is the business of the class that derives from it.
///
/// Chunk c is centred on frame c * framesPerChunk(); frames before the start count as silence.
/// Channels and geometry are set before a second thread sees the sound, so any thread may read them.
/// The name is changed on the GUI thread only, and never while the audio thread has the sound.
class AnalysedSound
{
public:
    explicit AnalysedSound(AnalysisSettings& settings);
    virtual ~AnalysedSound();

    [[nodiscard]] AnalysisSettings& settings() const { return settings_; }
    [[nodiscard]] MyTransforms& dataTransforms() const { return *dataTransforms_; }
    [[nodiscard]] const std::vector<std::unique_ptr<Channel>>& fileChannels() const { return fileChannels_; }
    [[nodiscard]] int channelCount() const { return static_cast<int>(fileChannels_.size()); }
    [[nodiscard]] Channel& channel(int index) const { return *fileChannels_[index]; }

    [[nodiscard]] int rate() const { return geometry_.rate; }
    [[nodiscard]] int bufferSize() const { return geometry_.windowSize; }
    [[nodiscard]] int framesPerChunk() const { return geometry_.stepSize; }
    [[nodiscard]] int leadFrames() const { return geometry_.windowSize / 2; }

    /// The start of the sound on the time axis, in seconds.
    [[nodiscard]] double startTime() const { return startTime_; }
    /// Seconds from one chunk to the next.
    [[nodiscard]] double chunkDuration() const { return static_cast<double>(framesPerChunk()) / rate(); }
    /// Seconds that the analysis of one chunk looks at.
    [[nodiscard]] double windowDuration() const { return static_cast<double>(bufferSize()) / rate(); }
    [[nodiscard]] double timeOfChunk(int chunk) const { return chunk * chunkDuration(); }
    /// The chunk nearest to a time, whether or not it exists.
    [[nodiscard]] int chunkAtTime(double seconds) const;
    /// How many chunks it takes to cover a duration.
    [[nodiscard]] int chunksIn(double seconds) const;

    /// The number of chunks analysed so far. Takes the first channel's lock.
    [[nodiscard]] int totalChunks() const;
    /// The chunk whose window the channels hold. It may lie outside the analysed chunks.
    [[nodiscard]] int currentChunk() const { return currentChunk_; }
    [[nodiscard]] bool currentChunkValid() const;

    /// True until the whole-file analysis or the recording has ended.
    [[nodiscard]] bool firstPass() const { return firstPass_; }
    /// The channels keep per-sample pitch tracks.
    [[nodiscard]] bool doingDetailedPitch() const { return doingDetailedPitch_; }
    /// The analysis reads the channels' high-passed window instead of the raw one.
    [[nodiscard]] bool equalLoudness() const;

    /// In the local 8-bit encoding.
    [[nodiscard]] const std::string& filename() const { return filename_; }
    void setFilename(std::string filename) { filename_ = std::move(filename); }
    /// False for a recording that has no name of its own yet.
    [[nodiscard]] bool saved() const { return saved_; }
    void setSaved(bool saved) { saved_ = saved; }

    /// Takes the sound's lock and then every channel's, in index order. All are recursive. Use SoundLock.
    void lockAll() const;
    void unlockAll() const;

protected:
    /// Makes `count` empty channels, sets the transforms up, and starts a first pass at chunk 0.
    void createChannels(int count, const ChunkGeometry& geometry);
    void deleteChannels();

    /// The caller holds the SoundLock. While new chunks are appended, the current chunk moves on only after
    /// every channel has had its turn.
    void setCurrentChunk(int chunk) { currentChunk_ = chunk; }
    void endFirstPass() { firstPass_ = false; }

private:
    AnalysisSettings& settings_;
    mutable std::recursive_mutex mutex_;
    ChunkGeometry geometry_;
    std::unique_ptr<MyTransforms> dataTransforms_;
    std::vector<std::unique_ptr<Channel>> fileChannels_;
    std::string filename_;
    double startTime_ = 0;
    std::atomic<int> currentChunk_ = 0;
    std::atomic<bool> firstPass_ = true;
    bool doingDetailedPitch_ = false;
    bool saved_ = true;
};

/// Holds a whole sound for a scope. Never take it while holding one of the sound's channels alone.
class SoundLock
{
public:
    explicit SoundLock(const AnalysedSound& sound)
        : sound_(sound)
    {
        sound_.lockAll();
    }
    ~SoundLock() { sound_.unlockAll(); }

    SoundLock(const SoundLock&) = delete;
    SoundLock& operator=(const SoundLock&) = delete;

private:
    const AnalysedSound& sound_;
};
