#pragma once

#include <optional>

/// The key that a keyboard shows as pressed.
struct SoundingNote
{
    /// The note number nearest to the pitch.
    int note;
    /// 0 ... 1.
    float clarity;
};

/// The note at the active channel's current chunk, unless that is too faint or unclear to be one.
[[nodiscard]] std::optional<SoundingNote> soundingNote();
