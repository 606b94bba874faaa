/*
 * Works the main window's keys, wheels, sliders, boxes and buttons through real input events and
 * checks what the sound, the views and the labels make of them. Most tests open a generated tone,
 * bring the program to a known place and then press or drag. Several of them guard the keyboard: a
 * control that takes the focus must not swallow the keys that steer the sound. Where a timer or
 * the layout has to act first, a test waits for the result.
 */
#include "support/Pictures.h"
#include "support/WindowFixture.h"
#include "views/framework/ViewTable.h"

#include <QComboBox>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <qwt_slider.h>
#include <qwt_wheel.h>

namespace {

class ControlsTest : public WindowFixture
{
protected:
    static QComboBox& box(const QString& title)
    {
        const auto boxes = mainWindow->findChildren<QComboBox*>();
        // The title must exist, because the result is dereferenced without a check. The box
        // belongs to the window, so the reference outlives the local list.
        return **std::ranges::find(boxes, title, &QComboBox::windowTitle);
    }

    static QToolButton& button(const QString& name) { return *mainWindow->findChild<QToolButton*>(name); }
    // Needs an open sound, as there is no active one otherwise.
    static int chunk() { return gdata->activeSoundFile()->currentChunk(); }
};

TEST_F(ControlsTest, KeysStepThroughTheSoundWhicheverViewsAreOpen)
{
    mainWindow->loadViewGeometry();
    const int last = openSound(tone(69, 3)).chunkCount() - 1;

    struct Step
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int chunk;
    };
    const auto both = Qt::ShiftModifier | Qt::ControlModifier;
    // Each step goes on from where the last one ended, so the order matters. Right alone moves by
    // 1, with Shift by 4, with Control by 10 and with both by 40: 0, 1, 5, 15, 55. Control and
    // Left then lead back to 45. At the last chunk, Right has to stay there.
    for (const Step& step : std::initializer_list<Step>{{Qt::Key_Right, {}, 1},
                                                        {Qt::Key_Right, Qt::ShiftModifier, 5},
                                                        {Qt::Key_Right, Qt::ControlModifier, 15},
                                                        {Qt::Key_Right, both, 55},
                                                        {Qt::Key_Left, Qt::ControlModifier, 45},
                                                        {Qt::Key_End, {}, last},
                                                        {Qt::Key_Right, {}, last},
                                                        {Qt::Key_Home, {}, 0},
                                                        {Qt::Key_E, Qt::ControlModifier, last}}) {
        pressKey(step.key, step.modifiers);
        EXPECT_EQ(chunk(), step.chunk) << qPrintable(QKeySequence(step.key | step.modifiers).toString());
    }

    // A view's frame would like this shortcut for itself.
    pressKey(Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(gdata->soundFiles().empty());
    EXPECT_EQ(mainWindow->windowTitle(), "Pelmora");
}

TEST_F(ControlsTest, TheWheelsAndBoxesOfAViewLeaveTheKeysAlone)
{
    openSound(tone(69, 1));
    for (int viewID = 0; viewID < viewCount; ++viewID) {
        QWidget* opened = mainWindow->openView(viewID);
        // Moves away from the start first, or chunk 0 would prove nothing about the Home key.
        moveTo(0.5);
        pressKey(Qt::Key_Home);
        EXPECT_EQ(chunk(), 0) << viewTable.at(viewID).title;
        // Closed again, so that the next round tests its own view alone.
        opened->close();
    }
}

TEST_F(ControlsTest, AClickOnAWheelOrSliderLeavesTheKeysAlone)
{
    openSound(tone(69, 1));
    for (QWidget* control :
         std::initializer_list<QWidget*>{mainWindow->openView(ViewFreq)->findChild<QwtWheel*>(),
                                         mainWindow->openView(ViewTuner)->findChild<QwtSlider*>()}) {
        // The click comes first, since it may give the control the focus or move the sound. Home
        // must work after that.
        QTest::mouseClick(control, Qt::LeftButton);
        moveTo(0.5);
        pressKey(Qt::Key_Home);
        EXPECT_EQ(chunk(), 0) << control->metaObject()->className();
    }
}

TEST_F(ControlsTest, ReturnInAnOpenListChoosesAndDoesNotRecord)
{
    auto& modes = *mainWindow->openView(ViewCorrelation)->findChild<QComboBox*>();
    modes.showPopup();
    pressKey(Qt::Key_Down);
    // A recording would fail for want of a device, and its error box would fail the test.
    pressKey(Qt::Key_Return);
    // The list opens on entry 0, and Down moves to 1. Return has to take that entry instead of
    // reaching the shortcut for recording.
    EXPECT_EQ(modes.currentIndex(), 1);
}

TEST_F(ControlsTest, KeysScrollAndZoomTheView)
{
    const double bottom = view().viewBottom();
    pressKey(Qt::Key_Up, Qt::ShiftModifier);
    pressKey(Qt::Key_PageUp, Qt::ControlModifier);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_PageDown);
    // The four keys add 0.8 and 10 and take away 0.2 and 1, which makes 9.6. Shift thus stands for
    // four times the plain step and Control for ten times.
    EXPECT_NEAR(view().viewBottom(), bottom + 0.8 + 10 - 0.2 - 1, 1e-9);

