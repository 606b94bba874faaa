/*
 * Runs the analysis on samples from memory, in the steps of a first pass or for one chunk again.
 * Both ways hold the sound's lock throughout and work on the only channel, which the constructor
 * creates.
 */
#include "support/MemorySound.h"

#include <algorithm>

// At 44100 Hz, 0.048 * 44100 = 2116.8 gives a window of 2048 and a step of 1024.
ChunkGeometry MemorySound::defaultGeometry(int rate)
{
    const int windowSize = roundToInt(nearestPowerOfTwo(0.048 * rate));
    return {rate, windowSize, windowSize / 2};
}

MemorySound::MemorySound(AnalysisSettings& settings, const ChunkGeometry& geometry)
    : AnalysedSound(settings)
{
    createChannels(1, geometry);
}

Channel& MemorySound::analyse(const Samples& samples, const std::function<void(int)>& afterChunk)
{
    const SoundLock lock(*this);
    Channel& only = channel(0);
    std::span<const float> rest = samples;
    // The first chunk takes more frames to fill the buffer; a remainder too short for another step
    // is dropped.
    for (int frames = bufferSize() - leadFrames(); std::ssize(rest) >= frames; frames = framesPerChunk()) {
        only.dropOldest(frames);
        std::ranges::copy(rest.first(frames), only.inputData.end() - frames);
        only.highPassFilter.process(rest.first(frames), std::span<float>(only.filteredData).last(frames));
        rest = rest.subspan(frames);

        only.appendChunk();
        setCurrentChunk(only.chunkCount() - 1);
        if (afterChunk)
            afterChunk(currentChunk());
    }
    endFirstPass();
    return only;
}

void MemorySound::reanalyse(int chunk, const Samples& window)
{
    const AnalysisUser user(settings().activeAnalysisUsers);
    const SoundLock lock(*this);
    // Bypasses the high-pass filter; `window` needs at least bufferSize() samples.
    channel(0).filteredData.assign(std::span(window).first(bufferSize()));
    setCurrentChunk(chunk);
    channel(0).reanalyseChunk(chunk);
}
