#pragma once

#include "analysis/Channel.h"
#include "sound/AudioThread.h"
#include "sound/SoundFile.h"
#include "support/ScriptedSoundSystem.h"
#include "support/Waiting.h"
#include "support/WaveFiles.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

/// A path as the sound layer takes it.
[[nodiscard]] std::string encoded(const QString& path);

/// What an action writes to standard error.
[[nodiscard]] std::string messagesOf(const std::function<void()>& action);

[[nodiscard]] Pcm slice(const Pcm& samples, int begin, int end);

/// The sound layer on its own, with a folder for sounds and another for temporary copies.
class SoundFixture : public testing::Test
{
protected:
    static constexpr int windowSize = 2048;
    static constexpr int stepSize = 1024;
    static constexpr PcmFormat mono{44100, 1, 16};
    static constexpr PcmFormat stereo{44100, 2, 16};

    [[nodiscard]] QString pathOf(const QString& name) const { return folder_.filePath(name); }
    [[nodiscard]] QString tempPathOf(const QString& name) const { return tempFolder_.filePath(name); }
    [[nodiscard]] QStringList temporaryFiles() const;

    /// Each replaces the sound of that name. The first also analyses it.
    void open(const Wave& wave, const ChunkSizes& sizes = {});
    void createRecording(const PcmFormat& format, int window = windowSize, int step = stepSize);

    /// Opens the devices that a run of these sounds needs, as the application does.
    void openDevices(SoundSystem& system, const SoundFile* play, const SoundFile* record,
                     const DeviceChoice& devices = {});

    /// Empty unless the recording is a valid file.
    [[nodiscard]] Pcm recordedSamples() const;

private:
    QTemporaryDir folder_;
    QTemporaryDir tempFolder_;

protected:
    const QString recordingPath = pathOf("take.wav");
    AnalysisSettings settings;
    SoundFileOptions options{encoded(tempFolder_.path())};
    ScriptedSoundSystem script;
    SoundControl control;
    std::atomic<int> chunkUpdates = 0;
    AudioThread thread{control, [this] { ++chunkUpdates; }};
    std::unique_ptr<SoundFile> sound;
    std::unique_ptr<SoundFile> recording;
};

/// The same with an event loop, which collects what the audio thread posts.
class RunFixture : public SoundFixture
{
protected:
    RunFixture() { thread.setEventReceiver(&log_); }
    ~RunFixture() override { thread.setEventReceiver(nullptr); }

    void launch(SoundSystem& system, SoundFile* play, SoundFile* record, const DeviceChoice& devices = {});
    /// Waits for the event that ends a run, and joins the thread.
    [[nodiscard]] bool runEnds();
    [[nodiscard]] const std::vector<int>& events() const { return log_.types; }

private:
    struct EventLog : QObject
    {
        void customEvent(QEvent* event) override { types.push_back(event->type()); }
        std::vector<int> types;
    };

    int argumentCount_ = 0;
    QCoreApplication application_{argumentCount_, nullptr};
    EventLog log_;
};
