/*
 * Drives a complete vibrato view with generated tones and checks its gauges, partly by reading
 * their values and partly by measuring coloured pixels in grabbed pictures. The fixture shows the
 * window and looks up its child widgets. A test typically opens a sound, moves the time and then
 * looks at the gauges, though some feed readings straight into the dials and need no sound.
 */
#include "views/vibrato/VibratoView.h"

#include "support/Pictures.h"
#include "support/RecordingFixture.h"
#include "views/vibrato/VibratoCircleWidget.h"
#include "views/vibrato/VibratoPeriodWidget.h"
#include "views/vibrato/VibratoSpeedWidget.h"
#include "views/vibrato/VibratoStyle.h"
#include "views/vibrato/VibratoTimeAxis.h"
#include "views/vibrato/VibratoWidget.h"

#include <QPushButton>
#include <QScrollBar>
#include <qwt_wheel.h>

namespace {

/// Swings 40 cents each way, six times a second.
Samples vibrato(double seconds)
{
    return vibratoTone(69, 0.4, 6, seconds);
}

class VibratoViewTest : public RecordingFixture
{
protected:
    VibratoViewTest() { showAt(window, {800, 600}); }

    // The dial's reading is a fraction of its full scale of 12 Hz, so 0.5 stands for 6 Hz. A
    // missing reading turns into 0, which fails a check against 6.
    [[nodiscard]] double shownSpeed() const { return 12 * dials.speedDial().reading().value_or(0); }
    [[nodiscard]] static QRect curveOn(QWidget& canvas)
    {
        return boundsOfPixels(grabPicture(canvas), pitchColour, {}, 40);
    }
    [[nodiscard]] QRect shape() const { return boundsOfPixels(grabPicture(circle), Qt::red, {}, 60); }
    // True only when all five gauges are empty. A false result therefore says that at least one
    // shows something, not that they all do.
    [[nodiscard]] bool showsNoNote() const
    {
        return countPixels(grabPicture(dials), Qt::red) == 0 && shape().isNull() && curveOn(period).isNull()
               && curveOn(trace).isNull() && !ruler.currentTicks();
    }

