/*
 * Rounds the pitch of the active channel's current chunk to a note, provided that there is a
 * record and its scored pitch is positive.
 */
#include "views/harmonic/SoundingNote.h"

#include "views/framework/ActiveChannel.h"
#include "views/framework/Contour.h"

std::optional<SoundingNote> soundingNote()
{
    const ActiveChannel channel;
    const ChunkAnalysis* record = channel.currentRecord();
    if (!record || scoredPitch(*channel, *record) <= 0)
        return std::nullopt;
    return SoundingNote{roundToInt(record->pitch), record->levels[AmpCorrelation]};
}
