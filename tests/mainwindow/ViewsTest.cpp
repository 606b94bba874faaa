/*
 * Checks how views are opened, listed, arranged, stored and closed, both as frames in the
 * workspace and as windows of their own. viewTable supplies the names and classes that are
 * expected, and the workspace's list of frames shows what is really open. The tests on layout
 * compare geometries after a resize or a restart, and the last one works the file list with mouse
 * clicks at fixed columns.
 */
#include "mainwindow/DefaultLayout.h"
#include "support/WindowFixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTreeWidget>

namespace {

class ViewsTest : public WindowFixture
{
protected:
    static QMdiArea& workspace() { return *mainWindow->findChild<QMdiArea*>("TheWorkspace"); }

    static QMdiSubWindow& openFrame(ViewID viewID)
    {
        // Valid only while views open inside the workspace; a top-level view has no frame as its
        // parent.
        return *qobject_cast<QMdiSubWindow*>(mainWindow->openView(viewID)->parentWidget());
    }

    static QStringList windowsMenu()
    {
        QStringList texts;
        for (const QAction* action : menuItems(menu("Windows")))
            texts += (action->isChecked() ? "*" : "") + action->text();
        // The last two entries are commands and not views, so they are cut off. In the rest a star
        // marks the checked view.
        return texts.mid(0, texts.size() - 2);
    }
};

TEST_F(ViewsTest, EveryViewOpensFromTheCreateMenuOnceAtATime)
{
    openSound(vibratoTone(69, 0.3, 6, 1));
    moveTo(0.5);
    for (int viewID = 0; viewID < viewCount; ++viewID) {
        const ViewData& row = viewTable[viewID];
        SCOPED_TRACE(row.title);
        // The table marks the shortcut letter with an ampersand, which has to go before the entry
        // is looked up.
        const QString text = QString(row.menuName).remove('&');

        trigger("Create", text);
        ASSERT_EQ(workspace().subWindowList().size(), 1);
        QWidget* opened = workspace().subWindowList().front()->widget();
        EXPECT_STREQ(opened->metaObject()->className(), row.className);
        EXPECT_EQ(windowsMenu(), QStringList{QString("*") + row.title});
        // The disabled entry is what keeps a second view of the same kind from being opened.
        EXPECT_FALSE(item("Create", text).isEnabled());

        // Gives the view a chance to paint itself with the sound before it is closed.
        QApplication::processEvents();
        opened->close();
        EXPECT_TRUE(waitUntil([] { return workspace().subWindowList().empty(); }));
        EXPECT_TRUE(item("Create", text).isEnabled());
    }
    // These are the nearest numbers on either side of the valid range, which runs from 0 to
    // viewCount - 1.
    EXPECT_FALSE(mainWindow->openView(-1));
    EXPECT_FALSE(mainWindow->openView(viewCount));
}

TEST_F(ViewsTest, TheWindowsMenuRaisesAndClosesViews)
{
    QMdiSubWindow& list = openFrame(ViewOpenFiles);
    openFrame(ViewVolumeMeter);
    // Minimised, so that choosing the view has to restore it as well as make it active.
    list.showMinimized();

    trigger("Windows", "File List");
    EXPECT_FALSE(list.isMinimized());
    EXPECT_EQ(windowsMenu(), QStringList({"*File List", "Volume Meter"}));

    trigger("Windows", "Close All");
    EXPECT_TRUE(windowsMenu().empty());
    EXPECT_FALSE(item("Windows", "Cascade").isEnabled());
}

TEST_F(ViewsTest, TheFirstStartTilesTheWorkspaceUntilTheUserMovesAView)
{
    // Nothing has been stored yet, so this reports false and the default views are opened instead.
    EXPECT_FALSE(mainWindow->loadViewGeometry());
    const QList<QMdiSubWindow*> frames = workspace().subWindowList();
    ASSERT_EQ(frames.size(), std::ssize(defaultViews));

    // The first is what a screen of 1280 x 720 leaves between a panel and a title bar.
    for (const QSize size : {QSize(1280, 660), QSize(1600, 1000)}) {
        mainWindow->resize(size);
        ASSERT_TRUE(waitUntil([size] { return workspace().width() == size.width(); }));
        // Starts with the whole workspace and takes away one frame after another. A frame that
        // overlaps an earlier one or sticks out covers something that is no longer free, and
        // whatever remains at the end is a gap.
        QRegion free(workspace().viewport()->rect());
        for (const QMdiSubWindow* frame : frames) {
            EXPECT_TRUE((QRegion(frame->geometry()) - free).isEmpty()) << qPrintable(frame->windowTitle());
            free -= frame->geometry();
        }
        EXPECT_TRUE(free.isEmpty());
    }

    // One move by hand ends the tiling for all frames, so the next resize changes neither this one
    // nor its untouched neighbour.
    frames[0]->move(30, 40);
    const QRect other = frames[1]->geometry();
    mainWindow->resize(1400, 900);
    ASSERT_TRUE(waitUntil([] { return workspace().width() == 1400; }));
    EXPECT_EQ(frames[0]->pos(), QPoint(30, 40));
    EXPECT_EQ(frames[1]->geometry(), other);
}

TEST_F(ViewsTest, OpenViewsAndTheirPlacesComeBackAfterARestart)
{
    const QRect listPlace(40, 30, 260, 310);
    const QRect meterPlace(350, 200, 420, 120);
    openFrame(ViewOpenFiles).setGeometry(listPlace);
    QMdiSubWindow& meter = openFrame(ViewVolumeMeter);
    meter.setGeometry(meterPlace);
    // The place to be stored is the one from before the frame was minimised, not that of its icon.
    meter.showMinimized();
    // A view that is closed before the restart must not come back, which leaves two frames.
    openFrame(ViewFreq).close();

    EXPECT_TRUE(restartProgram());
    QApplication::processEvents();
    const QList<QMdiSubWindow*> frames = workspace().subWindowList();
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(frames[0]->geometry(), listPlace);
    EXPECT_EQ(frames[1]->geometry(), meterPlace);
}

TEST_F(ViewsTest, AMissingOrDamagedSizeGivesAFrameThatCanBeSeen)
{
    gdata->settings()->setValue("geometry/TunerView/visible", true);
    // In turn: no size at all, too small, negative, far too large and not a size. Each must lead
    // to the same frame of 100 x 100 in the corner.
    for (const QVariant& size :
         QVariantList{QVariant(), QSize(1, 1), QSize(300, -5), QSize(90'000, 300), "big"}) {
        gdata->settings()->setValue("geometry/TunerView/size", size);
        ASSERT_TRUE(mainWindow->loadViewGeometry());
        EXPECT_EQ(workspace().subWindowList().back()->geometry(), QRect(0, 0, 100, 100));
    }
}

TEST_F(ViewsTest, TopLevelViewsCloseWithTheWindowAndAreNotSaved)
{
    changeSetting(setting::useTopLevelWidgets, true);
    // The QPointer becomes null when the view is deleted, which the end of the test relies on.
    const QPointer<QWidget> list = mainWindow->openView(ViewOpenFiles);
    mainWindow->openView(ViewVolumeMeter)->close();
    EXPECT_TRUE(list->isWindow());
    // The file list is open at this point, yet its entry stays enabled, unlike that of a view in
    // the workspace.
    EXPECT_TRUE(item("Create", "File List").isEnabled());

    // Nothing was stored for these views, so the restart finds none to bring back.
    EXPECT_FALSE(restartProgram());
    EXPECT_FALSE(list);
}

TEST_F(ViewsTest, TheFileListFollowsAndSetsTheActiveAndTheVisibleChannels)
{
    openChannels({tone(60, 0.3), tone(67, 0.3)});
    auto& list = *mainWindow->openView(ViewOpenFiles)->findChild<QTreeWidget*>();
    // Returns one text per row, with an "A" at the end for the active channel, and checks on the
    // way that exactly that row is selected.
    const auto rows = [&list] {
        std::vector<std::string> texts;
        for (QTreeWidgetItemIterator row(&list); *row; ++row) {
            EXPECT_EQ((*row)->isSelected(), (*row)->text(1) == "A");
            texts.push_back(((*row)->text(0) + (*row)->text(1)).toStdString());
        }
        return texts;
    };
    const auto click = [&list](int row, int x) {
        // The rectangle is in coordinates of the viewport, so the click has to go there and not to
        // the list itself.
        const int y = list.visualItemRect(list.topLevelItem(row)).center().y();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, {x, y});
    };
    EXPECT_THAT(rows(), testing::ElementsAre("sound1.wav (1)A", "sound1.wav (2)"));

    // At 80 the click lands on the name and activates the channel; at 10 it lands on the check box
    // and only changes whether the channel is visible.
    click(1, 80);
    EXPECT_EQ(mainWindow->windowTitle(), "Pelmora - sound1.wav (2)");
    EXPECT_TRUE(gdata->channels()[1]->isVisible);
    click(1, 10);
    EXPECT_FALSE(gdata->channels()[1]->isVisible);

    openSound(tone(69, 0.3));
    EXPECT_THAT(rows(), testing::ElementsAre("sound1.wav (1)", "sound1.wav (2)", "sound2.wavA"));
    // Opening another sound fills the list again, and the hidden channel must still be unchecked.
    EXPECT_EQ(list.topLevelItem(1)->checkState(0), Qt::Unchecked);

    click(0, 80);
    // Closes the file of the active channel, so both rows of the first sound disappear together.
    trigger("File", "Close");
    EXPECT_THAT(rows(), testing::ElementsAre("sound2.wavA"));
}

} // namespace
