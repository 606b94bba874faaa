#pragma once

#include <string>

/// Why a sound could not be opened, or why a run was cut short.
enum class SoundError {
    None,
    /// The file is missing, or is not a WAV file of a kind that can be read.
    Refused,
    /// A recording or a temporary copy could not be created.
    CannotCreate,
    /// The disk is full, or took no more for some other reason.
    DiskFull,
    /// A WAV file holds at most 2 GiB.
    SizeLimit,
    DeviceLost
};

/// True on success.
struct [[nodiscard]] SoundResult
{
    SoundError error = SoundError::None;
    /// The file at fault, in the local 8-bit encoding.
    std::string path;

    explicit operator bool() const { return error == SoundError::None; }
};
