/*
 * Exercises gdata as the owner of the open sounds: opening, closing, moving in time, and changing
 * scales and thresholds. Tests open generated sounds, act through gdata and compare the active
 * channel, the current chunk and the signals sent. A signal spy is created after the preparation,
 * so that its count covers only the step under test. Times are compared in whole chunks, since a
 * position always falls on one.
 */
#include "support/AppFixture.h"

#include <QDir>
#include <QSignalSpy>

#include <cmath>

namespace {

using GDataTest = AppFixture;

// The time from one chunk to the next, about 23.2 ms. It holds for sounds at 44100 Hz with a step
// of 1024 frames.
constexpr double chunkSeconds = 1024.0 / 44100;

TEST_F(GDataTest, OpeningAnalysesTheFileAndMakesItActive)
{
    // With no sound open, the view still reaches to 5 seconds. Moving to 3 shows below that
    // opening a file goes back to 0.
    EXPECT_EQ(gdata->rightTime(), 5);
    moveTo(3);
    const QString path = writeSound("Пять нот 五.WAV", {tone(57, 4), tone(64, 4)});
    SoundFile* sound = gdata->openFile(path);
    ASSERT_NE(sound, nullptr);
    QApplication::processEvents();

    EXPECT_THAT(gdata->channels(), testing::ElementsAre(&sound->channel(0), &sound->channel(1)));
    EXPECT_EQ(gdata->activeChannel(), &sound->channel(0));
    EXPECT_NE(sound->channel(0).colour, sound->channel(1).colour);
    EXPECT_EQ(view().currentTime(), 0);
    // With n chunks the last one starts after n - 1 steps, and that is where the view ends.
    EXPECT_DOUBLE_EQ(gdata->rightTime(), (sound->totalChunks() - 1) * chunkSeconds);

    moveTo(2);
    EXPECT_NEAR(gdata->activeChunkData()->pitch, 57, 0.05);
    gdata->setActiveChannel(&sound->channel(1));
    EXPECT_NEAR(gdata->activeChunkData()->pitch, 64, 0.05);
}

// A file that cannot be opened gives only a status message. An unusable temp folder gives an error
// prompt and asks for the preferences, since only a change of settings can help.
TEST_F(GDataTest, FailuresToOpenAreShown)
{
    const QSignalSpy status(gdata, &GData::statusMessage);
    const QSignalSpy preferences(gdata, &GData::preferencesNeeded);
    EXPECT_EQ(gdata->openFile(pathOf("missing.wav")), nullptr);
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status[0][0], "Error opening " + pathOf("missing.wav"));
    EXPECT_TRUE(preferences.empty());

    changeSetting(setting::tempFilesFolder, pathOf("nowhere"));
    EXPECT_CALL(prompts, showError(Mentions("writable Temp Folder"))).Times(2);
    // The file itself is good, so the failure comes from the temp folder alone.
    EXPECT_EQ(gdata->openFile(writeSound("good.wav", {tone(69, 0.2)})), nullptr);
    EXPECT_EQ(gdata->openRecord(false), nullptr);
    EXPECT_EQ(preferences.count(), 2);
    EXPECT_TRUE(gdata->soundFiles().empty());
    // An attempt that fails must not leave the analysis marked as running, or later openings would
    // be refused.
    EXPECT_FALSE(gdata->isAnalysing());
}

