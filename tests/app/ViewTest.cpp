/*
 * Moves, zooms and resizes the fixture's view and checks which stretch of time and pitch it then
 * shows. The horizontal range follows from the current time, the offset of that time from the left
 * edge, and the zoom; the vertical one from the bottom pitch and its own zoom. With a sound open,
 * times also snap to whole chunks, so some checks allow for rounding. Signals are watched by
 * spies, created after the set-up so that they count just the step under test.
 */
#include "support/AppFixture.h"

#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace {

using ViewTest = AppFixture;

constexpr double chunkSeconds = 1024.0 / 44100;

TEST_F(ViewTest, StartsWithTenSecondsRoundTimeZero)
{
    EXPECT_EQ(view().currentTime(), 0);
    EXPECT_NEAR(view().viewLeft(), -5, 1e-9);
    EXPECT_NEAR(view().viewRight(), 5, 1e-9);
    EXPECT_EQ(view().viewBottom(), 62);
    EXPECT_NEAR(view().viewHeight(), 14.27, 0.01);
}

// Without a sound the time is taken as given. With one, 1.234 s is 53.14 chunks of about 23.2 ms,
// so it becomes 53 chunks, about 1.2307 s.
TEST_F(ViewTest, TimeSnapsToTheActiveSoundsChunks)
{
    view().setCurrentTime(1.234);
    EXPECT_EQ(view().currentTime(), 1.234);

    openSound(tone(69, 2));
    const QSignalSpy range(&view(), &View::timeViewRangeChanged);
    view().setCurrentTime(1.234);
    EXPECT_DOUBLE_EQ(view().currentTime(), 53 * chunkSeconds);
    ASSERT_EQ(range.count(), 1);
    EXPECT_NEAR(range[0][0].toDouble(), 53 * chunkSeconds - 5, 1e-9);
}

TEST_F(ViewTest, HorizontalZoomKeepsItsAnchor)
{
    openSound(tone(69, 8));
    moveTo(4);
    view().setViewOffset(view().viewWidth() / 4);
    // Without a pixel argument the anchor is the current time, which keeps its place a quarter of
    // the way across.
    view().setZoomFactorX(4.5);
    EXPECT_NEAR(view().viewOffset() / view().viewWidth(), 0.25, 1e-9);

    const auto timeAtColumn = [] { return view().viewLeft() + 300 * view().zoomX(); };
    const double before = timeAtColumn();
    view().setZoomFactorX(5.5, 300);
    // Holding column 300 still means moving the current time, which snaps to a chunk and so can be
    // off by up to half of one.
    EXPECT_NEAR(timeAtColumn(), before, chunkSeconds / 2);
    EXPECT_EQ(gdata->activeSoundFile()->currentChunk(), std::lround(view().currentTime() / chunkSeconds));
}

TEST_F(ViewTest, ZoomIsAnnouncedAlsoWhenTheCurrentTimeIsAtTheLeftEdge)
{
    // The negative offset is clamped to 0, which puts the left edge at the current time. The zoom
    // then moves neither of them, and the signal must come from the change of the right edge
    // alone.
    view().setViewOffset(-1);
    ASSERT_EQ(view().viewOffset(), 0);
    const QSignalSpy range(&view(), &View::timeViewRangeChanged);
    // The factor is the natural logarithm of the pixels per second. At 400 a second the canvas,
    // which showed ten seconds at 0.025 s a pixel, spans one.
    view().setZoomFactorX(std::log(400));
    ASSERT_EQ(range.count(), 1);
    EXPECT_NEAR(range[0][1].toDouble(), 1, 1e-9);
}

TEST_F(ViewTest, VerticalZoomIsClampedAndKeepsItsAnchor)
{
    const QSignalSpy scroll(&view(), &View::viewBottomChanged);
    const double centre = view().viewBottom() + view().viewHeight() / 2;
    view().setZoomFactorY(10);
    EXPECT_EQ(view().logZoomY(), 6);
    EXPECT_NEAR(view().viewBottom() + view().viewHeight() / 2, centre, 1e-9);

    const double pitch = view().viewBottom() + 50 * view().zoomY();
    // Vertical pixels count upwards from the bottom. The factor 0.1 is raised to the limit 0.6,
    // and the anchor must hold for the clamped zoom, not the requested one.
    view().setZoomFactorY(0.1, 50);
    EXPECT_EQ(view().logZoomY(), 0.6);
    EXPECT_NEAR(view().viewBottom() + 50 * view().zoomY(), pitch, 1e-9);
    EXPECT_NEAR(scroll.last()[0].toDouble(), 128 - view().viewTop(), 1e-9);

    // Takes the same measure as the signal, the distance from 128 down to the top edge: 128 - 20 =
    // 108.
    view().changeViewY(20);
    EXPECT_NEAR(view().viewTop(), 108, 1e-9);
}

