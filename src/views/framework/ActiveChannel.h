#pragma once

#include "analysis/Channel.h"

#include <mutex>
#include <optional>

/// The active channel, locked for as long as this object lives; false when no sound is open. GUI thread only.
/// The audio thread waits for the lock, so leave the scope before any slow painting.
class ActiveChannel
{
public:
    ActiveChannel();

    explicit operator bool() const { return channel_ != nullptr; }
    [[nodiscard]] Channel* get() const { return channel_; }
    [[nodiscard]] Channel* operator->() const { return channel_; }
    [[nodiscard]] Channel& operator*() const { return *channel_; }

    /// The record of the sound's current chunk; null without a channel or outside the analysed chunks.
    [[nodiscard]] const ChunkAnalysis* currentRecord() const;

private:
    Channel* channel_;
    std::unique_lock<const Channel> lock_;
};

/// The active channel's current record, to be read without a lock.
[[nodiscard]] std::optional<ChunkAnalysis> copyOfCurrentRecord();

/// Analyses the active channel's current chunk again, so that its work arrays describe that chunk.
void reanalyseCurrentChunk();
