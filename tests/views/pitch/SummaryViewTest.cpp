/*
 * Checks the overview of a whole recording, in which a rectangle marks what the pitch window shows
 * and a line marks the current time. The fixture fixes a scale of 50 pixels to a second and 2 to a
 * semitone, so expected pixels can be worked out by hand. Mouse and wheel tests go the other way,
 * from pixels to the shared view.
 */
#include "views/pitch/SummaryView.h"

#include "support/Pictures.h"
#include "support/RecordingFixture.h"
#include "views/pitch/SummaryDrawWidget.h"

#include <cmath>

namespace {

/// Ten seconds on 500 by 256 pixels; the pitch window shows 3 to 5 s and pitches 40 to 60, at time 4 s.
class SummaryViewTest : public AppFixture
{
protected:
    SummaryViewTest()
    {
        showAt(window, {500, 256});
        gdata->setRightTime(10);
        view().setZoomFactorX(std::log(199.99));
        view().setZoomFactorY(std::log(17.499));
        // At 50 pixels a second this is 200.05, which lands on column 200 whether it is rounded or
        // cut off.
        view().setCurrentTime(4.001);
        view().setViewOffset(1);
        view().setViewBottom(40);
    }

    SummaryView window{ViewSummary};
    SummaryDrawWidget& canvas = *window.findChild<SummaryDrawWidget*>();
};

TEST_F(SummaryViewTest, MarksThePitchWindowAndTheCurrentTime)
{
    const QImage picture = grabPicture(canvas);
    // Pitch p lies on row 255 - 2p, so 60 gives the top row 135, and 20 semitones make 40 rows.
    EXPECT_EQ(boundsOfPixels(picture, canvas.palette().color(QPalette::Highlight)), QRect(150, 135, 100, 40));
    EXPECT_EQ(boundsOfPixels(picture, Qt::black), QRect(200, 0, 1, 256));

    // Without any length there is no time scale, and neither rectangle nor line may be drawn.
    gdata->setRightTime(0);
    EXPECT_EQ(countPixels(grabPicture(canvas), gdata->backgroundColor()), 500 * 256);
}

TEST_F(SummaryViewTest, ShowsTheVisibleChannelsFromEndToEnd)
{
    gdata->setPitchContourMode(1);
    // The first is drawn by chunks, the second by columns.
    for (const double seconds : {4, 16}) {
        Channel& channel = openSound(join({silence(seconds / 2), tone(80, seconds / 2)}));
        channel.colour = Qt::red;
        const QRect contour = boundsOfPixels(grabPicture(canvas), Qt::red);
        EXPECT_NEAR(contour.left(), 250, 6);
        EXPECT_NEAR(contour.right(), 499, 6);
        EXPECT_NEAR(contour.center().y(), 255 - 160, 1);

        // Also keeps this contour out of the next round, which looks for the same red.
        channel.isVisible = false;
        EXPECT_EQ(countPixels(grabPicture(canvas), Qt::red), 0);
    }
}

TEST_F(SummaryViewTest, TheMouseDragsTheRectangleOrCallsItOver)
{
    // Starts inside the rectangle: 50 pixels right add a second, 10 up add 5 semitones.
    dragMouse(canvas, {160, 150}, {210, 140});
    EXPECT_NEAR(view().currentTime(), 5, 0.01);
    EXPECT_NEAR(view().viewBottom(), 45, 0.01);

    // Outside the rectangle a press centres it there. Row 127 is pitch 64, and half the view's 20
    // semitones below that is 54.
    pressMouse(canvas, {100, 127});
    EXPECT_NEAR(view().currentTime(), 2, 0.01);
    EXPECT_EQ(view().viewBottom(), 54);
    moveMouse(canvas, {100, -500}, Qt::LeftButton);
    EXPECT_NEAR(view().viewTop(), 128, 1e-9);
    moveMouse(canvas, {100, 500}, Qt::LeftButton);
    EXPECT_EQ(view().viewBottom(), 0);

    releaseMouse(canvas, {100, 500});
    moveMouse(canvas, {100, 100});
    EXPECT_EQ(view().viewBottom(), 0);
}

TEST_F(SummaryViewTest, TheWheelMovesByWholeSemitonesOrSeconds)
{
    turnWheel(canvas, {}, -120);
    EXPECT_EQ(view().viewBottom(), 34);
    // At a length of 10 s this notch leaves the time at 4 s, while at 100 s it moves by 2 s.
    turnWheel(canvas, {}, 120, Qt::AltModifier);
    EXPECT_NEAR(view().currentTime(), 4, 0.01);
    gdata->setRightTime(100);
    turnWheel(canvas, {}, 120, Qt::AltModifier);
    EXPECT_NEAR(view().currentTime(), 6, 0.01);
}

using RecordingSummaryTest = RecordingFixture;

TEST_F(RecordingSummaryTest, KeepsUpWithARecording)
{
    constexpr double toneSeconds = 30;
    SummaryView window(ViewSummary);
    showAt(window, {300, 256});
    changeSetting(setting::numberOfChannels, "Mono");
    gdata->setPitchContourMode(1);
    // The input and the channel setting must be in place before openRecord() starts to read.
    devices.input = toBytes(toPcm({tone(80, toneSeconds)}));
    const SoundFile* sound = gdata->openRecord(false);
    ASSERT_NE(sound, nullptr);
    sound->channel(0).colour = Qt::red;

    ASSERT_TRUE(waitUntil([] { return gdata->rightTime() > toneSeconds / 2; }, std::chrono::minutes(3)));
    const QRect contour = boundsOfPixels(grabPicture(window), Qt::red);
    // The recording may run on past the tone's 30 s. At 40 s the contour would fill 300 * 30 / 40
    // = 225 pixels.
    EXPECT_NEAR(contour.width(), 300 * std::min(1.0, toneSeconds / gdata->rightTime()), 4);
    EXPECT_NEAR(contour.center().y(), 255 - 160, 1);
    gdata->stop();
}

} // namespace
