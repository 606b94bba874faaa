/*
 * Copies a run of chunks out of the active channel into values that outlive the ActiveChannel
 * object.
 */
#include "views/harmonic/HarmonicHistory.h"

#include "views/framework/ActiveChannel.h"

#include <algorithm>

namespace {

ChunkHarmonics copyHarmonics(const Channel& channel, int chunk)
{
    const ChunkAnalysis* record = channel.chunkData(chunk);
    // A chunk without a record still gets an entry, so that entry i stands for chunk first + i
    // throughout.
    if (!record)
        return {chunk, false, 0, {}};

    ChunkHarmonics copy{chunk, true, record->fundamentalFreq, {}};
    if (copy.fundamentalFreq > 0) {
        // The shortest of the three arrays sets the length, which keeps the indexing below in
        // range: sizes of 40, 40 and 38 give 38 harmonics.
        copy.harmonics.resize(
            std::min({record->harmonicFrequencies.size(), record->harmonicAmplitudesDb.size(),
                      record->harmonicAmplitudes.size()}));
        for (size_t j = 0; j < copy.harmonics.size(); ++j) {
            copy.harmonics[j] = {record->harmonicFrequencies[j], record->harmonicAmplitudesDb[j],
                                 record->harmonicAmplitudes[j]};
        }
    }
    return copy;
}

} // namespace

HarmonicHistory copyHarmonicHistory(int chunksBack, int count)
{
    const ActiveChannel channel;
    if (!channel)
        return {};

    const int first = channel->parent->currentChunk() - chunksBack;
    HarmonicHistory history(count);
    for (int i = 0; i < count; ++i)
        history[i] = copyHarmonics(*channel, first + i);
    return history;
}
