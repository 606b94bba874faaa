/*
 * Checks device lookup and opening against a scripted sound system and a machine without devices,
 * then the byte counts of BufferRing on its own.
 */
#include "sound/BufferRing.h"
#include "sound/SoundFixture.h"
#include "support/SoundServer.h"

using testing::ElementsAre;

namespace {

using AudioStreamTest = SoundFixture;

TEST_F(AudioStreamTest, ListsTheDefaultDeviceFirst)
{
    EXPECT_THAT(AudioStream::inputDeviceNames(script),
                ElementsAre("Default Input Device", "Scripted microphone"));
    // The named device has id 0 although the lists put the default before it; the default itself
    // is -1.
    EXPECT_EQ(AudioStream::outputDeviceId("Scripted speakers", script), 0);
    EXPECT_EQ(AudioStream::inputDeviceId("Default", script), -1);
}

TEST_F(AudioStreamTest, AFailedOpenReleasesWhatItHadOpened)
{
    script.refusesInput = true;
    AudioStream stream({}, script);
    EXPECT_FALSE(stream.open(StreamRead | StreamWrite, mono, stepSize));
    EXPECT_EQ(script.openDevices(), 0);
}

TEST_F(AudioStreamTest, AMachineWithoutDevicesListsAndOpensNone)
{
    removeSoundDevices();
    EXPECT_THAT(AudioStream::outputDeviceNames(), ElementsAre("Default Output Device"));
    AudioStream stream;
    EXPECT_FALSE(stream.open(StreamRead, mono, stepSize));
    EXPECT_THAT(messagesOf([&] { EXPECT_FALSE(stream.open(StreamWrite, mono, stepSize)); }),
                testing::EndsWith("AudioStream::open. Error opening waveOut\n"));
}

TEST(BufferRing, PlaysFullBuffersOnlyAndStartsWithAReserve)
{
    BufferRing ring({8000, 1, 8}, 4, 2);
    const std::vector two(2, std::byte{9});
    std::vector<std::byte> played(5);
    for (int i = 0; i < 3; ++i)
        ring.write(two);
    // Six bytes are waiting, a full buffer of four and half of another, yet the first two fetches
    // take none of them. The third takes the full buffer and fills the fifth byte with 127; the
    // two bytes left play only once another write completes their buffer.
    EXPECT_EQ(ring.fetch(played), 0);
    EXPECT_EQ(ring.fetch(played), 0);
    EXPECT_EQ(ring.fetch(played), 4);
    EXPECT_THAT(played, ElementsAre(two[0], two[0], two[0], two[0], std::byte{127}));
    ring.write(two);
    EXPECT_EQ(ring.fetch(played), 4);
}

TEST(BufferRing, AnOverrunDropsWholeFramesAndKeepsTheOldest)
{
    BufferRing ring({8000, 2, 16}, 2, 2);
    const Pcm samples = uniquePcm(10);
    // Two buffers of two frames at 4 bytes hold 16 of the 20 bytes offered, so the fifth frame is
    // dropped.
    EXPECT_EQ(ring.deliver(std::as_bytes(std::span(samples))), 16);
    EXPECT_TRUE(ring.isFull());

    Pcm read(3);
    ring.read(std::as_writable_bytes(std::span(read)));
    EXPECT_EQ(read, slice(samples, 0, 3));
    // Reading three samples freed 6 bytes, room for one whole frame of 4 bytes but not for half of
    // the next.
    EXPECT_EQ(ring.deliver(std::as_bytes(std::span(samples))), 4);
}

} // namespace
