#include "views/harmonic/HTrackView.h"

#include "support/AppFixture.h"
#include "support/Pictures.h"
#include "views/harmonic/HTrackWidget.h"

#include <QFrame>
#include <QPushButton>
#include <QSlider>
#include <qwt_wheel.h>

namespace {

/// The colours of a steady track, which only the ambient light reaches.
constexpr QColor blueWall(51, 51, 92);
constexpr QColor greenWall(51, 92, 51);

class HarmonicTrackView : public AppFixture
{
protected:
    HarmonicTrackView() { showAt(window, {700, 500}); }

    /// The smallest rectangle round the yellow of a pressed key, white or black.
    [[nodiscard]] QRect pressedKey() const
    {
        const QImage picture = grabPicture(canvas);
        QRect bounds;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor colour = picture.pixelColor(x, y);
                if (colour.red() == colour.green() && colour.red() > colour.blue() + 60)
                    bounds |= QRect(x, y, 1, 1);
            }
        }
        return bounds;
    }

    /// Seen from the starting distance without a turn, the column of a point level with the middle of the
    /// scene, given its distance from the keyboard's left edge.
    [[nodiscard]] double columnOf(double x) const { return canvas.width() * (0.5 + (x - 1175 / 2.0) / 1500); }

    [[nodiscard]] std::vector<double> wheelValues() const
    {
        std::vector<double> values;
        for (const QwtWheel* wheel : window.findChildren<QwtWheel*>())
            values.push_back(wheel->value());
        std::ranges::sort(values);
        return values;
    }

    HTrackView window{ViewHTrack};
    HTrackWidget& canvas = *window.findChild<HTrackWidget*>();
    QSlider& slider = *window.findChild<QSlider*>();
};

TEST_F(HarmonicTrackView, FillsItsFrameWithADepthBuffer)
{
    EXPECT_GT(canvas.format().depthBufferSize(), 0);
    const auto& frame = dynamic_cast<const QFrame&>(*canvas.parentWidget());
    for (const QSize size : {QSize(700, 500), QSize(230, 170)}) {
        showAt(window, size);
        EXPECT_EQ(canvas.geometry(), frame.contentsRect()) << size.width();
    }
}

TEST_F(HarmonicTrackView, PressesTheKeyOfTheCurrentNote)
{
    EXPECT_TRUE(pressedKey().isNull());

    openSound(join({tone(48.3, 0.8), silence(0.4), tone(77.8, 0.8), silence(1), tone(107, 1)}));
    canvas.setViewAngleHorizontal(0);
    canvas.setViewAngleVertical(-90);
    moveTo(0.5);
    EXPECT_NEAR(pressedKey().center().x(), columnOf(376 + 23.5 / 2), 2) << "C3";
    moveTo(1.5);
    EXPECT_NEAR(pressedKey().center().x(), columnOf(790.5 + 11 / 2.0), 2) << "F#5";
    for (const double time : {2.5, 3.5}) {
        moveTo(time);
        EXPECT_TRUE(pressedKey().isNull()) << time;
    }
}

TEST_F(HarmonicTrackView, StandsEachHarmonicAtItsPitchUntilTheThresholdHidesIt)
{
    changeSetting(setting::doingEqualLoudness, false);
    // Amplitudes count from the noise floor, which the silence puts low.
    openSound(join({silence(0.1), tone(72, 3, {.partials = {0.3, 0.3}})}));
    moveTo(2);
    canvas.setViewAngleHorizontal(0);
    canvas.setViewAngleVertical(0);
    slider.setValue(60);

    // The walls run away towards the middle, so their right ends are the near ones, at the left edge of a C.
    const QImage picture = grabPicture(canvas);
    EXPECT_NEAR(boundsOfPixels(picture, blueWall, {}, 4).right(), columnOf(705), 3);
    EXPECT_NEAR(boundsOfPixels(picture, greenWall, {}, 4).right(), columnOf(869.5), 3);

    slider.setValue(100);
    EXPECT_EQ(countPixels(grabPicture(canvas), blueWall) + countPixels(grabPicture(canvas), greenWall), 0);
}

TEST_F(HarmonicTrackView, FollowsTheMouseAndTheWheelsAndResets)
{
    using testing::DoubleNear;
    using testing::ElementsAre;

    openSound(tone(60, 1));
    moveTo(0.5);
    const QImage start = grabPicture(canvas);
    const QPoint key = pressedKey().center();

    dragMouse(canvas, {100, 100}, {130, 110});
    moveMouse(canvas, {200, 200});
    EXPECT_LE((pressedKey().center() - key - QPoint(30, 10)).manhattanLength(), 1);

    turnWheel(canvas, {100, 100}, 120);
    EXPECT_THAT(wheelValues(), ElementsAre(-35, 20, DoubleNear(1448.904, 1e-3)));

    for (QwtWheel* wheel : window.findChildren<QwtWheel*>())
        wheel->setValue(wheel->maximum());
    EXPECT_THAT((std::array{canvas.viewAngleVertical(), canvas.viewAngleHorizontal(), canvas.distanceAway()}),
                ElementsAre(0, 180, 5000));

    slider.setValue(50);
    window.findChild<QPushButton*>("homebutton")->click();
    EXPECT_THAT(wheelValues(), ElementsAre(-35, 20, 1500));
    EXPECT_EQ(slider.value(), 5);
    EXPECT_EQ(grabPicture(canvas), start);
}

} // namespace
