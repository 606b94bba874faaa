/*
 * Runs the audio thread against scripted devices and checks what it plays, records and reports. A
 * test opens a sound or creates a recording, launches the thread on it, then waits for the run to
 * end or halts it. Afterwards expectIdle demands that the shared control state, the devices and
 * the analysis count are back at rest. The script's input and the way it ends are set before the
 * launch.
 */
#include "sound/SoundFixture.h"
#include "support/FileSizeLimit.h"

#include <QElapsedTimer>
#include <QtEndian>

using testing::ElementsAre;
using Ending = ScriptedSoundSystem::Ending;

namespace {

class AudioThreadTest : public RunFixture
{
protected:
    void expectIdle()
    {
        EXPECT_EQ(control.soundState, RunStopped);
        EXPECT_EQ(control.soundMode, ModePlayback);
        EXPECT_FALSE(control.audioStream || thread.playFile() || thread.recordFile());
        EXPECT_EQ(script.openDevices(), 0);
        EXPECT_EQ(settings.activeAnalysisUsers, 0);
    }

    [[nodiscard]] bool recordingReaches(int frames)
    {
        return waitUntil([&] { return recording->totalFrames() >= frames; });
    }
};

TEST_F(AudioThreadTest, PlaysToTheLastWholeChunkAndKeepsOneUpdatePending)
{
    // With this step the last device buffer is incomplete.
    const Pcm samples = uniquePcm(30'000);
    open({.data = toBytes(samples)}, {.step = {700, false, false}});
    launch(script, sound.get(), nullptr);
    ASSERT_TRUE(runEnds());

    // Playback starts at frame 1024, where the window around chunk 0 ends. The 42 whole chunks of
    // 700 allow 41 advances, which lead to frame 29724. Those 28700 samples fill 28 device buffers
    // of 1024 and leave 28 samples over.
    EXPECT_EQ(pcmFromBytes(script.played()), slice(samples, 1024, 1024 + 41 * 700));
    EXPECT_THAT(events(),
                ElementsAre(SoundStartedEvent, FastUpdateEvent, SlowUpdateEvent, SoundStoppedEvent));
    EXPECT_EQ(chunkUpdates, 41);
    EXPECT_EQ(thread.takeError(), SoundError::None);
    expectIdle();
}

TEST_F(AudioThreadTest, UpdatesFollowTheTwoIntervals)
{
    open({.data = toBytes(uniquePcm(14 * stepSize))});
    std::vector<int> steps;
    // Clearing needUpdate answers an update at once, as the GUI would. run() is called on this
    // thread, so the steps seen do not depend on scheduling.
    AudioThread paced(control, [&] {
        if (control.needUpdate.exchange(false))
            steps.push_back(sound->currentChunk());
    });
    control.slowUpdateSpeed = 116;
    openDevices(script, sound.get(), nullptr);
    paced.prepare(sound.get(), nullptr);
    paced.run();
    // A chunk lasts 1024 / 44100 s, or 23.2 ms, so the slow interval of 116 ms is over after five
    // chunks, at 5 and 10. A fast update comes three chunks after the last update of either kind:
    // at 3, 8 and 13, but not at 6.
    EXPECT_THAT(steps, ElementsAre(3, 5, 8, 10, 13));
}

TEST_F(AudioThreadTest, PlaysInSilenceNoFasterThanRealTime)
{
    open({.data = toBytes(uniquePcm(13 * stepSize))});
    QElapsedTimer timer;
    timer.start();
    // No stream was opened, so the thread has to pace the 12 advances of 23.2 ms by itself.
    thread.launch(sound.get(), nullptr);
    ASSERT_TRUE(runEnds());
    EXPECT_GE(timer.elapsed(), 12 * 23);
    EXPECT_EQ(sound->currentChunk(), 12);
}

TEST_F(AudioThreadTest, ARecordingIgnoresSeeksAndEqualsTheAnalysisOfItsFile)
{
    constexpr int frames = 40 * stepSize;
    const Pcm samples = slice(toPcm({vibratoTone(60, 0.4, 6, 1), tone(72, 1)}), 0, 2 * frames);
    script.input = toBytes(samples);
    // A stalled input stays open after its last byte, which leaves time to halt the run before the
    // device counts as lost.
    script.inputEnding = Ending::Stall;
    createRecording(stereo);
    launch(script, nullptr, recording.get());
    while (recording->totalFrames() < frames)
        recording->seekChunk(0);
    thread.haltAndJoin();

    expectIdle();
    EXPECT_EQ(recordedSamples(), samples);
    EXPECT_FALSE(recording->saved() || recording->firstPass() || recording->isRecording());
    EXPECT_EQ(recording->currentChunk(), 40);

    open({44100, 2, 16, toBytes(samples)});
    ASSERT_EQ(recording->totalChunks(), sound->totalChunks());
    for (int chunk = 0; chunk < sound->totalChunks(); ++chunk)
        EXPECT_EQ(recording->channel(1).chunkData(chunk)->pitch, sound->channel(1).chunkData(chunk)->pitch);

    recording->seekChunk(0);
    launch(script, recording.get(), nullptr);
    ASSERT_TRUE(runEnds());
    EXPECT_EQ(pcmFromBytes(script.played()), slice(samples, 2 * stepSize, 2 * frames));
}

class DuplexTest : public AudioThreadTest, public testing::WithParamInterface<int>
{
};

TEST_P(DuplexTest, PlaysEveryFrameOnceAndGoesOnRecording)
{
    const Pcm played = uniquePcm(20'001);
    const Pcm sung = uniquePcm(50 * stepSize);
    open({.data = toBytes(played)}, {.step = {GetParam(), false, false}});
    script.input = toBytes(sung);
    script.inputEnding = Ending::Vanish;
    createRecording(mono);
    launch(script, sound.get(), recording.get());
    ASSERT_TRUE(runEnds());

    // The sound is over after 20001 samples, and silence must follow while the recording goes on
    // to its 50 chunks. Only the first 40 are compared, so the exact end of the output is left
    // open. Unlike playback alone, duplex starts at frame 0.
    Pcm thenSilence = played;
    thenSilence.resize(40 * stepSize);
    EXPECT_EQ(slice(pcmFromBytes(script.played()), 0, 40 * stepSize), thenSilence);
    EXPECT_EQ(recordedSamples(), sung);
    expectIdle();
}

INSTANTIATE_TEST_SUITE_P(Steps, DuplexTest, testing::Values(300, 1024, 2048));

TEST_F(AudioThreadTest, StopEndsAWaitForADeviceThatNeverStarts)
{
    script.inputEnding = script.outputEnding = Ending::Stall;
    open({.data = toBytes(uniquePcm(30 * stepSize))});
    launch(script, sound.get(), nullptr);
    // By then the thread has filled the output buffers and can only wait for the device.
    ASSERT_TRUE(waitUntil([&] { return chunkUpdates == AudioStream::outputBufferCount; }));
    // Destroying the file has to end the run by itself, since expectIdle follows with no other
    // wait.
    sound.reset();
    expectIdle();

    createRecording(mono);
    launch(script, nullptr, recording.get());
    thread.haltAndJoin();
    EXPECT_EQ(thread.takeError(), SoundError::None);
    EXPECT_TRUE(readWave(recordingPath));
    expectIdle();
}

TEST_F(AudioThreadTest, ALostDeviceEndsTheRunAndKeepsTheRecording)
{
    Pcm samples = uniquePcm(5000);
    script.input = toBytes(samples);
    // The last chunk is filled up with silence: 5000 samples become 5 * 1024 = 5120.
    samples.resize(5 * stepSize);
    for (const Ending ending : {Ending::Vanish, Ending::Stall}) {
        script.inputEnding = ending;
        createRecording(mono);
        launch(script, nullptr, recording.get());
        ASSERT_TRUE(runEnds());
        EXPECT_EQ(thread.takeError(), SoundError::DeviceLost);
        EXPECT_EQ(recordedSamples(), samples);
    }

    script.outputBytes = 4000;
    script.outputEnding = Ending::Vanish;
    open({.data = toBytes(uniquePcm(50 * stepSize))});
    launch(script, sound.get(), nullptr);
    ASSERT_TRUE(runEnds());
    EXPECT_EQ(thread.takeError(), SoundError::DeviceLost);
    EXPECT_LT(sound->currentChunk(), 20);
    expectIdle();
}

TEST_F(AudioThreadTest, AFullFileEndsTheRunAndStaysValid)
{
    // Half a sample is not kept, so 30001 bytes after the 44-byte header leave room for 15000
    // samples.
    constexpr int limit = 44 + 30'001;
    const Pcm samples = uniquePcm(40'000);
    script.input = toBytes(samples);
    // DiskFull has to come first, because options.sizeLimit stays set once the other round has
    // assigned it.
    for (const SoundError error : {SoundError::DiskFull, SoundError::SizeLimit}) {
        std::optional<FileSizeLimit> disk;
        if (error == SoundError::DiskFull)
            disk.emplace(limit);
        else
            options.sizeLimit = limit;
        createRecording(mono);
        launch(script, nullptr, recording.get());
        ASSERT_TRUE(runEnds());

        EXPECT_EQ(thread.takeError(), error);
        EXPECT_EQ(recordedSamples(), slice(samples, 0, 15'000));
        recording->seekChunk(0);
        EXPECT_TRUE(recording->advancePlayback(nullptr));
        expectIdle();
    }
}

TEST_F(AudioThreadTest, ARecordingOutlivesItsProcess)
{
    constexpr int chunks = 50;
    const Pcm samples = uniquePcm(chunks * stepSize);
    script.input = toBytes(samples);
    script.inputEnding = Ending::Stall;
    // SIGKILL lets no destructor or flush run, so the file holds just what had been written by
    // then. EXPECT_EXIT runs this in a child process and fails if the frames never arrive and no
    // signal is raised.
    const auto recordAndDie = [&] {
        createRecording(mono);
        launch(script, nullptr, recording.get());
        if (recordingReaches(chunks * stepSize))
            std::raise(SIGKILL);
    };
    EXPECT_EXIT(recordAndDie(), testing::KilledBySignal(SIGKILL), "");

    // Any reader finds all but the last moments; this one finds the rest as well.
    const QByteArray file = readFile(recordingPath);
    EXPECT_EQ(pcmFromBytes(file.mid(44)), samples);
    // Byte 40 holds the header's data size; halved, it may trail the 51200 samples by less than a
    // quarter of a second.
    EXPECT_GT(qFromLittleEndian<std::uint32_t>(file.constData() + 40) / 2, samples.size() - mono.freq / 4);
    SoundFile rescued(settings, options);
    ASSERT_TRUE(rescued.openExisting(encoded(recordingPath)) && rescued.analyseWholeFile());
    EXPECT_EQ(rescued.totalChunks(), chunks);
}

} // namespace
