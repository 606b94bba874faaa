/*
 * Opens generated sounds, shows the harmonic views at small fixed sizes and measures what they
 * paint. Most tests use openOddTone, whose known levels let the expected pixels be worked out by
 * hand, and move the views' wheels to get round scales. The current time and the open file are
 * shared through gdata, so a view follows moveTo and closeActiveFile without being told directly.
 * The last tests check repainting, the setters' signals, and that extreme sizes, times and
 * settings can be painted at all.
 */
#include "support/AppFixture.h"
#include "support/Pictures.h"
#include "views/harmonic/HBlockView.h"
#include "views/harmonic/HBubbleView.h"
#include "views/harmonic/HBubbleWidget.h"
#include "views/harmonic/HCircleView.h"
#include "views/harmonic/HCircleWidget.h"
#include "views/harmonic/HStackView.h"
#include "views/harmonic/HStackWidget.h"
#include "views/harmonic/HTrackView.h"
#include "views/harmonic/PianoView.h"
#include "views/harmonic/PianoWidget.h"

#include <QOpenGLWidget>
#include <QSignalSpy>
#include <qwt_wheel.h>

#include <limits>

namespace {

/// Harmonics 1, 3 and 5, at -20, -30 and -40 dB.
const Voice oddVoice{.partials = {0.1, 0, 0.0316, 0, 0.01}};

class HarmonicViews : public AppFixture
{
protected:
    /// Opens that voice, unfiltered and after a silence that puts the noise floor low, and moves into it.
    Channel& openOddTone()
    {
        changeSetting(setting::doingEqualLoudness, false);
        Channel& channel = openSound(join({silence(0.1), tone(57, 4, oddVoice)}));
        moveTo(2);
        return channel;
    }

    /// Shows the view so that its canvas is 300 by 200 pixels.
    static DrawWidget& show(QWidget& window)
    {
        auto* canvas = window.findChild<DrawWidget*>();
        showCanvasAt(window, *canvas, {300, 200});
        return *canvas;
    }

