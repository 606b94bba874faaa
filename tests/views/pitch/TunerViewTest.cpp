/*
 * Checks a tuner that lights the lamp of the nearest note and shows the distance from it in cents
 * with a needle. Pitches come either straight through doUpdate() or from an opened sound at the
 * current time. The lit lamps are read as text and the needle from a grabbed picture, so the tests
 * see what a user would.
 */
#include "views/pitch/TunerView.h"

#include "support/AppFixture.h"
#include "support/Pictures.h"
#include "views/framework/LEDIndicator.h"
#include "views/pitch/VibratoTunerWidget.h"

#include <qwt_slider.h>

namespace {

class TunerViewTest : public AppFixture
{
protected:
    TunerViewTest() { showAt(tuner, {320, 320}); }

    // Joins the names of all lit lamps, so a comparison with one name also proves that no second
    // lamp is on.
    [[nodiscard]] std::string litLamps() const
    {
        std::string names;
        for (const LEDIndicator* lamp : tuner.findChildren<LEDIndicator*>()) {
            if (lamp->active())
                names += lamp->objectName().toStdString();
        }
        return names;
    }

    /// Read off the picture, from the direction in which the red pixels lie. The rim spans 120 cents.
    [[nodiscard]] std::optional<double> needleCents() const
    {
        const QImage picture = grabPicture(canvas);
        const std::vector<QPoint> pixels = findPixels(picture, Qt::red);
        if (pixels.empty())
            return std::nullopt;

        // The needle's pivot is taken to be at half the width and this far below the top. In a 320
        // by 320 picture that is 288, and the rim's edge lies asin(160 / 288), about 33.75
        // degrees, from the vertical, which stands for 60 cents.
        const double radius = 0.9 * std::max(picture.width(), picture.height());
        QPointF sum;
        for (const QPoint pixel : pixels)
            sum += QPointF(pixel.x() - picture.width() / 2.0, radius - pixel.y());
        return 60 * std::atan2(sum.x(), sum.y()) / std::asin(picture.width() / (2 * radius));
    }

    TunerView tuner{ViewTuner};
    VibratoTunerWidget& canvas = *tuner.findChild<VibratoTunerWidget*>();
};

TEST_F(TunerViewTest, LampsNameTheNearestNoteAndTheNeedleShowsTheCents)
{
    struct Case
    {
        double pitch;
        const char* lamps;
        double cents;
    };
    // Halves go to the even note: 60.5 stays with C at +50, while 61.5 goes up to D at -50. 71.9
    // rounds to 72 and wraps round to C.
    for (const auto& [pitch, lamps, cents] : {Case{69, "A", 0},
                                              {61.3, "C#", 30},
                                              {60.5, "C", 50},
                                              {61.5, "D", -50},
                                              {70.9, "B", -10},
                                              {71.9, "C", -10},
                                              {44.2, "G#", 20}}) {
        SCOPED_TRACE(pitch);
        canvas.doUpdate(pitch);
        EXPECT_EQ(litLamps(), lamps);
        EXPECT_NEAR(needleCents().value_or(NAN), cents, 0.5);
    }

    // A pitch this close to zero counts as none.
    canvas.doUpdate(0.3);
    EXPECT_EQ(litLamps(), "");
    EXPECT_EQ(needleCents(), std::nullopt);
}

TEST_F(TunerViewTest, FollowsTheSoundOnThePlainScaleUntilItIsClosed)
{
    // The tuner must ignore this reference, against which the 440 Hz tone would read about 8 cents
    // flat.
    gdata->setFreqA(442);
    openSound(join({tone(69, 0.5), tone(65.75, 0.5)}));
    moveTo(0.25);
    EXPECT_EQ(litLamps(), "A");
    EXPECT_NEAR(needleCents().value_or(NAN), 0, 1);

    moveTo(0.75);
    EXPECT_EQ(litLamps(), "F#");
    EXPECT_NEAR(needleCents().value_or(NAN), -25, 1);

    gdata->activeSoundFile()->seekChunk(1000);
    tuner.doUpdate();
    EXPECT_EQ(litLamps(), "F#") << "past the end, the last chunk shows";

    gdata->closeActiveFile();
    EXPECT_EQ(litLamps(), "");
    EXPECT_EQ(needleCents(), std::nullopt);
}

TEST_F(TunerViewTest, SmoothingSteadiesAVibratoAndShowsNothingInSilence)
{
    openSound(join({vibratoTone(64.1, 0.3, 5, 2), silence(2)}));
    // At 5 swings a second this is 8.25 swings in, at the upper end near 64.4. At 1.75 s it is the
    // lower end, yet smoothing has to give the middle, 64.1, both times.
    moveTo(1.65);
    EXPECT_GT(needleCents().value_or(NAN), 33);

    tuner.findChild<QwtSlider*>()->setValue(1);
    for (const double time : {1.65, 1.75}) {
        moveTo(time);
        EXPECT_NEAR(needleCents().value_or(NAN), 10, 1.5);
    }
    // Late enough in the silence that smoothing has no earlier pitch left to show.
    moveTo(3.9);
    EXPECT_EQ(litLamps(), "");
}

TEST_F(TunerViewTest, AResizeKeepsTheNeedleAndLabelsAsManyTicksAsFit)
{
    canvas.doUpdate(69.2);
    // One pixel below the width at which all eleven labels fit. Dropped labels stay in the list as
    // empty strings, so the ticks keep their positions.
    canvas.resize(349, 200);
    EXPECT_EQ(canvas.dial().labels().join('|'), "   -50|||-20||0||+20|||+50   ");
    canvas.resize(350, 400);
    EXPECT_EQ(canvas.dial().labels().join('|'), "-50|-40|-30|-20|-10|0|+10|+20|+30|+40|+50");
    EXPECT_NEAR(needleCents().value_or(NAN), 20, 0.5);
}

} // namespace
