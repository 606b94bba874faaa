/*
 * Drives a pitch window by mouse, wheel, keys and controls, and checks the outcome in the view's
 * numbers, the widgets' state and the pixels of grabbed pictures. The fixture shows one window
 * with a canvas for pitch contours and a strip for amplitude measures, which share the time axis
 * of the view. Tests that need sound call open() first, which brings 2 s and pitch 69 to known
 * places. pointAt() then turns time and pitch into pixels, so expected places follow later zooms
 * and scrolls. View, settings and thresholds are shared state, so the order of steps within a test
 * matters.
 */
#include "views/pitch/FreqView.h"

#include "analysis/MusicTables.h"
#include "support/AppFixture.h"
#include "support/Pictures.h"
#include "views/framework/MyScrollBar.h"
#include "views/pitch/AmplitudeWidget.h"
#include "views/pitch/AutoFollow.h"
#include "views/pitch/FreqWidgetGL.h"
#include "views/pitch/PitchLines.h"

#include <QComboBox>
#include <QTest>
#include <qwt_wheel.h>

namespace {

/// Logarithmic time zooms with several pixels to a chunk, and with several chunks to a pixel.
constexpr std::array bothWalks = {5.0, 3.0};

class FreqViewTest : public AppFixture
{
protected:
    FreqViewTest() { showAt(window, {700, 600}); }

    /// Solid red and blue contours around 2 s, with 69 in the middle of the canvas.
    void open(const std::vector<Samples>& channels)
    {
        openChannels(channels);
        gdata->channels().front()->colour = Qt::red;
        // With a single channel front() and back() are the same one, which would turn blue without
        // this check.
        if (channels.size() > 1)
            gdata->channels().back()->colour = Qt::blue;
        gdata->setPitchContourMode(1);
        view().setZoomFactorX(bothWalks[0]);
        // Half a view below 69 puts 69 in the middle: with 40 semitones in view the bottom would
        // be 49.
        view().setViewBottom(69 - view().viewHeight() / 2);
        moveTo(2);
    }

    // Reads the mapping afresh at each call, so a point kept from before a scroll or zoom is where
    // things were, not where they are. Several tests compare the two. Rounding to whole pixels
    // accounts for some of their tolerance.
    [[nodiscard]] QPoint pointAt(double time, double pitch) const
    {
        return QPointF(canvas.mapping().xOfTime(time), canvas.mapping().yOfPitch(pitch)).toPoint();
    }
    [[nodiscard]] int timeLineX() const { return pointAt(view().currentTime(), 0).x(); }
    // One pixel wide and as high as the canvas. Tests widen it or cut off its top with adjusted().
    [[nodiscard]] QRect columnAt(double time) const { return {pointAt(time, 0).x(), 0, 1, canvas.height()}; }

    // Finds a threshold line as the first row from the top that has the colour on more than 90 %
    // of its width, which a contour's column of pixels doesn't reach. Gives -1 if there is no such
    // row.
    [[nodiscard]] int thresholdRow(const QColor& colour)
    {
        const QImage picture = grabPicture(strip);
        for (int y = 0; y < picture.height(); ++y) {
            if (countPixels(picture, colour, {0, y, picture.width(), 1}) > picture.width() * 0.9)
                return y;
        }
        return -1;
    }

    // Tells the wheels apart by their upper limit: 5 is the pitch zoom, 9 the time zoom and 1 the
    // strip's range. A wheel with exactly this maximum must exist, as the search result is
    // dereferenced unchecked.
    [[nodiscard]] QwtWheel& wheelUpTo(double maximum) const
    {
        const auto wheels = window.findChildren<QwtWheel*>();
        return **std::ranges::find(wheels, maximum, &QwtWheel::maximum);
    }

