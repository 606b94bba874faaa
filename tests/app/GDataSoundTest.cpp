/*
 * Plays and records through scripted sound devices and checks the state of gdata, the position in
 * the view and the files that result. The sound runs on its own thread, so tests start it, wait
 * with a time limit for a state or a number of chunks, and only then compare. Device refusals, a
 * vanishing input and a file size limit are switched on before the call that should meet them.
 */
#include "support/FileSizeLimit.h"
#include "support/RecordingFixture.h"

#include <QSignalSpy>

namespace {

using GDataSoundTest = RecordingFixture;

// Waits for the sound to end by itself. The result is taken before stop() is called, because
// stop() would bring about the very state that is being tested. Stopping and processing events
// afterwards tidies up even if the wait has failed.
bool waitUntilStopped()
{
    const bool stopped =
        waitUntil([] { return !gdata->isSoundRunning() && gdata->soundState() == RunStopped; });
    gdata->stop();
    QApplication::processEvents();
    return stopped;
}

TEST_F(GDataSoundTest, PlayingFromTheEndStartsAgainAtTheBeginning)
{
    // Nothing is open yet, so there is nothing to play.
    EXPECT_FALSE(gdata->play());
    openSound(tone(69, 1));
    gdata->end();
    ASSERT_TRUE(gdata->play());
    ASSERT_TRUE(waitUntilStopped());
    // One second is 44100 samples. More than 41,000 can only be reached from the beginning, as
    // playing on from the end would give almost none.
    EXPECT_GT(pcmFromBytes(devices.played()).size(), 41'000);
    EXPECT_EQ(devices.openDevices(), 0);
}

TEST_F(GDataSoundTest, WithoutAnOutputDeviceTheViewStillFollowsTheSound)
{
    devices.refusesOutput = true;
    // A minute of sound cannot run out while the test pauses and resumes it.
    openSound(silence(60, 8000), 8000);
    const QSignalSpy status(gdata, &GData::statusMessage);
    ASSERT_TRUE(gdata->play());
    ASSERT_TRUE(gdata->play()) << "a second press, before the thread has got going";
    // The second press neither fails nor reports the missing device again.
    ASSERT_EQ(status.count(), 1);
    EXPECT_THAT(status[0][0].toString(), Mentions("Error opening sound device"));
    ASSERT_TRUE(waitUntil([] { return view().currentTime() > 0.3; }));

    gdata->pauseSound();
    EXPECT_EQ(gdata->soundState(), RunPaused);
    gdata->play();
    EXPECT_EQ(gdata->soundState(), RunActive);

    gdata->closeActiveFile();
    EXPECT_EQ(gdata->soundState(), RunStopped);
}

TEST_F(GDataSoundTest, ARecordingOwnsThePositionUntilRecordIsPressedAgain)
{
    openSound(tone(69, 0.3));
    moveTo(0.2);
    SoundFile* sound = gdata->openRecord(false);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(gdata->activeSoundFile(), sound);
    // While the recording runs, neither a request for a time nor a jump to the end may move the
    // view from 0.
    gdata->updateActiveChunkTime(0.2);
    gdata->end();
    EXPECT_EQ(view().currentTime(), 0);

    ASSERT_TRUE(waitUntil([&] { return sound->totalChunks() == takeChunks; }));
    EXPECT_EQ(gdata->soundMode(), ModeCapture);
    // Pressing record during a recording stops it and starts no new one, hence the null result.
    EXPECT_EQ(gdata->openRecord(false), nullptr);
    EXPECT_FALSE(gdata->isSoundRunning());
    // The right edge is the start time of the last chunk, not the end of the sound.
    EXPECT_EQ(gdata->rightTime(), sound->timeOfChunk(takeChunks - 1));
    EXPECT_FALSE(sound->saved());
    EXPECT_TRUE(holdsTake(tempFolder() + "/Untitled01.wav"));
}

TEST_F(GDataSoundTest, TheFormatComesFromTheSettingsOrFromThePlayedSound)
{
    struct Case
    {
        QVariant rate;
        const char* channels;
        QVariant bits;
        PcmFormat expected;
    };
    // Numbers may be stored as text, and channel names are matched without regard to case.
    // Unusable values fall back one by one: a rate of 0 or "fast" to 44100, 12 or "deep" bits to
    // 16, and an empty channel name to stereo.
    for (const Case& row : {Case{"22050", "Stereo", "8", {22050, 2, 8}}, Case{0, "MONO", 12, {44100, 1, 16}},
                            Case{"fast", "", "deep", {44100, 2, 16}}}) {
        changeSetting(setting::sampleRate, row.rate);
        changeSetting(setting::numberOfChannels, row.channels);
        changeSetting(setting::bitsPerSample, row.bits);
        const SoundFile* sound = gdata->openRecord(true);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->format(), row.expected);
        // The sound is closed so that the next round again has no open sound from which to take
        // the format.
        gdata->closeFile(gdata->activeSoundFile(), SavingDiscard);
    }

    // The stored rate is still "fast" from the loop, so 11025 can only come from the played sound.
    // A step of 6 ms would be 66 frames at that rate, yet the recording uses 256, half its window.
    changeSetting(setting::stepSizeValue, 6);
    openSound(tone(69, 1, {.rate = 11025}), 11025);
    moveTo(0.5);
    const SoundFile& sound = record(true);
    EXPECT_EQ(gdata->soundMode(), ModeDuplex);
    EXPECT_EQ(sound.format(), PcmFormat({11025, 1, 16}));
    EXPECT_EQ(sound.bufferSize(), 512);
    EXPECT_EQ(sound.framesPerChunk(), 256);
}

TEST_F(GDataSoundTest, ARecordingTakesTheNextFreeName)
{
    const auto recordedName = [] {
        const SoundFile* sound = gdata->openRecord(false);
        gdata->stop();
        return sound ? QFileInfo(fileOf(*sound)).fileName() : QString();
    };
    writeFile(tempFolder() + "/Untitled01.wav", "mine");
    // QFile::exists is false for a link whose target is missing, but the name is taken all the
    // same and has to be passed over.
    QFile::link(pathOf("nowhere"), tempFolder() + "/Untitled02.wav");
    EXPECT_EQ(recordedName(), "Untitled03.wav");
    EXPECT_EQ(gdata->settingValue(setting::fileGeneratingNumber), 4);
    EXPECT_EQ(readFile(tempFolder() + "/Untitled01.wav"), "mine");

    // With no digits the number is left out as long as the plain name is free. The first recording
    // still uses up number 4, so the second, finding "Untitled.wav" taken, becomes
    // "Untitled5.wav".
    changeSetting(setting::fileNumberOfDigits, 0);
    EXPECT_EQ(recordedName(), "Untitled.wav");
    EXPECT_EQ(recordedName(), "Untitled5.wav");
}

TEST_F(GDataSoundTest, ARefusedInputDeviceChangesNothing)
{
    devices.refusesInput = true;
    // Two sounds are open, so the test can tell whether the right one is active after the refusal.
    openSound(tone(60, 0.1));
    const Channel& active = openSound(tone(69, 0.1));
    const QStringList before = tempFiles();

    EXPECT_CALL(prompts, showError(QString("Error opening sound device for recording")));
    EXPECT_EQ(gdata->openRecord(true), nullptr);
    EXPECT_EQ(gdata->soundMode(), ModePlayback);
    EXPECT_EQ(devices.openDevices(), 0);
    EXPECT_EQ(gdata->activeChannel(), &active);
    EXPECT_EQ(tempFiles(), before);
    // The refused attempt has not used up a number.
    EXPECT_EQ(gdata->generatedFilename(), "Untitled01.wav");
}

TEST_F(GDataSoundTest, ARecordingCutShortIsAnnouncedAndKept)
{
    devices.inputEnding = ScriptedSoundSystem::Ending::Vanish;
    EXPECT_CALL(prompts, showError(Mentions("sound device")));
    const SoundFile& unplugged = record();
    ASSERT_TRUE(waitUntilStopped());
    EXPECT_TRUE(holdsTake(fileOf(unplugged)));

    // The input now goes on with silence after the take, so the recording grows until it meets the
    // size limit.
    devices.inputEnding = ScriptedSoundSystem::Ending::Silence;
    EXPECT_CALL(prompts, showError(Mentions("disk")));
    const FileSizeLimit fullDisk(100'000);
    const SoundFile* crowded = gdata->openRecord(false);
    ASSERT_NE(crowded, nullptr);
    ASSERT_TRUE(waitUntilStopped());
    // The chunks recorded before the failure are kept, and they reach beyond the take itself.
    EXPECT_GT(crowded->totalChunks(), takeChunks);
}

} // namespace
