/*
 * Plays and records through the platform's own sound system, with a SoundServer in place of the
 * hardware. A test starts the server, waits until frames arrive, feeds samples as the microphone
 * and compares what was recorded or heard sample by sample. Silence at both ends is cut off first,
 * because the devices run before and after the sound. Waits for a recording count its frames
 * rather than the time passed.
 */
#include "sound/SoundFixture.h"
#include "support/SoundServer.h"

#include <QElapsedTimer>

#include <thread>

using namespace std::chrono_literals;

namespace {

class RealDeviceTest : public RunFixture
{
protected:
    // A failed ASSERT leaves the test with the thread still running; it has to be joined before
    // the base class destroys the files it uses.
    ~RealDeviceTest() override { thread.haltAndJoin(); }

    [[nodiscard]] bool recordsAnother(double seconds)
    {
        const double target = recording->totalFrames() + seconds * recording->rate();
        return waitUntil([&] { return recording->totalFrames() >= target; });
    }

    void startRecording(const PcmFormat& format, SoundFile* play = nullptr)
    {
        createRecording(format);
        launch(platformSoundSystem(), play, recording.get());
        // Feeding begins only once frames arrive, so the first samples fed are not missed.
        ASSERT_TRUE(recordsAnother(0.1));
    }

    void finishRecording(SoundServer& server)
    {
        // Samples that have left the server may still be on their way, hence the half second more.
        server.waitUntilFed();
        ASSERT_TRUE(recordsAnother(0.5));
        thread.haltAndJoin();
        EXPECT_EQ(thread.takeError(), SoundError::None);
    }

    /// Says where two sounds part, rather than listing them.
    static void expectSame(const Pcm& actual, const Pcm& expected)
    {
        EXPECT_EQ(actual.size(), expected.size());
        // in2 is where expected first differs or ends, so a difference at sample 7 shows as 7
        // against the full length.
        EXPECT_EQ(std::ranges::mismatch(actual, expected).in2 - expected.begin(), std::ssize(expected));
    }

    static void expectHeard(const SoundServer& server, const Pcm& expected)
    {
        // The server may hear the end of the sound only after the run is over.
        EXPECT_TRUE(
            waitUntil([&] { return withoutSilentEnds(server.heard()).size() >= expected.size(); }, 5s));
        expectSame(withoutSilentEnds(server.heard()), expected);
    }
};

TEST_F(RealDeviceTest, RecordsBitForBitEvenWhileAViewHoldsTheLock)
{
    SoundServer server(44100, 2);
    EXPECT_GT(AudioStream::inputDeviceNames().size(), 1);
    const Pcm samples = uniquePcm(2 * 66'150);
    startRecording(stereo);
    server.feed(samples);
    {
        // Held for 1 s of a sound that lasts 1.5 s. Samples that the device delivers while the
        // audio thread cannot enter the channel must still be recorded.
        const ChannelLock slowView(recording->channel(1));
        std::this_thread::sleep_for(1s);
    }
    finishRecording(server);
    expectSame(withoutSilentEnds(recordedSamples()), samples);
}

TEST_F(RealDeviceTest, ASoundIsHeardToItsLastWholeChunk)
{
    SoundServer server;
    const Pcm samples = uniquePcm(44'100);
    open({.data = toBytes(samples)});
    server.listen();
    launch(platformSoundSystem(), sound.get(), nullptr);
    ASSERT_TRUE(runEnds());
    EXPECT_EQ(thread.takeError(), SoundError::None);
    // 44100 frames make 43 whole chunks, and playback alone leaves out the first 1024 frames.
    expectHeard(server, slice(samples, stepSize, 43 * stepSize));
}

TEST_F(RealDeviceTest, PlaysAndRecordsAtOnce)
{
    SoundServer server;
    const Pcm played = uniquePcm(44'100);
    const Pcm sung = uniquePcm(50'000);
    open({.data = toBytes(played)}, {.step = {512, false, false}});
    server.listen();
    startRecording(mono, sound.get());
    server.feed(sung);
    finishRecording(server);
    expectSame(withoutSilentEnds(recordedSamples()), sung);
    // Together with a recording, the sound is heard from frame 0 to its very last frame, past the
    // last whole chunk.
    expectHeard(server, played);
}

TEST_F(RealDeviceTest, EveryWidthAndRateRecordsInTune)
{
    SoundServer server;
    // One feed of 20 s outlasts both recordings, so their last chunks lie inside the tone.
    server.feed(toPcm({tone(69, 20)}));
    for (const PcmFormat format : {PcmFormat{22050, 2, 8}, PcmFormat{48000, 1, 32}}) {
        startRecording(format);
        ASSERT_TRUE(recordsAnother(0.7));
        thread.haltAndJoin();
        EXPECT_NEAR(recording->channel(0).chunkData(recording->totalChunks() - 1)->pitch, 69, 0.05);
    }
}

TEST_F(RealDeviceTest, ADeviceIsFoundByItsNameAndAnyOtherNameMeansTheDefault)
{
    SoundServer server;
    EXPECT_TRUE(AudioStream::inputDeviceNames().contains("monitor"));
    server.feed(uniquePcm(20 * 44'100));
    // Nothing is played, so the monitor records silence.
    for (const auto& [name, hearsTheMicrophone] :
         {std::pair{"Default", true}, {"Default Input Device", true}, {"gone", true}, {"monitor", false}}) {
        SCOPED_TRACE(name);
        createRecording(mono);
        launch(platformSoundSystem(), nullptr, recording.get(), DeviceChoice{name, {}});
        ASSERT_TRUE(recordsAnother(0.7));
        thread.haltAndJoin();
        EXPECT_EQ(!withoutSilentEnds(recordedSamples()).empty(), hearsTheMicrophone);
    }
}

TEST_F(RealDeviceTest, AKilledServerEndsTheRunAndANewOneIsFound)
{
    // The second round shows that losing one server does not keep the process from using the next.
    for (int round = 0; round < 2; ++round) {
        SoundServer server;
        startRecording(mono);
        const int framesBefore = recording->totalFrames();
        QElapsedTimer timer;
        timer.start();
        server.kill();
        ASSERT_TRUE(runEnds());
        EXPECT_LT(timer.elapsed(), 2000);
        EXPECT_EQ(thread.takeError(), SoundError::DeviceLost);
        EXPECT_GE(recordedSamples().size(), framesBefore);
        EXPECT_FALSE(AudioStream().open(StreamRead, mono, stepSize));
    }
}

TEST_F(RealDeviceTest, StopDoesNotWaitForAFrozenServer)
{
    SoundServer server;
    // Ten seconds of sound, so playback is still going when the server freezes.
    open({.data = toBytes(uniquePcm(441'000))});
    startRecording(mono, sound.get());
    server.freeze();
    QElapsedTimer timer;
    timer.start();
    thread.haltAndJoin();
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_FALSE(recordedSamples().empty());

    // Listing waits for the abandoned calls, which return once the server is gone.
    server.kill();
    EXPECT_FALSE(AudioStream::inputDeviceNames().empty());
}

} // namespace
