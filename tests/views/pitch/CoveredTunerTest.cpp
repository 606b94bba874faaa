#include "support/AppFixture.h"
#include "support/Pictures.h"
#include "views/pitch/TunerView.h"
#include "views/pitch/VibratoTunerWidget.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace {

enum class Host { Workspace, TopLevel };

/// A tuner, and a window of one plain colour that comes to cover it: a maximised frame in a workspace, or a
/// top-level window over the tuner's own.
class CoveredTunerTest : public AppFixture, public testing::WithParamInterface<Host>
{
protected:
    CoveredTunerTest()
    {
        front->setAutoFillBackground(true);
        front->setPalette(QPalette(Qt::white));
        if (GetParam() == Host::Workspace) {
            showAt(workspace, {700, 500});
            workspace.addSubWindow(tuner)->setGeometry(20, 20, 320, 240);
            workspace.addSubWindow(front)->setGeometry(360, 20, 320, 240);
            frame(tuner).show();
            frame(front).show();
        } else {
            tuner->setGeometry(20, 20, 320, 240);
            showAt(*tuner, tuner->size());
        }
        settle();
    }
    ~CoveredTunerTest() override
    {
        if (GetParam() == Host::TopLevel) {
            delete front;
            delete tuner;
        }
    }

    static QMdiSubWindow& frame(QWidget* view) { return *qobject_cast<QMdiSubWindow*>(view->parent()); }

    /// Lets everything that is due be painted and reach the screen.
    static void settle()
    {
        QApplication::processEvents();
        QTest::qWait(300);
    }

    void growTuner() const
    {
        (GetParam() == Host::Workspace ? static_cast<QWidget&>(frame(tuner)) : *tuner).resize(320, 300);
    }

    void coverTuner()
    {
        if (GetParam() == Host::Workspace) {
            frame(front).showMaximized();
        } else {
            front->setGeometry(0, 0, 700, 500);
            showAt(*front, front->size());
        }
    }

    /// What the screen shows where the tuner is, whatever is in front of it.
    [[nodiscard]] int lampPixelsOnScreen() const
    {
        const QRect area(tuner->mapToGlobal(QPoint()), tuner->size());
        const QImage screen = QApplication::primaryScreen()->grabWindow(0).copy(area).toImage();
        return countPixels(screen, Qt::red) + countPixels(screen, Qt::darkRed);
    }

    QMdiArea workspace;
    TunerView* tuner = new TunerView(ViewTuner);
    QWidget* front = new QWidget;
    VibratoTunerWidget& dial = *tuner->findChild<VibratoTunerWidget*>();
};

TEST_P(CoveredTunerTest, LampsOfACoveredTunerStayBehindTheWindowInFront)
{
    dial.doUpdate(69);
    settle();
    ASSERT_GT(lampPixelsOnScreen(), 0) << "the lamps show while nothing covers them";

    // A taller tuner moves its lamps down without resizing them.
    growTuner();
    settle();
    coverTuner();
    settle();

    // Every lamp goes on or off at least once.
    for (const double pitch : {71.0, 60.0, 62.0, 64.0, 65.0, 67.0, 61.0, 0.0})
        dial.doUpdate(pitch);
    settle();
    EXPECT_EQ(lampPixelsOnScreen(), 0);
}

INSTANTIATE_TEST_SUITE_P(Hosts, CoveredTunerTest, testing::Values(Host::Workspace, Host::TopLevel),
                         [](const testing::TestParamInfo<Host>& info) {
                             return info.param == Host::Workspace ? "InAWorkspace" : "AsTopLevelWindows";
                         });

} // namespace
