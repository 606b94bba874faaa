/*
 * Looks the active channel up once and holds its lock, so that both helpers work on the current
 * chunk under a single lock.
 */
#include "views/framework/ActiveChannel.h"

#include "app/GData.h"

ActiveChannel::ActiveChannel()
    : channel_(gdata->activeChannel())
{
    if (channel_)
        lock_ = std::unique_lock<const Channel>(*channel_);
}

const ChunkAnalysis* ActiveChannel::currentRecord() const
{
    return channel_ ? channel_->currentChunkData() : nullptr;
}

std::optional<ChunkAnalysis> copyOfCurrentRecord()
{
    const ActiveChannel channel;
    // The copy is made before `channel` leaves scope and unlocks.
    if (const ChunkAnalysis* record = channel.currentRecord())
        return *record;
    return std::nullopt;
}

void reanalyseCurrentChunk()
{
    if (const ActiveChannel channel; channel)
        channel->reanalyseChunk(channel->parent->currentChunk());
}
