#pragma once

#include "analysis/Channel.h"
#include "support/Signals.h"

#include <functional>

/// A mono sound held in memory, which feeds the analysis just as a file does.
class MemorySound : public AnalysedSound
{
public:
    /// The sizes that the default settings give: about 48 ms and 24 ms, as powers of two.
    [[nodiscard]] static ChunkGeometry defaultGeometry(int rate);

    explicit MemorySound(AnalysisSettings& settings, const ChunkGeometry& geometry = {});

    /// Makes the first pass over `samples`, calling `afterChunk` whenever a chunk has been appended.
    Channel& analyse(const Samples& samples, const std::function<void(int chunk)>& afterChunk = {});

    /// Analyses a chunk again with `window` in the place of its own samples.
    void reanalyse(int chunk, const Samples& window);
};
