/*
 * Checks the compass that shows the pitch class of the current sound as a needle, with C at the
 * top and 30 degrees to a semitone. The tests move the time or call updateCompass() directly, then
 * read the dial's value, its validity or its picture.
 */
#include "support/AppFixture.h"
#include "support/Pictures.h"
#include "views/pitch/PitchCompassView.h"

#include <qwt_compass.h>
#include <qwt_round_scale_draw.h>

#include <cmath>

namespace {

class PitchCompass : public AppFixture
{
protected:
    PitchCompassView window{ViewPitchCompass};
    PitchCompassDrawWidget& widget = *window.findChild<PitchCompassDrawWidget*>("compass");
    QwtCompass& dial = *window.findChild<QwtCompass*>();
};

TEST_F(PitchCompass, TheNeedlePointsAtThePitchClass)
{
    openSound(join({tone(69, 1), tone(60.5, 1), tone(71.9, 1)}));
    showAt(window, {200, 200});
    EXPECT_FALSE(dial.isValid());

    // The angle is 30 times the pitch within its octave: 71.9 gives 11.9 * 30 = 357 and 60.5 gives
    // 15. Time 0.5 comes last, so the needle rests on A for the picture below.
    for (const auto& [time, degrees] : {std::pair(2.5, 357), {1.5, 15}, {0.5, 270}}) {
        moveTo(time);
        EXPECT_TRUE(dial.isValid());
        EXPECT_NEAR(dial.value(), degrees, 0.5);
    }

    // A is due west.
    EXPECT_EQ(dial.scaleDraw()->label(270).text(), "A");
    const QRect needle = boundsOfPixels(grabPicture(dial), Qt::red, {}, 60);
    EXPECT_LT(needle.center().x(), 90);
    EXPECT_NEAR(needle.center().y(), 100, 4);
}

TEST_F(PitchCompass, TheNinthUpdateWithoutAClearPitchHidesTheNeedle)
{
    Channel& channel = openSound(tone(69, 1));
    channel.chunkData(channel.parent->chunkAtTime(0.8))->levels[AmpCorrelation] = 0.9F;

    for (int round = 0; round < 2; ++round) {
        // Five of these updates lack a clear pitch before the second 0.5 and three after it, so a
        // clear one doesn't restart the count. The ninth follows the loop, and the second round
        // shows that hiding does restart it.
        for (const double time : {0.5, -1.0, 0.8, 0.8, 7.0, 0.8, 0.5, 0.8, 0.8, 0.8}) {
            widget.updateCompass(time);
            EXPECT_TRUE(dial.isValid());
        }
        widget.updateCompass(0.8);
        EXPECT_FALSE(dial.isValid());
    }
}

TEST_F(PitchCompass, TheNamesStandApartAtTheSmallestSize)
{
    showAt(window, window.minimumSizeHint());
    // Drawing the scale is what gives it the radius read below.
    dial.repaint();

    // The names lie outside the scale's circle, so this spacing is the least they have.
    const QwtRoundScaleDraw& scale = *dial.scaleDraw();
    int widest = 0;
    for (int degrees = 0; degrees < 360; degrees += 30)
        widest =
            std::max(widest, static_cast<int>(std::ceil(scale.label(degrees).textSize(dial.font()).width())));
    EXPECT_GT(2 * M_PI * scale.radius() / 12, widest + 2);
}

} // namespace
