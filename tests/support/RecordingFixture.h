#pragma once

#include "support/AppFixture.h"
#include "support/ScriptedSoundSystem.h"
#include "support/WaveFiles.h"

#include <QDir>

#include <stdexcept>

/// A base of its own, so that the devices outlive the GData that uses them.
struct ScriptedDevices
{
    ScriptedSoundSystem devices;
};

/// An application whose microphone hears `take` on every recording, and nothing after it.
class RecordingFixture : protected ScriptedDevices, public AppFixture
{
protected:
    static constexpr int takeChunks = 20;

    RecordingFixture()
        : AppFixture(devices)
    {
        devices.input = toBytes(take);
        devices.inputEnding = ScriptedSoundSystem::Ending::Stall;
    }

    /// Returns when all of the take has been heard. The recording is still running then.
    SoundFile& record(bool andPlay = false) const
    {
        SoundFile* sound = gdata->openRecord(andPlay);
        const auto heardAll = [&] {
            return sound->totalFrames() * sound->format().frameSize() >= devices.input.size();
        };
        if (!sound || !waitUntil(heardAll))
            throw std::runtime_error("The recording failed.");
        return *sound;
    }

    [[nodiscard]] bool holdsTake(const QString& path) const
    {
        const std::optional<Wave> wave = readWave(path);
        return wave && wave->pcm() == take;
    }

    [[nodiscard]] QStringList tempFiles() const { return QDir(tempFolder()).entryList(QDir::Files); }
    [[nodiscard]] static QString fileOf(const SoundFile& sound)
    {
        return QFile::decodeName(sound.filename().c_str());
    }

    const Pcm take = uniquePcm(takeChunks * 1024);
};