    VibratoView window{ViewVibrato};
    // These references are found by searching the finished window, so `window` has to stay
    // declared before them.
    VibratoSpeedWidget& dials = *window.findChild<VibratoSpeedWidget*>();
    VibratoCircleWidget& circle = *window.findChild<VibratoCircleWidget*>();
    VibratoPeriodWidget& period = *window.findChild<VibratoPeriodWidget*>();
    VibratoTimeAxis& ruler = *window.findChild<VibratoTimeAxis*>();
    VibratoWidget& trace = *window.findChild<VibratoWidget*>();
};

TEST_F(VibratoViewTest, EveryGaugeMeasuresASinusoidalVibrato)
{
    const Channel& channel = openSound(vibrato(3));
    moveTo(1);
    moveTo(1.5);

    // At 6 Hz the upper needle stands upright.
    const QRect needle =
        boundsOfPixels(grabPicture(dials), Qt::red, QRect(0, 0, dials.width(), dials.height() / 2));
    EXPECT_NEAR(needle.center().x(), dials.width() / 2.0, 2);
    EXPECT_NEAR(shownSpeed(), 6, 0.05);
    // `vibratoWidth` is half the swing in semitones, so 200 times it is the full width in cents.
    // About 0.4 gives 80, which selects the scale of 100 and puts the needle near 0.8, twice the
    // field.
    EXPECT_EQ(dials.widthScale(), 100);
    EXPECT_NEAR(dials.widthDial().reading().value_or(0), 2 * channel.currentChunkData()->vibratoWidth, 1e-3);

    EXPECT_NEAR(shape().width(), 0.8 * circle.width(), 5);
    EXPECT_NEAR(shape().height(), 0.8 * circle.height(), 5);

    findControl<QPushButton>(window, "reference").click();
    findControl<QPushButton>(window, "comparison").click();
    const QRect comparison = boundsOfPixels(grabPicture(period), Qt::green, {}, 60);
    // The tone hardly differs from the reference, so the comparison is almost a flat line halfway
    // down, with a margin of 5% of the width on either side.
    EXPECT_NEAR(comparison.width(), 0.9 * period.width(), 3);
    EXPECT_NEAR(comparison.center().y(), period.height() / 2.0, 3);
    EXPECT_LT(comparison.height(), 0.05 * period.height());
}

TEST_F(VibratoViewTest, OutsideANoteEverythingIsEmpty)
{
    EXPECT_TRUE(showsNoNote());
    Channel& channel = openSound(join({vibrato(1), silence(1)}));
    moveTo(1.5);
    EXPECT_TRUE(showsNoNote());

    NoteRecord& note = channel.notes.element(0);
    // The note is changed in place to begin at 0.5 s, so the moment shown is its first chunk and
    // only its length decides the outcome: two chunks are too short to show anything, three are
    // enough.
    note.startChunk = channel.parent->chunkAtTime(0.5);
    for (const int chunks : {2, 3}) {
        note.endChunk = note.startChunk + chunks;
        moveTo(0.5);
        EXPECT_EQ(showsNoNote(), chunks == 2);
    }

    // The three-chunk note has just left something on show, so closing the file has to clear it.
    gdata->closeActiveFile();
    EXPECT_TRUE(showsNoNote());
}

TEST_F(VibratoViewTest, TheGaugesAreLiveWhileRecording)
{
    devices.input = toBytes(toPcm({vibrato(2)})).left(64 * 1024 * sizeof(Pcm::value_type));
    record();
    // Each poll follows the sound, because the condition waits for the view's own time to advance.
    ASSERT_TRUE(waitUntil([] {
        gdata->followSound();
        return view().currentTime() > 1.4;
    }));
    gdata->doChunkUpdate();

    EXPECT_TRUE(ruler.currentTicks());
    EXPECT_NEAR(shownSpeed(), 6, 0.05);
    // Both pictures have to show something; a single empty one makes the alternative true and
    // fails the check.
    EXPECT_FALSE(shape().isNull() || curveOn(period).isNull());
}

TEST_F(VibratoViewTest, AViewOpenedLaterOrTurnedToAnotherChannelShowsWhatIsThere)
{
    openChannels({vibrato(2), vibrato(2)});
    moveTo(1);
    // This view is created after the move to 1 s, so it has to take up the current position by
    // itself. It gets the same size as the first because whole pictures are compared.
    VibratoView later(ViewVibrato);
    showAt(later, {800, 600});
    EXPECT_EQ(grabPicture(*later.findChild<VibratoCircleWidget*>()), grabPicture(circle));
    EXPECT_EQ(grabPicture(*later.findChild<VibratoPeriodWidget*>()), grabPicture(period));
    EXPECT_EQ(later.findChild<VibratoSpeedWidget*>()->speedDial().reading(), dials.speedDial().reading());

    Channel* second = gdata->channels().back();
    // Flattening the second channel's track leaves its cycles without height, so the period curve
    // vanishes once the view reads that channel. If the view stayed with the first channel, the
    // curve would remain.
    for (int i = 0; i < second->smoothedPitchTrack.size(); ++i)
        second->smoothedPitchTrack.element(i) = 69;
    gdata->setActiveChannel(second);
    EXPECT_TRUE(curveOn(period).isNull());
}

TEST_F(VibratoViewTest, TheWidthScaleGrowsWithinANoteAndStartsAfreshWithTheNext)
{
    struct Case
    {
        VibratoSpeedWidget::Reading reading;
        int scale;
        std::optional<double> widthNeedle;
    };
    // The rows build on each other, so their order matters. Within note 0 the scale grows from 50
    // to 100 at a width of 51 and stays there for 20, with the needle at 20 / 100 = 0.2. A width
    // of 301 exceeds the largest scale here, 300, and gets no needle. A change of the third value
    // starts a new scale: 80 brings it down to 100.
    for (const auto& [reading, scale, widthNeedle] : {Case{{6, 50, 0}, 50, 1},
                                                      {{6, 50, 0}, 50, 1},
                                                      {{6, 51, 0}, 100, 0.51},
                                                      {{6, 20, 0}, 100, 0.2},
                                                      {{12.01, 301, 0}, 300, {}},
                                                      {{}, 300, {}},
                                                      {{12, 80, 1}, 100, 0.8},
                                                      {{6, 40, 2}, 50, 0.8},
                                                      {{6, 150, 1}, 200, 0.75}}) {
        SCOPED_TRACE(reading.width);
        dials.showReading(reading);
        EXPECT_EQ(dials.widthScale(), scale);
        EXPECT_EQ(dials.widthDial().labels().back(), QString::number(scale));
        EXPECT_EQ(dials.widthDial().reading(), widthNeedle);
        // A speed of exactly 12 still has a needle, while 12.01 lies beyond the dial.
        EXPECT_EQ(dials.speedDial().reading().has_value(), reading.speed == 6 || reading.speed == 12);
    }
}

TEST_F(VibratoViewTest, AJumpWhilePausedIntoAWiderVibratoShowsItsWidth)
{
    // Swings of 0.2 and 0.6 semitones each way make widths of about 40 and 120 cents, so the
    // second note needs a scale of 200 after the first has settled on 50.
    const Channel& channel =
        openSound(join({vibratoTone(69, 0.2, 6, 2), silence(0.3), vibratoTone(64, 0.6, 6, 2)}));
    moveTo(1);
    EXPECT_EQ(dials.widthScale(), 50);
    ASSERT_TRUE(dials.widthDial().reading());

    // The second note begins at 2.3 s, so this lands 1 s into it. The silence is jumped over, and
    // no empty moment is shown between the two notes.
    moveTo(3.3);
    const double width = 200 * channel.currentChunkData()->vibratoWidth;
    ASSERT_TRUE(width > 100 && width < 200) << width;
    EXPECT_EQ(dials.widthScale(), 200);
    EXPECT_NEAR(dials.widthDial().reading().value_or(0), width / 200, 1e-3);
    // The speed needle in the upper half is red too, so only the lower half can prove that the
    // width needle is drawn.
    const QRect lower(0, dials.height() / 2, dials.width(), dials.height() / 2);
    EXPECT_FALSE(boundsOfPixels(grabPicture(dials), Qt::red, lower).isNull());
}

TEST_F(VibratoViewTest, TheWidthDialLabelsEveryTickOnlyWhereTheLabelsStandApart)
{
    struct Case
    {
        int windowWidth;
        double width;
        qsizetype labelled;
    };
    for (const auto& [windowWidth, width, labelled] :
         {Case{800, 40, 11}, {800, 250, 6}, {1600, 250, 11}, {400, 40, 6}}) {
        SCOPED_TRACE(testing::Message() << windowWidth << " " << width);
        showAt(window, {windowWidth, 600});
        dials.showReading({6, width, 0});
        // Ticks without a label hold an empty string, so those are subtracted. At 800 pixels the
        // labels up to 50 fit on all 11 ticks, but those up to 300 only on 6, until the window is
        // twice as wide.
        EXPECT_EQ(dials.widthDial().labels().size() - dials.widthDial().labels().count(QString()), labelled);
        dials.showReading({});
    }
}

TEST_F(VibratoViewTest, TheRulerKeepsInStepWithTheTraceUnderTheControls)
{
    const Channel& channel = openSound(join({silence(0.5), vibrato(3)}));
    const double start = channel.parent->timeOfChunk(channel.notes.element(0).startChunk);
    moveTo(start + 2);
    const double chunksShort = (start + 2 - view().currentTime()) / channel.parent->chunkDuration();

    for (const auto& [wheel, zoom] : {std::pair(25, 2), {50, 20}}) {
        findControl<QwtWheel>(window, "horizontally").setValue(wheel);
        // The ruler counts from the start of the note, so "0:02" marks `start + 2`. Without ticks
        // the list is empty and the assertion below stops the test before `tick` is dereferenced.
        const std::vector<RulerTick> ticks = ruler.currentTicks().value_or(std::vector<RulerTick>());
        const auto tick = std::ranges::find(ticks, "0:02", &RulerTick::label);
        ASSERT_NE(tick, ticks.end());
        // One row of pixels is enough to find the column of the vertical time line. Ruler and
        // trace have their own coordinates, so both columns are mapped to the window.
        const QRect timeLine = boundsOfPixels(grabPicture(trace), Qt::black, QRect(40, 0, 600, 1));
        EXPECT_NEAR(ruler.mapTo(&window, {tick->x, 0}).x(),
                    trace.mapTo(&window, timeLine.topLeft()).x() + chunksShort * zoom, 0.6);
    }

    const QRect before = curveOn(trace);
    // Scrolling by 30 has to move the curve up by exactly 30 pixels without changing its extent.
    findControl<QScrollBar>(window, "Scroll").setValue(30);
    EXPECT_EQ(curveOn(trace), before.translated(0, -30));
    findControl<QwtWheel>(window, "vertically").setValue(0.5);
    EXPECT_NEAR(curveOn(trace).height(), before.height() / 2.0, 3);
}

} // namespace
