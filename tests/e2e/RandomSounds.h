#pragma once

#include "e2e/Dice.h"
#include "support/ScriptedSoundSystem.h"

/// Music, noise or silence, at random. The format has 8 or 16 bits.
[[nodiscard]] Wave randomWave(Dice& dice, const PcmFormat& format, int frames);

/// Scripted devices that get a new script whenever they are opened, and now and then refuse, stall or vanish.
class FickleDevices final : public SoundSystem
{
public:
    explicit FickleDevices(unsigned seed)
        : dice_(seed)
    {}

    /// What the microphone that was opened last delivers first. No two begin alike.
    [[nodiscard]] const QByteArray& input() const { return devices_.input; }

    QStringList deviceNames(Direction direction) override { return devices_.deviceNames(direction); }
    std::unique_ptr<SoundDevice> open(Direction direction, const QString& name, const PcmFormat& format,
                                      std::shared_ptr<BufferRing> ring) override;

private:
    Dice dice_;
    ScriptedSoundSystem devices_;
};
