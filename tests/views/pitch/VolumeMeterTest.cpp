/*
 * Plays tones of known loudness to the meter and reads from a picture which share of a pixel row
 * in each bar is lit. It goes from no sound through one and three channels to a time past the end
 * of the tones.
 */
#include "support/AppFixture.h"
#include "support/Pictures.h"
#include "views/pitch/VolumeMeterView.h"

namespace {

using VolumeMeterTest = AppFixture;

TEST_F(VolumeMeterTest, EachBarLightsUpToItsChannelsPeak)
{
    VolumeMeterView meter(ViewVolumeMeter);
    showAt(meter, {256, 30});
    const auto toneAt = [](double db) { return tone(81, 1, {.partials = {dbToAmplitude(db)}}); };
    // Each bar's segments, as a share of all.
    const auto lit = [&] {
        const QImage picture = grabPicture(meter);
        const auto share = [&](int row) {
            const auto count = [&](const QColor& colour) {
                return countPixels(picture, colour, {0, row, 256, 1}, 0);
            };
            const double on = count(Qt::blue) + count({255, 120, 60}) + count(Qt::red);
            return on / (on + count({198, 198, 198}));
        };
        return std::pair(share(2), share(27));
    };
    const auto near = [](double upper, double lower) {
        return testing::Pair(testing::DoubleNear(upper, 0.05), testing::DoubleNear(lower, 0.05));
    };
    EXPECT_THAT(lit(), near(0, 0));

    openSound(toneAt(-30));
    moveTo(0.5);
    EXPECT_THAT(lit(), near(0.5, 0.5));

    // The scale spans 60 dB, so -6 dB lights 54/60 = 0.9 and -45 dB lights 15/60 = 0.25. The bars
    // thus take the first two channels, although the third is the active one.
    openChannels({toneAt(-6), toneAt(-45), toneAt(-20)});
    gdata->setActiveChannel(gdata->channels().back());
    EXPECT_THAT(lit(), near(0.9, 0.25));

    gdata->setRightTime(5);
    moveTo(5);
    EXPECT_THAT(lit(), near(0, 0));
}

} // namespace