TEST_F(GDataTest, OpeningRecordingAndClosingAreRefusedDuringAnAnalysis)
{
    openSound(tone(69, 0.2));
    const QString path = writeSound("long.wav", {tone(60, 1)});
    const QSignalSpy finished(gdata, &GData::analysisFinished);
    int calls = 0;
    // The progress callback runs in the middle of the analysis, so the calls inside it arrive
    // while the first openFile is still at work.
    const SoundFile* sound = gdata->openFile(path, [&](int, int) {
        ++calls;
        EXPECT_EQ(gdata->openFile(path), nullptr);
        EXPECT_EQ(gdata->openRecord(false), nullptr);
        gdata->closeActiveFile();
        EXPECT_FALSE(gdata->closeAllFiles());
    });
    // Makes sure that the expectations inside the callback have really been checked.
    EXPECT_GT(calls, 1);
    EXPECT_EQ(gdata->activeSoundFile(), sound);
    EXPECT_EQ(gdata->soundFiles().size(), 2);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(GDataTest, ClosingASoundChoosesTheNextActiveChannel)
{
    // Three stereo sounds have the channels 0 ... 5.
    struct Case
    {
        int active;
        int closedSound;
        int activeAfter;
    };
    // In these rows, an active first channel of a sound keeps its place in the list, or takes the
    // last place if the list is now too short: 2 gives 4 in the remaining 0, 1, 4, 5, and 4 gives
    // 3 in 0, 1, 2, 3. An active second channel gives way to the first one left, even in row {1,
    // 1, 0}, where its own sound stays open.
    for (const Case& row : {Case{2, 1, 4}, {3, 1, 0}, {4, 2, 3}, {1, 1, 0}, {1, 0, 2}}) {
        for (int i = 0; i < 3; ++i)
            openChannels({tone(60, 0.1), tone(67, 0.1)});
        // A copy from before the close, so that the expected channel can be looked up by its old
        // number.
        const std::vector<Channel*> channels = gdata->channels();
        gdata->setActiveChannel(channels[row.active]);

        const QSignalSpy listChanges(gdata, &GData::channelsChanged);
        gdata->closeFile(gdata->soundFiles()[row.closedSound].get(), SavingAsk);
        EXPECT_EQ(gdata->activeChannel(), channels[row.activeAfter]) << row.active << row.closedSound;
        EXPECT_EQ(gdata->channels().size(), 4);
        EXPECT_EQ(listChanges.count(), 1);

        ASSERT_TRUE(gdata->closeAllFiles());
        EXPECT_EQ(gdata->activeChannel(), nullptr);
    }
    EXPECT_TRUE(QDir(tempFolder()).isEmpty());
}

TEST_F(GDataTest, MovingInTimeIsClampedAndSeeksTheSound)
{
    const AnalysedSound& sound = *openSound(tone(69, 2)).parent;
    const int last = sound.totalChunks() - 1;
    const QSignalSpy updates(gdata, &GData::onChunkUpdate);
    // Too large a time goes to the last chunk, a negative one or NaN to the first. One second is
    // 43.07 chunks and gives chunk 43.
    for (const auto& [time, chunk] : {std::pair{1e9, last}, {std::nan(""), 0}, {1.0, 43}, {-4.0, 0}}) {
        gdata->updateActiveChunkTime(time);
        EXPECT_EQ(sound.currentChunk(), chunk) << time;
        EXPECT_DOUBLE_EQ(view().currentTime(), chunk * chunkSeconds);
    }
    EXPECT_EQ(updates.count(), 4);

    gdata->end();
    EXPECT_EQ(sound.currentChunk(), last);
    // The zoom is the logarithm of the pixels per second. At 100, sixteen pixels are 0.16 s or 6.9
    // chunks, rounded to 7. At 10,000 they are only 0.07 of a chunk, and without a minimum step
    // the position would never move.
    view().setZoomFactorX(std::log(100));
    gdata->rewind();
    EXPECT_EQ(sound.currentChunk(), last - 7) << "sixteen pixels";
    view().setZoomFactorX(std::log(10'000));
    gdata->beginning();
    gdata->fastforward();
    EXPECT_EQ(sound.currentChunk(), 1) << "at least a chunk";
}

TEST_F(GDataTest, MovingAnalysesTheChunkAgainOnlyForAUser)
{
    const Channel& channel = openSound(join({tone(57, 1), tone(64, 1)}));
    // The period of 220 Hz is 44100 / 220 = 200.5 samples, close to this index.
    const auto correlationAtPeriodOfA220 = [&channel] { return channel.nsdfData[199]; };
    moveTo(0.5);
    // The buffer still describes the end of the file, where the other tone sounds, although the
    // position is now in the first tone.
    EXPECT_LT(correlationAtPeriodOfA220(), 0.5);

    // With a user registered, moving to the same time again fills the buffer from the chunk at
    // that position.
    const AnalysisUser user(gdata->analysisSettings().activeAnalysisUsers);
    moveTo(0.5);
    EXPECT_GT(correlationAtPeriodOfA220(), 0.95);
}

TEST_F(GDataTest, MinorScalesExistOnlyInEvenTemperament)
{
    const QSignalSpy scale(gdata, &GData::musicKeyTypeChanged);
    const QSignalSpy count(gdata, &GData::scaleCountChanged);
    gdata->setMusicKeyType(3);
    // This temperament has only two scales, so scale 3 no longer exists and the choice falls back
    // to 0. Scale 1, chosen below, exists in all three temperaments and is kept.
    gdata->setTemperedType(2);
    EXPECT_EQ(gdata->musicKeyType(), 0);
    EXPECT_EQ(scale.last()[0], 0);

    gdata->setMusicKeyType(1);
    gdata->setTemperedType(1);
    gdata->setTemperedType(0);
    EXPECT_EQ(gdata->musicKeyType(), 1);
    // The count changes from 5 to 2 and back to 5. Going from temperament 2 to 1 leaves it at 2
    // and sends nothing.
    ASSERT_EQ(count.count(), 2);
    EXPECT_EQ(count[0][0], 2);
    EXPECT_EQ(count[1][0], 5);
}

TEST_F(GDataTest, AThresholdChangeScoresTheChunksAgainAndEmptiesEveryCache)
{
    Channel& channel = openSound(tone(69, 1));
    ASSERT_TRUE(channel.passesNoteScore(*channel.chunkData(20)));
    const std::array caches = {&channel.normalZoomLookup, &channel.summaryZoomLookup,
                               &channel.amplitudeZoomLookup};
    for (ZoomLookup* cache : caches)
        cache->setSize(10);

    // Setting the mode that is already in force must not throw the cache away.
    gdata->setAmplitudeMode(gdata->amplitudeMode());
    EXPECT_EQ(channel.amplitudeZoomLookup.size(), 10);

    // Thresholds just below full scale are too strict for this tone, so a chunk that passed before
    // now fails without a new analysis.
    gdata->setModeThreshold(AmpRms, HighThreshold, 0);
    gdata->setModeThreshold(AmpRms, LowThreshold, -1);
    EXPECT_FALSE(channel.passesNoteScore(*channel.chunkData(20)));
    for (const ZoomLookup* cache : caches)
        EXPECT_EQ(cache->size(), 0);
}

} // namespace