    pressKey(Qt::Key_Period, Qt::ControlModifier);
    pressKey(Qt::Key_Period);
    pressKey(Qt::Key_Comma);
    // Measured as a share of the width, so the result does not depend on the zoom.
    EXPECT_NEAR(view().viewOffset() / view().viewWidth(), 0.55, 1e-9);

    pressKey(Qt::Key_Right, Qt::ShiftModifier);
    // No sound is open in this test, so the key has to move the view's time itself.
    EXPECT_NEAR(view().currentTime(), 0.4, 1e-9);

    mainWindow->openView(ViewFreq);
    // Read only now, because view() may be another one once the frequency view is open.
    const double zoom = view().logZoomX();
    for (const Qt::Key key : {Qt::Key_Plus, Qt::Key_Equal, Qt::Key_Minus})
        pressKey(key);
    // Plus and Equal both zoom in by 0.1 and Minus zooms out by as much, so one step remains.
    EXPECT_NEAR(view().logZoomX(), zoom + 0.1, 1e-9);
}

TEST_F(ControlsTest, TheLabelsTellTheTimeTheChunkAndTheNote)
{
    // Times are cut, not rounded: 59.9999 must not show as a full minute. Minutes run on past 59,
    // so 6000 s are 100 minutes, and a minus sign takes the place of a blank.
    for (const auto& [time, text] :
         {std::pair{-1.5, "Time: -00:01.500"}, std::pair{0.0, "Time:  00:00.000"},
          std::pair{59.9999, "Time:  00:59.999"}, std::pair{6000.0, "Time:  100:00.000"}}) {
        view().setCurrentTime(time);
        view().doSlowUpdate();
        EXPECT_EQ(labelText("timelabel").toStdString(), text);
    }

    // The silence at 0.75 s belongs to no note. Notes are counted from 0, so the second tone is
    // note 1. Chunk 54 at 1.25 s means that a chunk lasts about 23 ms.
    openSound(join({tone(60, 0.5), silence(0.5), tone(67, 0.5)}));
    moveTo(0.75);
    EXPECT_EQ(labelText("notelabel"), "Note:    ");
    moveTo(1.25);
    EXPECT_EQ(labelText("notelabel"), "Note: 1");
    EXPECT_EQ(labelText("chunklabel"), "Chunk: 54");
}

TEST_F(ControlsTest, TheSliderMovesTheSoundAndFollowsIt)
{
    openSound(tone(69, 4));
    auto& slider = *mainWindow->findChild<QwtSlider*>();
    const int y = slider.height() / 2;
    // transform() turns a time into a pixel position, so the drag goes from 0 s to 3 s at whatever
    // width the slider has.
    dragMouse(slider, {slider.transform(0), y}, {slider.transform(3), y});
    // The tolerance of 0.03 s leaves room for the rounding to a whole chunk of about 23 ms.
    EXPECT_NEAR(gdata->activeSoundFile()->timeOfChunk(chunk()), 3, 0.03);

    moveTo(1);
    EXPECT_DOUBLE_EQ(slider.value(), view().currentTime());
}