    // Counts every pixel that differs at all from the background, so the middle line and blended
    // edges count as ink too.
    static int countInk(const QImage& picture, const QRect& area)
    {
        return area.width() * area.height() - countPixels(picture, gdata->backgroundColor(), area, 0);
    }
};

TEST_F(HarmonicViews, BlocksStandOnTheMiddleLineAsWideAsTheirHarmonics)
{
    HBlockView window(ViewHBlock);
    DrawWidget& canvas = show(window);
    EXPECT_EQ(countInk(grabPicture(canvas), canvas.rect()), 0);

    const std::vector<float> amplitudes = openOddTone().currentChunkData()->harmonicAmplitudes;
    // The voice has no second harmonic, so a clear gap here shows that the rows tested below
    // really tell strong harmonics from weak ones.
    ASSERT_GT(amplitudes[2], 1.5 * amplitudes[1]);
    const QImage picture = grabPicture(canvas);
    for (const int i : {0, 2, 4}) {
        // Forty harmonics on 200 pixels get 5 rows each, from the bottom up; 197 is the middle row
        // of the lowest block.
        const int row = 197 - 5 * i;
        // Each half is measured by itself, which also shows that blocks of a tuned tone are
        // centred.
        EXPECT_NEAR(countInk(picture, {0, row, 150, 1}), 150 * amplitudes[i], 2) << i;
        EXPECT_NEAR(countInk(picture, {150, row, 150, 1}), 150 * amplitudes[i], 2) << i;
    }
    // The middle line is drawn over the blocks, unbroken from top to bottom.
    EXPECT_EQ(countPixels(picture, Qt::white, {150, 0, 1, 200}, 0), 200);
}

TEST_F(HarmonicViews, ASteadyToneFillsTheBlocksWhetherOrNotTheSoundHasAQuietStretch)
{
    HBlockView window(ViewHBlock);
    DrawWidget& canvas = show(window);
    const Voice loud{.partials = {0.88, 0.07, 0.04}};
    const Voice soft{.partials = {0.088, 0.007, 0.004}};
    for (const auto& [name, samples] : {std::pair("loud", tone(69, 3, loud)),
                                        {"soft", tone(69, 3, soft)},
                                        {"after a silence", join({silence(1), tone(69, 3, loud)})}}) {
        SCOPED_TRACE(name);
        const Channel& channel = openSound(samples);
        // Counting back from the end lands in the middle of the three-second tone whether or not a
        // silence comes first.
        moveTo(channel.parent->timeOfChunk(channel.parent->totalChunks()) - 1.5);
        const std::vector<float> amplitudes = channel.currentChunkData()->harmonicAmplitudes;
        // The row formula below holds only for 40 harmonics.
        ASSERT_EQ(amplitudes.size(), 40);
        const QImage picture = grabPicture(canvas);
        for (const int i : {0, 1, 2}) {
            EXPECT_GT(amplitudes[i], 0.2) << i;
            EXPECT_NEAR(countInk(picture, {0, 197 - 5 * i, 300, 1}), 300 * amplitudes[i], 3) << i;
        }
        gdata->closeActiveFile();
    }
}

TEST_F(HarmonicViews, StackRisesToTheLevelsAndCentresTheCurrentChunk)
{
    HStackView window(ViewHStack);
    DrawWidget& canvas = show(window);
    EXPECT_EQ(countInk(grabPicture(canvas), canvas.rect()), 0);

    openOddTone();
    const auto fundamentalShowsIn = [&](int x) {
        return boundsOfPixels(grabPicture(canvas), Qt::white, {x, 0, 1, 200}, 0);
    };
    // The range starts at 100 dB, so the fundamental at -20 dB reaches row 20 / 100 * 200 = 40.
    EXPECT_NEAR(fundamentalShowsIn(100).top(), 41, 1);
    EXPECT_NEAR(fundamentalShowsIn(100).bottom(), 59, 1) << "the third harmonic covers it from -30 dB down";

    findControl<QwtWheel>(window, "Zoom dB range vertically").setValue(40);
    // With a range of 40 dB the same level lies at 20 / 40 * 200 = 100.
    EXPECT_NEAR(fundamentalShowsIn(100).top(), 101, 1);

    // The tone starts 82 chunks before the middle.
    findControl<QwtWheel>(window, "Zoom windowsize horizontally").setValue(300);
    // With 300 chunks on 300 pixels the middle is column 150 and the tone begins at about 150 - 82
    // = 68, between the two columns tested.
    EXPECT_TRUE(fundamentalShowsIn(60).isNull());
    EXPECT_FALSE(fundamentalShowsIn(75).isNull());
}

TEST_F(HarmonicViews, BubblesOfTheCurrentChunkEndTheirRows)
{
    HBubbleView window(ViewHBubble);
    DrawWidget& canvas = show(window);
    openOddTone();
    findControl<QwtWheel>(window, "Change number of harmonics shown").setValue(1);

    // One row: a radius of 140 / 160 * 100 round (148, 133).
    const QRect current = boundsOfPixels(grabPicture(canvas), Qt::white);
    EXPECT_NEAR(current.center().x(), 148, 1);
    EXPECT_NEAR(current.width(), 175, 2);
    EXPECT_NEAR(current.top(), 46, 1);
}

TEST_F(HarmonicViews, SpokesRunFromTheThresholdToTheLevels)
{
    HCircleView window(ViewHCircle);
    DrawWidget& canvas = show(window);
    openOddTone();
    findControl<QwtWheel>(window, "Change the lowest value").setValue(-80);
    findControl<QwtWheel>(window, "Zoom in or out").setValue(0.005);
    findControl<QwtWheel>(window, "Change the harmonic threshold").setValue(-60);

    // A pixel for each dB, with a small ring round each tip.
    const QImage picture = grabPicture(canvas);
    const auto spokeIn = [&](const QRect& area) { return boundsOfPixels(picture, Qt::black, area, 60); };
    // From the centre at (150, 100) the threshold lies 80 - 60 = 20 pixels out, at row 80. The tip
    // at -20 dB is 60 out, at row 40, and its ring reaches 36.
    EXPECT_EQ(spokeIn({150, 0, 1, 100}), QRect(QPoint(150, 36), QPoint(150, 80)));
    // The third harmonic points down and the fifth right, with tips 50 and 40 pixels out.
    EXPECT_EQ(spokeIn({150, 100, 1, 100}), QRect(QPoint(150, 119), QPoint(150, 153)));
    EXPECT_EQ(spokeIn({150, 100, 150, 1}), QRect(QPoint(169, 100), QPoint(193, 100)));
    EXPECT_TRUE(spokeIn({0, 0, 140, 200}).isNull());
}

TEST_F(HarmonicViews, PianoLightsTheNearestKeyWhileANoteSounds)
{
    openSound(join({tone(60.4, 1), tone(69.6, 1), silence(1)}));
    moveTo(0.5);
    PianoView window(ViewPiano);
    showAt(window, {165, 100});
    const auto litKey = [&] { return boundsOfPixels(grabPicture(window), Qt::red, {}, 20); };

    // 60.4 rounds to C and 69.6 to A sharp, so the lit areas are the rectangles of keys 0 and 10.
    EXPECT_EQ(litKey(), QRect(0, 0, 24, 100));
    // The black key begins at column 15, inside the 24 columns of the C.
    EXPECT_EQ(grabPicture(window).pixelColor(20, 10), Qt::black) << "C# lies over C";
    moveTo(1.5);
    EXPECT_EQ(litKey(), QRect(139, 0, 11, 68));
    moveTo(2.5);
    EXPECT_TRUE(litKey().isNull());

    moveTo(0.5);
    gdata->closeActiveFile();
    // The view may repaint only after events are processed, so the key is given time to go dark.
    EXPECT_TRUE(waitUntil([&] { return litKey().isNull(); }));
}

TEST_F(HarmonicViews, RepaintWhenTheTimeOrAWheelMoves)
{
    openOddTone();
    // Takes a temporary, so each view is gone before the next one is tested.
    const auto expectRepaints = [](QWidget&& window) {
        SCOPED_TRACE(window.windowTitle().toStdString());
        showAt(window, {300, 200});
        QWidget* canvas = window.findChild<DrawWidget*>();
        // A view without a DrawWidget paints on an OpenGL widget instead.
        if (!canvas)
            canvas = window.findChild<QOpenGLWidget*>();

        // Each view leaves the time at 3 s, so going to 1 s is a real change for the next one as
        // well.
        for (const double time : {1.0, 3.0})
            EXPECT_TRUE(repaintsAfter(*canvas, [time] { gdata->updateActiveChunkTime(time); }));
        // Setting a wheel to the value it has would change nothing, so this relies on no wheel
        // starting at its minimum.
        for (QwtWheel* wheel : window.findChildren<QwtWheel*>())
            EXPECT_TRUE(repaintsAfter(*canvas, [wheel] { wheel->setValue(wheel->minimum()); }));
    };

    expectRepaints(HBlockView(ViewHBlock));
    expectRepaints(HStackView(ViewHStack));
    expectRepaints(HBubbleView(ViewHBubble));
    expectRepaints(HCircleView(ViewHCircle));
    expectRepaints(HTrackView(ViewHTrack));
    expectRepaints(PianoView(ViewPiano));
}

TEST_F(HarmonicViews, SettersRoundAndAnnounceOnlyChanges)
{
    HStackWidget stack;
    const QSignalSpy windowSizes(&stack, &HStackWidget::windowSizeChanged);
    stack.setWindowSize(128);
    stack.setWindowSize(131.4);
    // 128 is the starting size and is not announced; 131.4 is rounded before it is.
    EXPECT_THAT(windowSizes, testing::ElementsAre(QVariantList{131.0}));

    HBubbleWidget bubbles;
    const QSignalSpy counts(&bubbles, &HBubbleWidget::numHarmonicsChanged);
    bubbles.setNumHarmonics(14.6);
    bubbles.setNumHarmonics(15.2);
    EXPECT_EQ(bubbles.numHarmonics(), 15);
    // The signal carries the value as given, 14.6, while the getter rounds it to 15. 15.2 rounds
    // to the same count and stays silent.
    EXPECT_THAT(counts, testing::ElementsAre(QVariantList{14.6}));
}

TEST_F(HarmonicViews, PaintAtAnySizeTimeAndSetting)
{
    HBlockView block(ViewHBlock);
    HStackView stack(ViewHStack);
    HBubbleView bubbles(ViewHBubble);
    HCircleView circle(ViewHCircle);
    HTrackView track(ViewHTrack);
    PianoView piano(ViewPiano);
    const std::array<QWidget*, 6> windows = {&block, &stack, &bubbles, &circle, &track, &piano};
    const auto paintAll = [&] {
        for (QWidget* window : windows) {
            // At one pixel by one, sizes derived by division can shrink to zero, which the
            // painting has to survive.
            for (const QSize size : {QSize(1, 1), QSize(160, 120)}) {
                showAt(*window, size);
                EXPECT_FALSE(grabPicture(*window).isNull());
            }
        }
    };

    // No sound is open yet, so this covers the empty state.
    paintAll();
    // The top harmonics of so high a note lie beyond half the rate, and have a level of minus infinity.
    Channel& channel = openSound(join({tone(96, 0.5), silence(0.2), noise(0.5, 0.3)}));
    // The times fall at the start of the tone, inside it, in the silence, in the noise and after
    // the end.
    for (const double time : {0.0, 0.3, 0.6, 0.9, 2.0}) {
        moveTo(time);
        paintAll();
    }

    moveTo(0.3);
    // Vectors of unequal lengths are read only as far as the shortest of them.
    ChunkAnalysis& record = *channel.chunkData(channel.parent->currentChunk());
    record.harmonicAmplitudesDb.resize(3);
    record.harmonicPhaseDeviation.resize(2);
    paintAll();
    using Limits = std::numeric_limits<double>;
    for (const double value : {0.0, -1e300, Limits::infinity(), Limits::quiet_NaN()}) {
        stack.findChild<HStackWidget*>()->setWindowSize(value);
        stack.findChild<HStackWidget*>()->setDBRange(value);
        bubbles.findChild<HBubbleWidget*>()->setNumHarmonics(value);
        bubbles.findChild<HBubbleWidget*>()->setHistoryChunks(value);
        circle.findChild<HCircleWidget*>()->setZoom(value);
        // Negated so that the lowest value gets the opposite extreme from the zoom and the
        // threshold, such as minus infinity against infinity.
        circle.findChild<HCircleWidget*>()->setLowestValue(-value);
        circle.findChild<HCircleWidget*>()->setThreshold(value);
        paintAll();
    }
}

} // namespace
