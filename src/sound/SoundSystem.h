#pragma once

#include "sound/PcmFormat.h"

#include <QStringList>

#include <memory>

class BufferRing;

enum class Direction { Input, Output };

/// A device that is capturing into a ring or playing from one. Deleting it stops it at once.
class SoundDevice
{
public:
    virtual ~SoundDevice() = default;

    /// Seconds from a frame's leaving the ring to its being heard.
    [[nodiscard]] virtual double latency() const = 0;
};

/// The sound devices of a machine.
class SoundSystem
{
public:
    virtual ~SoundSystem() = default;

    [[nodiscard]] virtual QStringList deviceNames(Direction direction) = 0;

    /// Starts the named device, or the default one when there is none of that name. Null on failure.
    /// The device shares the ring because one that hangs may have to be abandoned.
    [[nodiscard]] virtual std::unique_ptr<SoundDevice> open(Direction direction, const QString& name,
                                                            const PcmFormat& format,
                                                            std::shared_ptr<BufferRing> ring) = 0;
};

/// The real devices.
[[nodiscard]] SoundSystem& platformSoundSystem();
