/*
 * Drives the small framework widgets as a user or a view would and checks their signals, size
 * hints and painted pixels. Each test builds its own widget, and those about looks show it at a
 * fixed size first, since the expected columns and rows depend on that size.
 */
#include "support/AppFixture.h"
#include "support/Pictures.h"
#include "views/framework/LEDIndicator.h"
#include "views/framework/MyLabel.h"
#include "views/framework/MyScrollBar.h"
#include "views/framework/TimeAxis.h"
#include "views/framework/ViewWidget.h"

#include <QPointer>

namespace {

using WidgetsTest = AppFixture;

TEST_F(WidgetsTest, AViewTakesItsTitleAndGoesWhenClosed)
{
    QWidget workspace;
    // Allocated with new because closing deletes the window. The QPointer turns null at that
    // moment, which may come only once events are processed, hence the wait.
    const QPointer<ViewWidget> window = new ViewWidget(ViewPiano, &workspace);
    EXPECT_EQ(window->windowTitle(), "Piano Keyboard");
    EXPECT_TRUE(window->isWindow());
    window->close();
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }));
}

TEST_F(WidgetsTest, TheScrollBarReportsTheUserButNotItsSetters)
{
    MyScrollBar scrollBar(0, 127.5, 0.001, 10, 60.004, 100, Qt::Vertical);
    auto* bar = scrollBar.findChild<QScrollBar*>();
    std::vector<double> reported;
    // Both signals append to the same vector, so one user action is expected to add its value
    // twice.
    for (const auto signal : {&MyScrollBar::valueChanged, &MyScrollBar::sliderMoved})
        QObject::connect(&scrollBar, signal, [&](double value) { reported.push_back(value); });
    // The inner bar counts in hundredths: 127.5 * 100 = 12750.
    EXPECT_EQ(bar->maximum(), 12750);

    bar->triggerAction(QScrollBar::SliderSingleStepAdd);
    // A step of 0.001 is less than one unit of the bar and is raised to a whole one, so 60.004,
    // held as 6000, moves to 6001.
    EXPECT_THAT(reported, testing::ElementsAre(60.01, 60.01));

    scrollBar.setRange(0, 50);
    scrollBar.setValue(20.004);
    // The exact value is kept although the bar can only hold 2000. The page step then starts from
    // the bar: 2000 - 1000 gives 10.
    EXPECT_EQ(scrollBar.value(), 20.004);
    bar->triggerAction(QScrollBar::SliderPageStepSub);
    EXPECT_THAT(reported, testing::ElementsAre(60.01, 60.01, 10, 10));
}

TEST_F(WidgetsTest, TheRulerTicksLineUpWithAFramedCanvas)
{
    // Ten seconds on 400 pixels, from -5 s: a tick each second and a label on every other one.
    TimeAxis ruler(nullptr, 0, 5, true);
    showAt(ruler, {404, 20});
    const QImage picture = grabPicture(ruler);
    const auto ticksInRow = [&](int y) {
        std::vector<int> columns;
        for (const QPoint pixel : findPixels(picture, Qt::black, {0, y, 400, 1}))
            columns.push_back(pixel.x());
        return columns;
    };
    // The frame takes 2 pixels, so time t lies at column 2 + 40 * (t + 5). Row 15 is reached only
    // by the long ticks, at -4, -2, 0, 2 and 4 s; row 18 crosses the short ones too.
    EXPECT_THAT(ticksInRow(15), testing::ElementsAre(42, 122, 202, 282, 362));
    EXPECT_THAT(ticksInRow(18), testing::ElementsAre(2, 42, 82, 122, 162, 202, 242, 282, 322, 362));
    EXPECT_NEAR(boundsOfPixels(picture, Qt::black, {165, 0, 75, 13}, 100).center().x(), 202, 2);

    // A label that an edge would cut is left out; its neighbour stays.
    for (const auto& [time, cut, whole] : {std::tuple{0.9, QRect(0, 0, 30, 13), QRect(50, 0, 75, 13)},
                                           std::tuple{-0.9, QRect(374, 0, 30, 13), QRect(280, 0, 75, 13)}}) {
        // 0.9 s moves the ruler by 36 pixels: the label at 42 goes to 6 and is cut, while the one
        // at 122 goes to 86 and fits. At -0.9 s the label at 362 goes to 398 likewise.
        view().setCurrentTime(time);
        const QImage moved = grabPicture(ruler);
        EXPECT_TRUE(boundsOfPixels(moved, Qt::black, cut, 100).isNull()) << time;
        EXPECT_FALSE(boundsOfPixels(moved, Qt::black, whole, 100).isNull()) << time;
    }
}

TEST_F(WidgetsTest, ALabelKeepsItsSizeAndALampItsLetter)
{
    MyLabel label("Chunk: 999999");
    const QSize size = label.sizeHint();
    label.setText("Chunk: 1");
    // The size hint stays that of the longer first text, so the layout does not shift as the
    // number changes.
    EXPECT_EQ(label.sizeHint(), size);

    LEDIndicator lamp("#", Qt::red, Qt::darkRed);
    showAt(lamp, {40, 40});
    EXPECT_EQ(grabPicture(lamp).pixelColor(0, 0), Qt::darkRed);
    lamp.setActive(true);
    const QImage picture = grabPicture(lamp);
    EXPECT_EQ(picture.pixelColor(0, 0), Qt::red);
    EXPECT_LE((boundsOfPixels(picture, Qt::white, {}, 120).center() - QPoint(20, 20)).manhattanLength(), 4);
}

} // namespace