TEST_F(ViewTest, ResizingZoomsInOnlyWhenTheCanvasWouldShowTooMuch)
{
    view().setWidthPixels(200);
    EXPECT_NEAR(view().zoomX(), 0.025, 1e-12);
    // At 0.025 s a pixel, 1000 pixels would show 25 seconds; the limit of ten gives 0.01. The 200
    // pixels before showed five and needed no change.
    view().setWidthPixels(1000);
    EXPECT_NEAR(view().zoomX(), 0.01, 1e-12);

    gdata->updateViewLeftRightTimes();
    // An empty time range sets no limit, so 1200 pixels may show twelve seconds at the same zoom.
    ASSERT_EQ(gdata->rightTime(), gdata->leftTime());
    view().setWidthPixels(1200);
    EXPECT_NEAR(view().zoomX(), 0.01, 1e-12);

    view().setZoomFactorY(1);
    view().setHeightPixels(1000);
    EXPECT_NEAR(view().viewHeight(), 128, 1e-9);
}

TEST_F(ViewTest, NoArgumentLeavesAnUnusableValue)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const std::vector<std::function<void(double)>> setters = {
        [](double x) { view().setCurrentTime(x); },     [](double x) { view().setCurrentTimeRaw(x); },
        [](double x) { view().setViewOffset(x); },      [](double x) { view().setViewBottom(x); },
        [](double x) { view().changeViewY(x); },        [](double x) { view().setZoomFactorX(x); },
        [](double x) { view().setZoomFactorX(x, 30); }, [](double x) { view().setZoomFactorY(x, 30); }};

    // The same view goes through all the rounds, so each setter also meets what the earlier ones
    // left behind.
    for (const int pixels : {0, -5, 1 << 24}) {
        view().setWidthPixels(pixels);
        view().setHeightPixels(pixels);
        // As exponents, 800 overflows a double and -800 underflows to zero.
        for (const double x : {infinity, std::nan(""), -infinity, 1e300, 800.0, -800.0}) {
            for (const auto& set : setters) {
                set(x);
                // NaN fails this too, as it compares false with everything.
                for (const double value : {view().viewLeft(), view().viewRight(), view().viewTop()})
                    ASSERT_LT(std::abs(value), 1e10) << x;
                ASSERT_GT(view().viewRight(), view().viewLeft()) << x;
                ASSERT_GT(view().viewTop(), view().viewBottom()) << x;
            }
        }
    }
}

TEST_F(ViewTest, ABurstOfChangesGivesOneUpdateWithTheLatestTime)
{
    const QSignalSpy fast(&view(), &View::onFastUpdate);
    const QSignalSpy slow(&view(), &View::onSlowUpdate);
    for (const double time : {1, 2, 3})
        view().setCurrentTime(time);
    // The setter sends nothing itself; the updates come later, from the clocks.
    EXPECT_EQ(fast.count() + slow.count(), 0);

    ASSERT_TRUE(waitUntil([&] { return !fast.empty() && !slow.empty(); }));
    EXPECT_EQ(fast[0][0], 3.0);
    EXPECT_EQ(slow[0][0], 3.0);

    // The fast clock goes on ticking meanwhile, with nothing to say.
    view().setCurrentTime(4);
    // Hands out time 4 at once, so a fast tick that repeated it before the slow update would make
    // the count 3.
    view().doFastUpdate();
    ASSERT_TRUE(waitUntil([&] { return slow.count() == 2; }));
    EXPECT_EQ(fast.count(), 2);
}

TEST_F(ViewTest, AutoFollowCentresThePitchAndBothTogglesPersist)
{
    openSound(tone(50, 2));
    moveTo(1);
    view().doAutoFollowing();
    EXPECT_EQ(view().viewBottom(), 62);

    view().setAutoFollow(true);
    view().setBackgroundShading(false);
    view().doAutoFollowing();
    // The bottom drops from 62 to about 42.9, half the view's height of 14.27 below pitch 50.
    EXPECT_NEAR(view().viewBottom() + view().viewHeight() / 2, 50, 0.1);

    restart();
    EXPECT_TRUE(view().autoFollow());
    EXPECT_FALSE(view().backgroundShading());
}

} // namespace
