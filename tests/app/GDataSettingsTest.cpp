/*
 * Checks how stored settings turn into the values the program works with. The store may hold gaps,
 * text in place of numbers or numbers out of range, and the getters of gdata must still give
 * usable results. Tests write a setting, mostly through changeSetting, then read the derived
 * value, such as a window size, a pitch offset or a file name. Others check which changes reach an
 * open sound, its zoom caches and the screen.
 */
#include "support/AppFixture.h"

#include <QDir>
#include <QTest>

namespace {

using GDataSettingsTest = AppFixture;

TEST_F(GDataSettingsTest, StartingFillsTheGapsInTheStoreAndKeepsTheRest)
{
    EXPECT_EQ(gdata->settings()->allKeys().size(), 45);
    EXPECT_EQ(gdata->settings()->value("Dialogs/saveFilesFolder"), QDir::currentPath());

    // A restart must put the removed group back, giving 45 keys again, but leave a key that exists
    // alone even if its value makes no sense.
    gdata->settings()->remove("Analysis");
    gdata->settings()->setValue("Sound/sampleRate", "nonsense");
    gdata->setFreqA(442);
    restart();
    EXPECT_EQ(gdata->settings()->allKeys().size(), 45);
    EXPECT_EQ(gdata->settings()->value("Sound/sampleRate"), "nonsense");
    EXPECT_EQ(gdata->settingValue(setting::tempFilesFolder), tempFolder());
    // The offset is in semitones: 12 * log2(442 / 440) = 0.0785.
    EXPECT_NEAR(gdata->pitchOffset(), 0.0785, 1e-4);
}

TEST_F(GDataSettingsTest, SizesFollowTheRateTheUnitAndTheRounding)
{
    struct Case
    {
        QVariant value;
        const char* unit;
        bool round;
        int rate;
        int frames;
    };
    // 48 ms at 44100 Hz is 2116.8 frames: cut to 2116 without rounding, or 2048 as the nearest
    // power of two. At 8000 Hz it is 384, halfway between 256 and 512, and goes up. The values 0
    // and "many" give the same size as 48 ms, and the last two rows hit the limits. The unit is
    // matched without regard to case.
    const std::vector<Case> cases = {{48, "milli-seconds", true, 44100, 2048},
                                     {48, "milli-seconds", true, 8000, 512},
                                     {48, "Milli-Seconds", false, 44100, 2116},
                                     {1000, "samples", true, 44100, 1024},
                                     {"1000", "samples", false, 44100, 1000},
                                     {0, "milli-seconds", true, 44100, 2048},
                                     {"many", "milli-seconds", true, 96000, 4096},
                                     {1, "samples", false, 44100, minWindowSize},
                                     {99999, "milli-seconds", true, 96000, maxWindowSize}};
    for (const Case& row : cases) {
        changeSetting(setting::bufferSizeValue, row.value);
        changeSetting(setting::bufferSizeUnit, row.unit);
        changeSetting(setting::bufferSizeRound, row.round);
        EXPECT_EQ(gdata->analysisBufferSize(row.rate), row.frames) << qPrintable(row.value.toString());
        // The step may not exceed the window, even when the window is cut down to its minimum.
        EXPECT_LE(gdata->analysisStepSize(row.rate), row.frames);
    }
}

TEST_F(GDataSettingsTest, ASoundOpensWithTheStoredSizesAndThreshold)
{
    // At 44100 Hz, 96 ms is 4233 frames and 12 ms is 529, which round to 4096 and 512.
    changeSetting(setting::bufferSizeValue, 96);
    changeSetting(setting::stepSizeValue, 12);
    changeSetting(setting::thresholdValue, 85);
    const AnalysedSound& sound = *openSound(tone(69, 0.3)).parent;
    EXPECT_EQ(sound.bufferSize(), 4096);
    EXPECT_EQ(sound.framesPerChunk(), 512);

    // A new stored threshold is for sounds opened later. The open one keeps 85 until it is reset
    // explicitly.
    changeSetting(setting::thresholdValue, 99);
    EXPECT_EQ(gdata->activeIntThreshold(), 85);
    gdata->resetActiveIntThreshold(90);
    EXPECT_EQ(gdata->activeIntThreshold(), 90);
}

TEST_F(GDataSettingsTest, ADamagedStoreGivesWorkingValues)
{
    for (const QVariant& damage : QVariantList{"", "abc", -20, "nan", 1e30}) {
        for (const IntSetting& row : {setting::fastUpdateSpeed, setting::slowUpdateSpeed, setting::freqA})
            gdata->setSettingValue(row, damage);
        // The getters below return cached values, so the damaged ones have to be read in from the
        // store first.
        gdata->updateQuickRefSettings();
        EXPECT_EQ(gdata->fastUpdateSpeed(), 75) << qPrintable(damage.toString());
        EXPECT_EQ(gdata->slowUpdateSpeed(), 150);
        // An offset of 0 means that the reference has fallen back to 440 Hz.
        EXPECT_EQ(gdata->pitchOffset(), 0);
    }

    changeSetting(setting::fastUpdateSpeed, 0);
    EXPECT_GT(gdata->fastUpdateSpeed(), 0);
    changeSetting(setting::savingMode, "don't ask");
    EXPECT_EQ(gdata->savingMode(), SavingKeep);
}

TEST_F(GDataSettingsTest, NewSettingsReachTheScreenAtOnce)
{
    class Canvas : public QWidget
    {
    public:
        int paints = 0;

    protected:
        void paintEvent(QPaintEvent* /*event*/) override { ++paints; }
    };
    Canvas canvas;
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));

    Channel& channel = openSound(tone(69, 1));
    // The size of 10 is only a marker: a cache that has been emptied reports 0.
    for (ZoomLookup* cache : {&channel.normalZoomLookup, &channel.summaryZoomLookup})
        cache->setSize(10);
    // Paints still pending from the opening are worked off first, so that the count shows only
    // those caused by the change.
    QApplication::processEvents();
    canvas.paints = 0;

    changeSetting(setting::shading1Color, "#ffe0c0");
    EXPECT_TRUE(waitUntil([&canvas] { return canvas.paints > 0; }));
    EXPECT_EQ(channel.normalZoomLookup.size(), 10) << "the contour's colours do not depend on the shading";

    changeSetting(setting::theBackgroundColor, "#ffe0c0");
    EXPECT_EQ(channel.normalZoomLookup.size(), 0);
    EXPECT_EQ(channel.summaryZoomLookup.size(), 0);
}

// The digits are a minimum width, and 0 leaves the number out. Percent signs in the base name must
// come through unchanged, so it cannot serve as a format string.
TEST(RecordingName, PadsTheNumberAndNeverCutsIt)
{
    EXPECT_EQ(recordingName("Untitled", 42, 5), "Untitled00042.wav");
    EXPECT_EQ(recordingName("Untitled", 123, 2), "Untitled123.wav");
    EXPECT_EQ(recordingName("Untitled", 7, 0), "Untitled.wav");
    EXPECT_EQ(recordingName("Этюд %s%1 ", 7, 2), "Этюд %s%1 07.wav");
}

} // namespace