    // Must stay ahead of the two references, which are initialised by searching this window.
    FreqView window{ViewFreq};
    FreqWidgetGL& canvas = *window.findChild<FreqWidgetGL*>();
    AmplitudeWidget& strip = *window.findChild<AmplitudeWidget*>();
};

// The sound stays the same while the reference moves, so the contour has to shift against the
// lines and not the other way round.
TEST_F(FreqViewTest, TheContourLiesOnItsLineAndMovesWithTheReferenceA)
{
    open({tone(69, 4)});
    gdata->setMusicKey(0);
    view().setBackgroundShading(false);
    for (const double zoom : bothWalks) {
        view().setZoomFactorX(zoom);
        gdata->setFreqA(440);
        const QImage picture = grabPicture(canvas);
        // Only the key's root has a dark line, and before the sound nothing covers it.
        const QRect line = boundsOfPixels(picture, gdata->backgroundColor().darker(200),
                                          {40, 0, 1, canvas.height() * 3 / 4});
        // An assertion, because the comparisons below mean nothing unless exactly one row was
        // found.
        ASSERT_EQ(line.height(), 1);
        EXPECT_NEAR(line.y(), pointAt(0, 69).y(), 1);
        const QRect contour = boundsOfPixels(picture, Qt::red, columnAt(1), 60);
        EXPECT_NEAR(contour.center().y(), line.y(), 1) << zoom;

        // One semitone up, to about 466.16 Hz. The 440 Hz tone now lies a semitone below the
        // reference and reads 68.
        gdata->setFreqA(440 * std::exp2(1.0 / 12));
        EXPECT_NEAR(boundsOfPixels(grabPicture(canvas), Qt::red, columnAt(1), 60).center().y(),
                    pointAt(0, 68).y(), 2);
    }

    gdata->activeChannel()->isVisible = false;
    EXPECT_EQ(countPixels(grabPicture(canvas), Qt::red), 0);
    // The low end of the column starts one row below the red threshold line, which would otherwise
    // be counted as contour.
    EXPECT_EQ(
        countPixels(grabPicture(strip), Qt::red, columnAt(1).adjusted(0, thresholdRow(Qt::red) + 1, 0, 0)),
        0);
}

// Describes the lines as text, with "!" after the key's root and "?" after the notes drawn as the
// third kind. The marks are picked by the numeric value of the kind, so they depend on the order
// of that enumeration.
TEST_F(FreqViewTest, KeyScaleAndTuningChooseTheLines)
{
    constexpr int keyOfC = 3;
    constexpr int keyOfD = 5;
    constexpr int justIntonation = 1;
    const auto describe = [](double bottom, double zoomY, int key, int scale, int tuning) {
        QStringList notes;
        // The mapping is 100 pixels high, so a zoom of 0.06 spans 6 semitones. From 60 that
        // reaches 66, whose line falls on y = 0 and is left out below, while 60 itself at y = 100
        // is kept.
        for (const PitchLine& line : pitchLines({0, 1, bottom, zoomY, 100, 100}, key, scale, tuning)) {
            const char* mark = std::array{"!", "", "?"}[static_cast<int>(line.kind)];
            if (line.y > 0 && line.y <= 100)
                notes.append(QString::number(line.pitch, 'g', 4) + mark);
        }
        return notes.join(' ').toStdString();
    };
    EXPECT_EQ(describe(60, 0.06, keyOfC, allNotesScale, evenTemperedTuning), "60! 61? 62 63? 64 65");
    EXPECT_EQ(describe(60, 0.1, keyOfD, majorScale, evenTemperedTuning), "61 62! 64 66 67 69");
    EXPECT_EQ(describe(60, 0.06, keyOfC, allNotesScale, justIntonation),
              "60! 62.04 63.16? 63.86 64.98 65.69?");
    // With 30 semitones in 100 pixels only the roots are left, here each D from -10 to 14.
    EXPECT_EQ(describe(-12, 0.3, keyOfD, allNotesScale, evenTemperedTuning), "-10! 2! 14!");

    const QImage before = grabPicture(canvas);
    gdata->setTemperedType(justIntonation);
    EXPECT_NE(grabPicture(canvas), before);
}

// The two shading colours are set to pure magenta and cyan, so that the areas above and under the
// contour can be told apart by exact colour. The file lasts 3.5 s, and its leading silence is
// shaded too.
TEST_F(FreqViewTest, ShadingCoversTheSoundAndFillsUnderTheContour)
{
    changeSetting(setting::shading1Color, "#ff00ff");
    changeSetting(setting::shading2Color, "#00ffff");
    open({join({silence(0.5), tone(69, 3)})});
    for (const double zoom : bothWalks) {
        view().setZoomFactorX(zoom);
        changeSetting(setting::showMeanVarianceBars, false);
        const QImage picture = grabPicture(canvas);
        const QRect above = boundsOfPixels(picture, Qt::magenta);
        EXPECT_NEAR(above.left(), pointAt(0, 0).x(), 2);
        EXPECT_NEAR(above.right(), pointAt(3.5, 0).x(), 8);
        // Four columns wide, from 1.3 s on, which is well inside the tone that starts at 0.5 s.
        const QRect under = boundsOfPixels(picture, Qt::cyan, columnAt(1.3).adjusted(0, 0, 3, 0));
        EXPECT_NEAR(under.top(), pointAt(0, 69).y(), 3);
        EXPECT_GE(under.bottom(), canvas.height() - 2);
        EXPECT_GT(countPixels(grabPicture(strip), Qt::cyan), 1000);
        EXPECT_EQ(countPixels(picture, Qt::green), 0);

        changeSetting(setting::showMeanVarianceBars, true);
        const QRect bars = boundsOfPixels(grabPicture(canvas), Qt::green, columnAt(1.3).adjusted(0, 0, 3, 0));
        EXPECT_NEAR(bars.center().y(), pointAt(0, 69).y(), 3);
    }
}

// The tone at 50 is far from the 69 that open() centres, so any following shows clearly. Switching
// the option on must not move the view by itself; playback must.
TEST_F(FreqViewTest, AutoFollowCentresThePitchOnlyWhileSoundRuns)
{
    open({tone(50, 30)});
    for (const double zoom : bothWalks) {
        view().setZoomFactorX(zoom);
        EXPECT_NEAR(pitchToFollow(*gdata->activeChannel(), canvas.mapping(), 2).value_or(0), 50, 0.1);
    }
    // Repaints before it reads the view, so that a scroll made in the course of painting is
    // counted.
    const auto middle = [&] {
        canvas.repaint();
        return view().viewBottom() + view().viewHeight() / 2;
    };
    view().setAutoFollow(true);
    EXPECT_NEAR(middle(), 69, 0.1);
    gdata->play();
    EXPECT_TRUE(waitUntil([&] { return std::abs(middle() - 50) < 0.1; }));
    gdata->stop();
}

// Grabs the line at its last pixel of reach, 4 to the right, and then misses it by one at 5. The
// drag keeps the grab distance: from x + 4 to x + 54 moves the line by 50. It shifts the line's
// place in the view, not the current time.
TEST_F(FreqViewTest, TheTimeLineIsCaughtWithinFourPixels)
{
    open({tone(69, 4)});
    const double time = view().currentTime();
    for (TimeCanvas* target : std::initializer_list<TimeCanvas*>{&canvas, &strip}) {
        // Taken anew in each round, since canvas and strip share the line and the first round has
        // already moved it by 50.
        const int x = timeLineX();
        moveMouse(*target, {x + 4, 5});
        EXPECT_EQ(target->cursor().shape(), Qt::SplitHCursor);
        dragMouse(*target, {x + 4, 5}, {x + 54, 30}, Qt::ControlModifier);
        EXPECT_EQ(timeLineX(), x + 50);
        EXPECT_EQ(view().currentTime(), time);
        EXPECT_EQ(boundsOfPixels(grabPicture(*target), Qt::black, {100, 90, 500, 1}).x(), x + 50);

        pressMouse(*target, {x + 55, 90});
        EXPECT_EQ(target->dragMode(), DragBackground);
        releaseMouse(*target, {x + 55, 90});
    }
}

// The point at 1 s and pitch 72 has to stay under the pointer during a plain drag, whereas a drag
// with Alt leaves the view alone.
TEST_F(FreqViewTest, DraggingTheBackgroundCarriesTheSoundAlong)
{
    open({tone(69, 4)});
    const SoundFile& sound = *gdata->activeSoundFile();
    const QPoint from = pointAt(1, 72);
    const QPoint to = from + QPoint(80, 30);
    dragMouse(canvas, from, to, Qt::AltModifier);
    EXPECT_EQ(pointAt(1, 72), from);

    dragMouse(canvas, from, to);
    EXPECT_LE((pointAt(1, 72) - to).manhattanLength(), 2);
    EXPECT_EQ(sound.currentChunk(), sound.chunkAtTime(view().currentTime()));

    // Moves 80 pixels left, which undoes the 80 to the right on the canvas and returns to 2 s. The
    // 10 pixels up scroll the strip by the same share of its range.
    dragMouse(strip, {100, 90}, {20, 80});
    EXPECT_NEAR(view().currentTime(), 2, sound.chunkDuration());
    EXPECT_NEAR(strip.offset(), 10 * strip.range() / strip.height(), 1e-9);
}

// The channels differ in the first two seconds, 69 against 66, and coincide at 69 afterwards,
// where the second lies on top.
TEST_F(FreqViewTest, AClickOnAContourActivatesTheTopmostVisibleChannel)
{
    open({tone(69, 4), join({tone(66, 2), tone(69, 2)})});
    Channel* first = gdata->channels()[0];
    Channel* second = gdata->channels()[1];
    // A drag of no distance is a press and a release on the same spot.
    const auto click = [&](QPoint point) {
        dragMouse(canvas, point, point);
        return gdata->activeChannel();
    };
    // Eight pixels off is a miss and leaves the first channel active; five pixels off, in the next
    // line, still hits.
    EXPECT_EQ(click(pointAt(1, 66) + QPoint(0, 8)), first);
    EXPECT_EQ(click(pointAt(1, 66) + QPoint(0, 5)), second);
    EXPECT_EQ(click(pointAt(1, 69)), first);
    EXPECT_EQ(click(pointAt(3, 69)), second);
    second->isVisible = false;
    EXPECT_EQ(click(pointAt(3, 69)), first);

    moveMouse(canvas, pointAt(1, 69));
    EXPECT_EQ(canvas.cursor().shape(), Qt::PointingHandCursor);
    moveMouse(canvas, pointAt(1, 66));
    EXPECT_EQ(canvas.cursor().shape(), Qt::ArrowCursor);
}

// One notch is 120 units. A plain turn scrolls by 0.1125 of the view's height, and with Shift or
// the zoom setting it zooms instead, keeping the point under the pointer in place.
TEST_F(FreqViewTest, TheWheelScrollsOrZoomsRoundThePointer)
{
    open({tone(69, 4)});
    const double bottom = view().viewBottom();
    turnWheel(canvas, {10, 10}, 120);
    EXPECT_NEAR(view().viewBottom(), bottom + 0.1125 * view().viewHeight(), 1e-9);

    const QPoint pointer = pointAt(1, 72);
    const double zoomY = view().logZoomY();
    turnWheel(canvas, pointer, 240, Qt::ShiftModifier);
    changeSetting(setting::mouseWheelZooms, true);
    turnWheel(canvas, pointer, 60);
    // The turns of 240 and 60 make 2.5 notches at 0.15 each, so 5 becomes 5.375. Pitch gains the
    // same 0.375.
    EXPECT_NEAR(view().logZoomX(), 5.375, 1e-9);
    EXPECT_NEAR(view().logZoomY(), zoomY + 0.375, 1e-9);
    EXPECT_LE((pointAt(1, 72) - pointer).manhattanLength(), 5);

    view().setZoomFactorY(View::maxLogZoomY);
    // At the largest pitch zoom the canvas refuses the time zoom as well, so both axes keep their
    // proportion. The strip's turns of 119 units and with Control have no effect either.
    turnWheel(canvas, pointer, 120);
    turnWheel(strip, pointer, 119);
    turnWheel(strip, pointer, 120, Qt::ControlModifier);
    EXPECT_NEAR(view().logZoomX(), 5.375, 1e-9);
    // The strip zooms time alone, by 0.3 a notch: 5.375 - 0.3 = 5.075.
    turnWheel(strip, pointer, -120);
    EXPECT_NEAR(view().logZoomX(), 5.075, 1e-9);
    EXPECT_EQ(view().logZoomY(), View::maxLogZoomY);
}

TEST_F(FreqViewTest, TheZoomKeysHeedThePointer)
{
    open({tone(69, 4)});
    // Moves the real pointer and waits, because the widget learns that it is under the mouse only
    // through later events.
    const auto hover = [](QWidget& widget, QPoint point) {
        QCursor::setPos(widget.mapToGlobal(point));
        return waitUntil([&] { return widget.underMouse(); });
    };
    const QPoint pointer = pointAt(0.5, 74);
    ASSERT_TRUE(hover(canvas, pointer));
    window.zoomIn();
    EXPECT_NEAR(view().logZoomX(), 5.1, 1e-9);
    EXPECT_LE((pointAt(0.5, 74) - pointer).manhattanLength(), 3);

    const double zoomY = view().logZoomY();
    ASSERT_TRUE(hover(strip, {50, 10}));
    // Over the strip each step changes time only. From 5.1, one step in and two out end at 5.
    window.zoomIn();
    window.zoomOut();
    window.zoomOut();
    EXPECT_NEAR(view().logZoomX(), 5, 1e-9);
    EXPECT_EQ(view().logZoomY(), zoomY);
}

TEST_F(FreqViewTest, ModifierKeysShowTheZoomCursors)
{
    // Standard shapes such as the arrow have no pixmap, so a null image means that no zoom cursor
    // is set.
    const auto cursor = [&] { return canvas.cursor().pixmap().toImage(); };
    QTest::simulateEvent(&canvas, true, Qt::Key_Control, Qt::ControlModifier, {}, false);
    const QImage timeIn = cursor();
    ASSERT_FALSE(timeIn.isNull());
    EXPECT_EQ(countPixels(timeIn, Qt::red), 0);

    // The press of Shift carries only Control as its modifier, so the cursor has to follow from
    // the key itself.
    QTest::simulateEvent(&canvas, true, Qt::Key_Shift, Qt::ControlModifier, {}, false);
    EXPECT_GT(countPixels(cursor(), Qt::red), 0);
    QTest::simulateEvent(&canvas, false, Qt::Key_Shift, Qt::ControlModifier, {}, false);
    EXPECT_EQ(cursor(), timeIn);
    QTest::simulateEvent(&canvas, true, Qt::Key_Alt, Qt::AltModifier, {}, false);
    EXPECT_NE(cursor(), timeIn);
    QTest::simulateEvent(&canvas, false, Qt::Key_Alt, {}, {}, false);
    EXPECT_EQ(canvas.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(FreqViewTest, TheStripDrawsTheChosenMeasure)
{
    open({tone(69, 4)});
    gdata->activeChannel()->colour = Qt::blue;
    const ChunkAnalysis record = *gdata->activeChunkData();
    strip.setRange(0.5);
    for (const double zoom : bothWalks) {
        view().setZoomFactorX(zoom);
        for (const AmplitudeMode mode : {AmpRms, AmpMax}) {
            gdata->setAmplitudeMode(mode);
            // The strip shows the top 0.5 of the unit scale. A level of 0.9 on it lies 0.1 / 0.5,
            // a fifth of the height, below the top edge.
            EXPECT_NEAR(boundsOfPixels(grabPicture(strip), Qt::blue, columnAt(1), 60).center().y(),
                        (1 - dbToUnit(record.levels[mode])) / 0.5 * strip.height() - 1, 1.5);
        }
    }
}

// Compares the first frame after each change of text with the next one, in which nothing has
// changed. A state left behind by drawing the new text would make them differ.
TEST_F(FreqViewTest, NewTextDoesNotUpsetTheNextFrame)
{
    open({tone(69, 4)});
    for (int mode = 0; mode < amplitudeModeCount; ++mode) {
        gdata->setAmplitudeMode(mode);
        const QImage first = grabPicture(strip);
        EXPECT_EQ(grabPicture(strip), first) << mode;
    }
}

TEST_F(FreqViewTest, EveryThresholdTextKeepsTheSignOfItsNumbers)
{
    for (const auto& [mode, text] :
         {std::pair(AmpRms, "RMS Amp Threshold = -85.00, -0.00"),
          {AmpMax, "Max Amp Threshold = -30.00, -20.00"},
          {AmpCorrelation, "Amp Corr Threshold = 0.40, 1.00"},
          {AmpFrequencyChangeness, "Freq Changeness Threshold = 0.50, 0.02"},
          {AmpDeltaFrequencyCentroid, "Delta Freq Centroid Threshold = 0.00, 0.10"},
          {AmpNoteScore, "Note Score Threshold = 0.03, 0.20"},
          {AmpNoteChangeScore, "Note Change Score Threshold = 0.12, 0.30"}}) {
        gdata->setAmplitudeMode(mode);
        EXPECT_EQ(AmplitudeWidget::thresholdText().toStdString(), text);
    }
    // Two decimals round -0.004 to zero, and the minus sign has to survive that.
    gdata->setModeThreshold(AmpRms, LowThreshold, -0.004);
    gdata->setAmplitudeMode(AmpRms);
    EXPECT_EQ(AmplitudeWidget::thresholdText().toStdString(), "RMS Amp Threshold = -0.00, -0.00");
}

TEST_F(FreqViewTest, DraggingAThresholdRescoresTheContour)
{
    open({tone(69, 4)});
    // Keeps the contour out of the search for the red threshold line.
    gdata->activeChannel()->colour = Qt::blue;
    gdata->setAmplitudeMode(AmpMax);
    for (const auto& [index, colour] : {std::pair{LowThreshold, Qt::black}, {HighThreshold, Qt::red}}) {
        const int row = thresholdRow(colour);
        const double before = gdata->modeThreshold(AmpMax, index);
        // Caught two pixels off, the line jumps to the pointer: it ends at row + 30, not row + 28.
        // With a range of 0.8 those 30 rows are 30 * 0.8 / height of the decibel scale.
        dragMouse(strip, {20, row + 2}, {20, row + 30});
        EXPECT_EQ(thresholdRow(colour), row + 30);
        EXPECT_NEAR(gdata->modeThreshold(AmpMax, index), before + 30 * 0.8 / strip.height() * floorDb, 1);
    }

    // Past the edge the band scrolls along, as far as the scale goes.
    dragMouse(strip, {20, thresholdRow(Qt::black)}, {20, 5000});
    EXPECT_EQ(AmplitudeWidget::thresholdText().left(27), "Max Amp Threshold = -150.00");
    EXPECT_EQ(thresholdRow(Qt::black), strip.height() - 1);

    view().setZoomFactorX(bothWalks[1]);
    gdata->setAmplitudeMode(AmpNoteScore);
    const int scored = countPixels(grabPicture(canvas), Qt::blue, {}, 60);
    // Raising the low threshold to the top must take away more than half of the contour's pixels,
    // and the strip scrolls back to offset 0.
    dragMouse(strip, {20, thresholdRow(Qt::black)}, {20, -5000});
    EXPECT_LT(countPixels(grabPicture(canvas), Qt::blue, {}, 60), scored / 2);
    EXPECT_EQ(strip.offset(), 0);
}

TEST_F(FreqViewTest, TheControlsStayInStepWithTheView)
{
    open({tone(69, 4)});
    MyScrollBar& pitchBar = *canvas.parentWidget()->parentWidget()->findChild<MyScrollBar*>();
    MyScrollBar& amplitudeBar = *strip.parentWidget()->parentWidget()->findChild<MyScrollBar*>();
    const auto expectInStep = [&] {
        EXPECT_EQ(view().heightPixels(), canvas.height());
        EXPECT_NEAR(pitchBar.pageStep(), canvas.height() * view().zoomY(), 1e-9);
        EXPECT_NEAR(pitchBar.maxValue(), maxPitch - view().viewHeight(), 1e-9);
        // The bar runs downwards in steps of a twentieth of a semitone: it is 0 when the view's
        // top is at maxPitch.
        EXPECT_NEAR(pitchBar.findChild<QScrollBar*>()->value(), 20 * (maxPitch - view().viewTop()), 0.5);
    };
    wheelUpTo(5).setValue(2);
    EXPECT_EQ(view().logZoomY(), 2);
    expectInStep();

    const double bottom = view().viewBottom();
    showAt(window, {500, 400});
    expectInStep();
    EXPECT_EQ(view().viewBottom(), bottom);
    EXPECT_NEAR(timeLineX(), canvas.width() / 2.0, 1);

    pitchBar.findChild<QScrollBar*>()->triggerAction(QScrollBar::SliderToMaximum);
    EXPECT_NEAR(view().viewBottom(), 0, 0.05);

    view().setZoomFactorX(10);
    // The wheel stops at its own limit of 9, and that must not be written back to the view, which
    // keeps 10.
    EXPECT_EQ(wheelUpTo(9).value(), 9);
    EXPECT_EQ(view().logZoomX(), 10);

    wheelUpTo(1).setValue(0.5);
    amplitudeBar.findChild<QScrollBar*>()->triggerAction(QScrollBar::SliderToMaximum);
    EXPECT_EQ(strip.offset(), 0.5);
    strip.setRange(0.9);
    // Range and offset together can't exceed 1, so widening the range to 0.9 pushes the offset
    // from 0.5 to 0.1.
    EXPECT_NEAR(amplitudeBar.value(), 0.1, 1e-9);
    EXPECT_EQ(wheelUpTo(1).value(), 0.9);
}

TEST_F(FreqViewTest, AReopenedWindowStartsOnTheCurrentModesAndZoom)
{
    QTest::keyClick(window.findChild<QComboBox*>("amplitudeTypeModeBox"), Qt::Key_End);
    QTest::keyClick(window.findChild<QComboBox*>("pitchContourModeComboBox"), Qt::Key_End);
    view().setZoomFactorX(6);

    // Built while the first window is still open, and never shown: the choices must come from
    // shared state as the window is constructed.
    const FreqView again(ViewFreq);
    EXPECT_EQ(again.findChild<QComboBox*>("amplitudeTypeModeBox")->currentText(), "Note Change Score");
    EXPECT_EQ(again.findChild<QComboBox*>("pitchContourModeComboBox")->currentText(), "Note grouping");
    EXPECT_EQ(std::ranges::count(again.findChildren<QwtWheel*>(), 6, &QwtWheel::value), 1);
}

// Only asks that a picture comes out. The zooms and places are far outside any usable limit and
// the strip's range is zero, which would expose a division by zero or an overflow in the mapping.
TEST_F(FreqViewTest, EveryZoomPositionAndSizeCanBePainted)
{
    open({vibratoTone(69, 0.3, 5, 4)});
    changeSetting(setting::showMeanVarianceBars, true);
    strip.setRange(0);
    for (const QSize size : {QSize(1, 1), QSize(300, 250)}) {
        showAt(window, size);
        for (const double zoom : {-1e9, 1e9}) {
            view().setZoomFactorX(zoom);
            view().setZoomFactorY(zoom);
            for (const double place : {-1e300, 2.0, 1e300}) {
                view().setCurrentTime(place);
                view().setViewBottom(place);
                EXPECT_FALSE(grabPicture(window).isNull());
            }
        }
    }
}

} // namespace