TEST_F(ControlsTest, WindingStepsAtOnceAndRepeatsUntilReleased)
{
    openSound(tone(69, 4));
    QTest::mousePress(&button("fastforward"), Qt::LeftButton);
    // Read without waiting, so the first step must come with the press itself and not from the
    // repeat timer.
    const int step = chunk();
    EXPECT_GT(step, 0);
    // Three times the first step can only be reached if the button repeats: a first step to chunk
    // 4 would have to go on to 12.
    EXPECT_TRUE(waitUntil([step] { return chunk() >= 3 * step; }));
    QTest::mouseRelease(&button("fastforward"), Qt::LeftButton);

    // The rewinding would never get there against a button that still repeats.
    QTest::mousePress(&button("rewind"), Qt::LeftButton);
    // Taken after the first step back. If winding forward still went on, the position would rise
    // above this at some point, even if it reached 0 in the end.
    int highest = chunk();
    const int start = highest;
    EXPECT_TRUE(waitUntil([&highest] {
        highest = std::max(highest, chunk());
        return chunk() == 0;
    }));
    EXPECT_EQ(highest, start);
}

TEST_F(ControlsTest, TheScaleBoxOffersWhatTheTuningAllows)
{
    EXPECT_EQ(box("Key").currentText(), "C");
    QTest::keyClick(&box("Scale type"), Qt::Key_End);
    // End chooses the last of five entries, which is type 4 when counted from 0.
    EXPECT_EQ(gdata->musicKeyType(), 4);

    QTest::keyClick(&box("Tempered type"), Qt::Key_Down);
    // The shorter list has no fifth entry, so the earlier choice cannot stay and the box has to
    // fall back to one that exists.
    EXPECT_EQ(box("Scale type").count(), 2);
    EXPECT_EQ(box("Scale type").currentText(), "All Notes");

    // Leaves "All Notes" for the other of the two entries, to see what becomes of that choice when
    // the longer list returns.
    QTest::keyClick(&box("Scale type"), Qt::Key_Down);
    QTest::keyClick(&box("Tempered type"), Qt::Key_Up);
    EXPECT_EQ(box("Scale type").count(), 5);
    EXPECT_EQ(box("Scale type").currentText(), "Major");
}

TEST_F(ControlsTest, TheReferenceAAndTheTogglesSurviveARestart)
{
    mainWindow->findChild<QSpinBox*>("freqASpinBox")->stepBy(2);
    // The two clicks go in opposite directions, one switching on and the other off, so a restart
    // that set both alike would be noticed.
    button("autoFollow").click();
    button("backgroundShading").click();

    restartProgram();
    // Looked up anew, since the restart has replaced the window and its controls.
    EXPECT_EQ(mainWindow->findChild<QSpinBox*>("freqASpinBox")->text(), "A=442 Hz");
    EXPECT_TRUE(button("autoFollow").isChecked());
    EXPECT_FALSE(button("backgroundShading").isChecked());
}

TEST_F(ControlsTest, NoToolBarIsCutOffAndAWideWindowNeedsOneRow)
{
    // Begins and ends at the same wide size, so that rows broken for the narrow windows have to be
    // joined again.
    for (const int width : {1500, 800, 1018, 1280, 1500}) {
        mainWindow->resize(width, 700);
        EXPECT_TRUE(waitUntil([] {
            return std::ranges::all_of(mainWindow->findChildren<QToolBar*>(), [](const QToolBar* bar) {
                // A bar below its size hint would hide some of its controls, and one outside the
                // window's rectangle would be cut off.
                return bar->width() >= bar->sizeHint().width()
                       && mainWindow->rect().contains(bar->geometry());
            });
        })) << width;
    }
    for (QToolBar* bar : mainWindow->findChildren<QToolBar*>())
        EXPECT_FALSE(mainWindow->toolBarBreak(bar));
}

TEST_F(ControlsTest, WithoutADeviceItPlaysSilentlyAndSaysWhyItCannotRecord)
{
    // At 20 s the tone is too long to end by itself during the first checks, so playing stops
    // because of the key.
    openSound(tone(69, 20));
    const QAction& play = item("File", "Play");
    pressKey(Qt::Key_Space);
    EXPECT_THAT(mainWindow->statusBar()->currentMessage().toStdString(),
                testing::StartsWith("Error opening sound device."));
    // The time has to advance although no device asks for samples.
    EXPECT_TRUE(waitUntil([&play] { return play.text() == "Stop" && view().currentTime() > 0.2; }));

    // While sound runs, Record only stops it.
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&play] { return play.text() == "Play"; }));

    // Announced before the key is pressed, because the error box appears while the key is still
    // being handled.
    expectDialog("Error", withText("Error opening sound device for recording", clickButton("OK")));
    pressKey(Qt::Key_Return);
    // The failed recording must not leave an empty sound behind; only the tone remains.
    EXPECT_EQ(gdata->soundFiles().size(), 1);
}

} // namespace
